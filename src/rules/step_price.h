// The price of one step of an army's route: the cost of leaving its field
// and of entering the next by the terrain table, the army's class, roads,
// rivers and heights, a monster's turning, the conquest column of a
// conquering march, and the flags that decide the losses of the step.
#pragma once

#include <string>

#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/random.h"
#include "rules/movement_costs.h"
#include "rules/territory_list.h"

namespace vardun {

// The army as its order line describes it for pricing.
struct Marcher {
  int number = 0;  // army number; above 900 a monster
  RealmLetter realm = RealmLetter::Monsters();
  std::string kindWord;  // word 5 of the order line ("K", "R", "RK", "Dr", ...)
  double countWord = 0;  // word 4: the head count the player states
  char action = ' ';     // the step's action letter (upper case), ' ' for none
  bool aboard = false;   // word 8 above 0: travels aboard a ship
};

// Monster numbers: above this a monster (6 + 6 per step, no conquests).
inline constexpr int kLastArmyNumber = 900;
// A monster turns at most this many times in one step; then its week ends.
inline constexpr int kMaxMonsterTurns = 6;

struct StepPrice {
  int direction = 0;    // the step's direction (1..6), changed by a monster's turns
  int destination = 0;  // D, the map record entered
  int leave = 0;
  int enter = 0;
  int cost() const { return leave + enter; }
  // The reason of an impossible enter cost (above 299); may be empty.
  std::string reason;
  // The destination is no field in play (off the map, past land.dat's end,
  // or a record without a field number, the sea outside play around a
  // generated map): the step cannot be taken at all and nothing of D is read
  // or written. A monster turns away from such a field instead.
  bool noField = false;
  // A monster turned kMaxMonsterTurns times without finding its kind of
  // field: its week ends, the step is tried again next week.
  bool boxedIn = false;
  // Loss flags of the step.
  bool river = false;
  bool originSwamp = false, destinationSwamp = false;
  bool originMountains = false, destinationMountains = false;
  bool originHills = false, destinationHills = false;
  // The conquest flag as left by the pricing of D: decides the conquest
  // record of the step.
  bool conquestStep = false;
};

// Prices the step of `army` from map record `origin` in `direction` (1..9;
// 7, 8, 9 act as 1, 2, 3). `own` is the army's realm's territory list (a
// field of its own already reported there is no conquest); `rng` draws a
// monster's turns. Reads map records only.
StepPrice PriceStep(const LandFile& land, const TerritoryList& own, const TerrainCosts& table,
                    const Marcher& army, MapRecordNo origin, int direction, Random& rng);

// The enter cost is impossible (above 299).
inline bool IsImpossibleStep(const StepPrice& p) {
  return p.noField || p.enter > kMaxHalfCost;
}

}  // namespace vardun
