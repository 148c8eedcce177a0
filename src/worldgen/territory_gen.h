// The realms' territory lists: every field a realm owns and every field
// within two steps of its armies and buildings, in ascending map records,
// with the owner as the map gives it and the report marks of known fields
// ("1") and of some fields still to be reported ("0").
#pragma once

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

void SurveyTerritories(World& world, WorldRng rng);

}  // namespace vardun::worldgen
