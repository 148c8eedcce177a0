// The movement orders of the first turn: zug.x of every realm with routes of
// several steps through terrain its armies can cross, a few conquering
// marches and mine searches, head counts as the armament of the turn leaves
// them, and three deliberate mistakes for the start control to find; and monster.q, the monsters'
// orders of the last turn.
#pragma once

#include <vector>

#include "worldgen/armament_gen.h"
#include "worldgen/teleports_gen.h"
#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

// zug.A to zug.P; the armies in `teleports` get no movement order, those in
// `reinforced` are ordered with the head count and leaders they will have
// after the armament.
std::vector<TextFileData> MovementOrders(const World& world,
                                         const std::vector<TeleportOrder>& teleports,
                                         const std::vector<Reinforcement>& reinforced,
                                         WorldRng rng);

TextFileData MonsterOrders(const World& world, WorldRng rng);

}  // namespace vardun::worldgen
