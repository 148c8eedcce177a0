// The armament orders of the first turn, ruest.x of every realm: new and
// reinforced armies at finished buildings within their capacity, ships on
// the water next to them, and in some realms an order the check rejects
// (no arming place, a building site, beyond the capacity, foreign land, an
// army that stands elsewhere).
#pragma once

#include <vector>

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

std::vector<TextFileData> ArmamentOrders(const World& world, WorldRng rng);

}  // namespace vardun::worldgen
