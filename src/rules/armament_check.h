// The tests an armament order of ruest.x passes before it is carried out: the
// realm's territory, the arming place (on the field, or next to the water for
// ships), a finished building, the kind against the army number, the
// capacity of the month, the army standing on the place. Shared by the
// armament commands and the check of the turn's input files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/format.h"

namespace vardun {

// The rejection texts, in the order the tests are made.
extern const std::string kArmamentNoTerritory;   // "Kein Reichsgebiet!"
extern const std::string kArmamentNoPlace;       // "Kein Rüstort!"
extern const std::string kArmamentNotFinished;   // "Rüstort noch nicht fertig!"
extern const std::string kArmamentKindMismatch;  // "Rüstgüter passen nicht zur Nummer!"
extern const std::string kArmamentOverCapacity;  // "Kapazität überschritten!"
extern const std::string kArmamentElsewhere;     // "aufzurüstendes Heer steht nicht auf Rüstort!"
extern const std::string kArmamentNoWater;       // "Kein Wasser auf der Gemark!"
extern const std::string kArmamentNoHarbour;     // " --»  Kein Ruestort neben dem Wasser!"

struct ArmamentVerdict {
  // Empty when the order passes; else the text of its rejection.
  std::string rejection;
  // The rejection came from the capacity or the army's place, tested after
  // the kind: the kind warning is shown before it.
  bool rejectedLate = false;
  // The kind does not fit the army number (a warning only).
  bool kindMismatch = false;
  // The army of the order's number (first record), when the realm has one.
  int armyRecord = 0;
  std::optional<ArmyRecord> army;
  MapRecordNo target;  // the order's field
  int building = 0;    // the arming place's record in the building file
  int64_t cost = 0;
};

// Checks one order (its words) of `realm`. `extraBooked` is armament already
// counted against the place besides its slots (0 for the commands, which
// book each order as they go; the input check adds up the orders of the
// file). Reads only.
ArmamentVerdict CheckArmamentOrder(const OpenMap& map, const ArmyFile& armies,
                                   const BuildingFile& buildings, RealmLetter realm, const Words& w,
                                   double extraBooked = 0);
// The same with the realm's armies as a list (record 2 first), as a check
// that plays the orders through without writing keeps them.
ArmamentVerdict CheckArmamentOrder(const OpenMap& map, const std::vector<ArmyRecord>& armies,
                                   const BuildingFile& buildings, RealmLetter realm, const Words& w,
                                   double extraBooked = 0);

// The army an order that passed leaves behind: the order's army reinforced
// by its count and leaders (and without move points left), or the new army
// it raises on its field.
ArmyRecord ArmedArmy(const ArmamentVerdict& v, const Words& w);

}  // namespace vardun
