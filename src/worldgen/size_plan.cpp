#include "worldgen/size_plan.h"

namespace vardun::worldgen {

const SizePlan& PlanFor(GameSize size) {
  static const SizePlan kSmall = {18, 1, 3, 0, 1, 2, 1, 1, 1, 1, 0, 15, 4, 2, 2};
  static const SizePlan kStandard = {55, 2, 3, 0, 3, 6, 4, 2, 1, 2, 1, 20, 6, 6, 5};
  // The largest game: 190 armies per realm stay below the 200 entries of the
  // selection lists, and so do 190 buildings.
  static const SizePlan kLarge = {0, 189, 189, 12, 40, 72, 50, 12, 10, 4, 22, 85, 26, 24, 20};
  switch (size) {
    case GameSize::kSmall:
      return kSmall;
    case GameSize::kLarge:
      return kLarge;
    default:
      return kStandard;
  }
}

}  // namespace vardun::worldgen
