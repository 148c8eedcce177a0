// The movement orders of the first turn: zug.x of every realm with routes of
// several steps through terrain its armies can cross, a few conquering
// marches and mine searches, and three deliberate mistakes for the start
// control to find; and monster.q, the monsters' orders of the last turn.
#pragma once

#include <vector>

#include "worldgen/teleports_gen.h"
#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

// zug.A to zug.P; the armies in `teleports` get no movement order.
std::vector<TextFileData> MovementOrders(const World& world,
                                         const std::vector<TeleportOrder>& teleports, WorldRng rng);

TextFileData MonsterOrders(const World& world, WorldRng rng);

}  // namespace vardun::worldgen
