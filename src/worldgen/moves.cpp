/*
 * Answers whether a step is possible by combining the cost table with the height rule, both taken
 * from the built-in tables.
 */
#include "worldgen/moves.h"

#include "rules/game_tables.h"
#include "rules/hex_steps.h"
#include "rules/movement_costs.h"

namespace vardun::worldgen {

int HeightLevel(int16_t terrain) {
  return vardun::HeightLevel(BuiltInTables().terrain, terrain);
}

bool StepPossible(const World& world, int armyNumber, bool conquering, int from, int d) {
  const int to = Neighbour(from, d);
  if (!IsPlayable(to) || !IsPlayable(from)) return false;
  const auto& table = BuiltInTables().terrain;
  const int16_t tFrom = world.at(from).terrain, tTo = world.at(to).terrain;
  if (IsImpossibleHalfCost(HalfCost(table, tTo, CostColumn(armyNumber, conquering)))) return false;
  return HeightStepBetween(HeightLevel(tFrom), HeightLevel(tTo)) != HeightStep::kTooHigh;
}

// The cost test looks only at the field entered, so water as the starting field is ruled out here;
// d is 0 when a and b are not neighbours.
bool LandStep(const World& world, int a, int b) {
  const int d = DirectionBetween(a, b);
  return d != 0 && world.at(a).terrain != kWater && StepPossible(world, 201, false, a, d);
}

}  // namespace vardun::worldgen
