// Roads: every realm links its towns to its capital by roads over its own
// land, along the easiest ground, sharing the roads already built; where a
// road crosses a river, a bridge spans it.
#pragma once

#include "worldgen/world.h"

namespace vardun::worldgen {

void BuildRoads(World& world);

}  // namespace vardun::worldgen
