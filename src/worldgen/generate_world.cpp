/*
 * Builds the whole world by passing one World through a fixed chain of steps. Places in the world
 * come first, then the armies and the survey, and last the text files, which are appended to
 * texts. A single NameBook runs through the realms, the armies and the building orders, so that
 * its used names span all three.
 */
#include "worldgen/generate_world.h"

#include "worldgen/armament_gen.h"
#include "worldgen/armies_gen.h"
#include "worldgen/building_orders_gen.h"
#include "worldgen/deposits.h"
#include "worldgen/names.h"
#include "worldgen/orders_gen.h"
#include "worldgen/realms_gen.h"
#include "worldgen/rivers.h"
#include "worldgen/roads.h"
#include "worldgen/teleports_gen.h"
#include "worldgen/terrain_gen.h"
#include "worldgen/territory_gen.h"
#include "worldgen/turn_files_gen.h"

namespace vardun::worldgen {

World GenerateWorld(uint64_t seed, GameSize size, int turn) {
  World w;
  w.seed = seed;
  w.size = size;
  w.turn = turn;
  const WorldRng root(Mix64(seed) ^ 0x5661726475ULL);

  GenerateTerrain(w, root.Fork(1));
  GenerateRivers(w, root.Fork(2));
  PlaceDeposits(w, root.Fork(3));
  NameBook names(root.Fork(4));
  FoundRealms(w, names, root.Fork(5));
  MarkFoundDeposits(w, root.Fork(6));
  BuildRoads(w);
  RaiseArmies(w, names, root.Fork(7));
  MarkArmies(w);
  SurveyTerritories(w, root.Fork(8));

  // The teleports and the armament are planned before MovementOrders because it takes both
  // results: which armies to leave out and which to count stronger. The armament's files are still
  // appended after it.
  const std::vector<TeleportOrder> teleports = PlanTeleports(w, root.Fork(9));
  w.texts.push_back(TurnFile(w));
  w.texts.push_back(WizardList(w));
  ArmamentPlan armament = ArmamentOrders(w, root.Fork(12));
  for (TextFileData& t : MovementOrders(w, teleports, armament.reinforced, root.Fork(10)))
    w.texts.push_back(std::move(t));
  w.texts.push_back(MonsterOrders(w, root.Fork(11)));
  for (TextFileData& t : armament.files) w.texts.push_back(std::move(t));
  w.texts.push_back(BuildingOrders(w, names, root.Fork(13)));
  w.texts.push_back(TeleportFile(w, teleports, 1));
  w.texts.push_back(TeleportFile(w, teleports, 2));
  return w;
}

}  // namespace vardun::worldgen
