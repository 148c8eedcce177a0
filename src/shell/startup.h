// Start-up checks and the turn number: what must hold before the menu opens,
// all of it read-only, so that a failed start writes nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/game_dir.h"

namespace vardun {

// The turn number from the first item of spielzug.dat (leading blanks
// skipped, the value of the leading number, halves to the even neighbour, an
// empty item 0); nullopt when the file is missing. A file that is too large
// for a game file, a link or no regular file throws GameFileError, like
// every reader of the data layer.
std::optional<int> ReadTurnNumber(const GameDir& dir);

// The turn number of a spielzug.dat text (its first item).
int TurnNumberOf(std::string_view text);

// What the program says when the game directory has no spielzug.dat: that no
// game can be opened without it, and how to name the game directory or make
// a new game.
std::string MissingTurnFileMessage(const std::filesystem::path& dir);

// True when `dir` holds no game at all: nothing named spielzug.dat and no
// history (which could bring spielzug.dat back). A verb refuses such a directory
// before it writes anything into it.
bool HoldsNoGame(const GameDir& dir);

}  // namespace vardun
