// Writes a generated world into a game directory through the game's file
// layer: land.dat, index.dat, mine.dat, the army, building and territory
// files of every realm, heere.q, the text files of the first turn, and the
// archive's copies of the army files.
#pragma once

#include "platform/game_dir.h"
#include "worldgen/world.h"

namespace vardun::worldgen {

// The files are written into `dir` and the archive copies into `archive`;
// both directories must exist and hold none of these files.
void WriteWorld(const World& world, const GameDir& dir, const GameDir& archive);

// Every field number an index.dat of the game can name (1 to 9999).
inline constexpr int kIndexRecords = 9999;

}  // namespace vardun::worldgen
