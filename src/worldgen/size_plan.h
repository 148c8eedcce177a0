// How much of everything a game of each size holds: the home regions, the
// buildings and armies per realm, the monsters and the share of armies that
// roam beyond their realm.
#pragma once

#include "worldgen/world.h"

namespace vardun::worldgen {

struct SizePlan {
  int regionFields;  // own fields per realm; 0 = as far as the land reaches
  int furtherBuildingsMin, furtherBuildingsMax;  // besides the capital
  int sitePercent;  // of the further buildings beyond the first three: building sites
  int workers, warriors, riders, transports, warships, wizards;  // per realm
  int extraLandArmies;  // for realms without a coast, in place of the ships
  int roamPercent;      // warriors and riders that stand beyond the home region
  int roamRadius;       // how far beyond it they may stand
  int seaMonsters, dragons;
};

const SizePlan& PlanFor(GameSize size);

}  // namespace vardun::worldgen
