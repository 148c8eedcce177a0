// Which steps an army can take, by the terrain table's height levels and its
// markers of impossible moves (riders into mountains, volcanoes, water for
// land armies, land for ships), as the movement prices them.
#pragma once

#include <cstdint>

#include "worldgen/world.h"

namespace vardun::worldgen {

// Column 0 of the terrain table.
int HeightLevel(int16_t terrain);

// The cost column of an army number's class (warriors and riders have slower
// columns on a conquering march).
int CostColumn(int armyNumber, bool conquering);

// True when the army can step from `from` to its neighbour in direction d:
// the neighbour is in play, its cost for the army's column is no marker, and
// the two height levels differ by at most one.
bool StepPossible(const World& world, int armyNumber, bool conquering, int from, int d);

// True when a march of warriors can step from a to b (neighbours): the test
// used for connected land.
bool LandStep(const World& world, int a, int b);

}  // namespace vardun::worldgen
