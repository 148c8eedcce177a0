// The building orders of the first turn, bau.dat: for every realm its marker
// line, work on its building sites, now and then a new building, roads and
// bridges on its own land, and in a few realms an order on a field that is
// not theirs, which the building order check rejects.
#pragma once

#include "worldgen/names.h"
#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

TextFileData BuildingOrders(const World& world, NameBook& names, WorldRng rng);

}  // namespace vardun::worldgen
