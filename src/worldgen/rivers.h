// Rivers: chains of river edges that rise in the hills and mountains and run
// downhill along the borders between fields until they reach the sea, a lake
// or another river.
#pragma once

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

void GenerateRivers(World& world, WorldRng rng);

// Sets the bit of the edge between neighbours a and b in `layer` (rivers,
// roads or bridges of the field that keeps the edge).
void SetEdge(World& world, int a, int b, int16_t WorldField::*layer);
// True when the edge between neighbours a and b has its bit set in `layer`.
bool HasEdge(const World& world, int a, int b, int16_t WorldField::*layer);

}  // namespace vardun::worldgen
