// Ore and gem deposits: about 150 of the six kinds, mostly in hills and
// mountains, with their yields per month; after the realms are founded, a few
// on their land are marked as found and one or two as worked.
#pragma once

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

void PlaceDeposits(World& world, WorldRng rng);
void MarkFoundDeposits(World& world, WorldRng rng);

}  // namespace vardun::worldgen
