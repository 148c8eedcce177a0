// The wizards' teleports of the first turn: one before the movement
// (tele1.dat) that lands within reach, and one after it (tele2.dat) aimed a
// little too far, so that the realm reads where its wizard came down.
#pragma once

#include <vector>

#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

struct TeleportOrder {
  char realm = 'A';
  int16_t number = 601;
  int target = 0;  // map record
  int file = 1;    // 1: before the movement, 2: after it
};

std::vector<TeleportOrder> PlanTeleports(const World& world, WorldRng rng);

// tele1.dat or tele2.dat with the orders of that file.
TextFileData TeleportFile(const World& world, const std::vector<TeleportOrder>& orders, int file);

}  // namespace vardun::worldgen
