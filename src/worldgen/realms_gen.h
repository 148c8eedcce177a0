// The sixteen realms A to P: capitals spread over the largest connected land,
// home regions grown around them, and their buildings (a finished capital,
// further fortresses, cities and castles, one of them a building site) with
// names, armament booked in earlier months, and the treasuries.
#pragma once

#include "worldgen/names.h"
#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

void FoundRealms(World& world, NameBook& names, WorldRng rng);

// The fields of the largest area of land that warriors can cross, as a flag
// per record.
std::vector<bool> MainLand(const World& world);

}  // namespace vardun::worldgen
