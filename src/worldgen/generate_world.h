// The whole world in memory, from a seed: land, rivers, deposits, realms,
// roads, armies, territories and the inputs of the first turn, each part
// from a random stream of its own. The map depends on the seed alone; the
// size decides how many realm fields, buildings and armies there are.
#pragma once

#include <cstdint>

#include "worldgen/world.h"

namespace vardun::worldgen {

World GenerateWorld(uint64_t seed, GameSize size, int turn);

}  // namespace vardun::worldgen
