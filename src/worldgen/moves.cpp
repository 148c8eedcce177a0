#include "worldgen/moves.h"

#include <cstdlib>

#include "worldgen/tables.h"

namespace vardun::worldgen {
namespace {

constexpr int kMarkerHalf = 299;  // a half cost above this is no cost but a marker

bool Enterable(int16_t terrain, int column) {
  return GameTables().TerrainTable[terrain][column] / 2 <= kMarkerHalf;
}

}  // namespace

int HeightLevel(int16_t terrain) {
  return GameTables().TerrainTable[terrain][0];
}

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

bool StepPossible(const World& world, int armyNumber, bool conquering, int from, int d) {
  const int to = Neighbour(from, d);
  if (!IsPlayable(to) || !IsPlayable(from)) return false;
  const int16_t tFrom = world.at(from).terrain, tTo = world.at(to).terrain;
  if (!Enterable(tTo, CostColumn(armyNumber, conquering))) return false;
  return std::abs(HeightLevel(tFrom) - HeightLevel(tTo)) <= 1;
}

bool LandStep(const World& world, int a, int b) {
  const int d = DirectionTo(a, b);
  return d != 0 && world.at(a).terrain != kWater && StepPossible(world, 201, false, a, d);
}

}  // namespace vardun::worldgen
