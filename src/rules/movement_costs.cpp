/*
 * Prices a step by table lookup: the army number and its situation pick a column, the terrain code
 * picks the row. Height differences are judged separately by HeightStepBetween, from levels such
 * as HeightLevel returns. No function here keeps state.
 */
#include "rules/movement_costs.h"

#include <cstdlib>

namespace vardun {

int CostColumn(int armyNumber, bool conquering) {
  switch (armyNumber / 100) {
    case 2:
      return conquering ? 1 : 2;
    case 3:
      return conquering ? 3 : 4;
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 4;
    default:
      return 2;
  }
}

int CostColumnOnField(int armyNumber, bool conquering, bool aboard, int terrain) {
  const int armyClass = armyNumber / 100;
  constexpr int kWater = 1;
  // A non-conquering army 203 aboard on water is priced in column 5 instead of 2.
  if (aboard && terrain == kWater && armyClass != 4 && armyClass != 5)
    return CostColumn(400, conquering);
  return CostColumn(armyNumber, conquering);
}

int HeightLevel(const TerrainCosts& table, int terrain) {
  if (terrain < 0 || terrain > 7) return 0;
  return table[terrain][0];
}

int HalfCost(const TerrainCosts& table, int terrain, int column) {
  // Column 0 is refused because it holds height levels, not costs.
  if (terrain < 0 || terrain > 7 || column < 1 || column > 6) return kHeightJumpCost;
  // A stored 920 would give 460, a marker ImpossibleReason knows.
  return table[terrain][column] / 2;
}

std::string ImpossibleReason(int halfCost) {
  switch (halfCost) {
    case 460:
      return "Reiter ins Gebirge";
    case 470:
      return "Vulkan";
    case 480:
      return "Wasser";
    case 490:
      return "Land";
    default:
      return "";
  }
}

HeightStep HeightStepBetween(int fromLevel, int toLevel) {
  if (std::abs(toLevel - fromLevel) > 1) return HeightStep::kTooHigh;
  if (fromLevel + 1 == toLevel) return HeightStep::kClimb;
  return HeightStep::kPassable;
}

}  // namespace vardun
