// The land itself: a smooth height field cut into the height levels of the
// terrain table (water, lowland, highland, hills, mountains), levelled so that
// neighbouring fields differ by at most one level, then lakes, swamps,
// deserts, a few cliffs and a few volcanoes.
#pragma once

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

// Fills field numbers, terrain and the smooth elevation of every record.
void GenerateTerrain(World& world, WorldRng rng);

// The water area that touches the border of the world (the ocean), as a flag
// per record; lakes are the other water fields.
std::vector<bool> OceanFields(const World& world);

}  // namespace vardun::worldgen
