// The armament orders of the first turn, ruest.x of every realm: new and
// reinforced armies at finished buildings within their capacity, ships on
// the water next to them, and in some realms an order the check rejects
// (no arming place, a building site, beyond the capacity, foreign land, an
// army that stands elsewhere).
#pragma once

#include <vector>

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

// What the orders that pass add to an army the realm already has.
struct Reinforcement {
  char realm;
  int number;
  int count;
  int leaders;
};

struct ArmamentPlan {
  std::vector<TextFileData> files;  // ruest.A to ruest.P
  // Known to the players, who write their movement orders with the head
  // counts their armies will have after the armament.
  std::vector<Reinforcement> reinforced;
};

ArmamentPlan ArmamentOrders(const World& world, WorldRng rng);

}  // namespace vardun::worldgen
