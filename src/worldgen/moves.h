// Which steps an army can take in the generated world, by the movement rules
// (rules/movement_costs.h): the cost column of its class, the markers of
// impossible moves and the height-step rule, as the movement prices them.
#pragma once

#include <cstdint>

#include "worldgen/world.h"

namespace vardun::worldgen {

// Column 0 of the terrain table (the rules' HeightLevel on the built-in table).
int HeightLevel(int16_t terrain);

// True when the army can step from `from` to its neighbour in direction d:
// the neighbour is in play, its cost for the army's column is no marker, and
// the two height levels differ by at most one.
bool StepPossible(const World& world, int armyNumber, bool conquering, int from, int d);

// True when a march of warriors can step from a to b (neighbours): the test
// used for connected land.
bool LandStep(const World& world, int a, int b);

}  // namespace vardun::worldgen
