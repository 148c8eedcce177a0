// What the start control compares between an order line and the realm's
// armies: is the army raised, does it stand on the start field, do count,
// kind and leaders agree. Shared by " (9) Startkontrolle " and the check of
// the turn's input files, so that both find the same faults.
#pragma once

#include <string_view>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"

namespace vardun {

// The armies of a realm as stored; none when it has no army file (no file is
// made).
std::vector<ArmyRecord> LoadArmies(const GameDir& dir, RealmLetter realm);

// A word's value taken to a whole number, wide enough for any count; 0 for a
// value beyond any field.
long long WholeWordValue(std::string_view word);

struct OrderArmyCheck {
  // The last army of the line's number; nullptr when the realm has none.
  const ArmyRecord* army = nullptr;
  // The start field (word 2) as written and its map record; 0 when index.dat
  // does not know it.
  long long startField = 0;
  MapRecordNo startRecord;
  // The army stands elsewhere (or the start field is unknown).
  bool wrongField = false;
  // Count, kind and leaders of the line differ from the army's. Counts are
  // compared in full: a 16-bit comparison would find 40,000 men wrong.
  bool wrongCount = false;
  bool wrongKind = false;
  bool wrongLeaders = false;
};

// `armies` must outlive the result (it points into them).
OrderArmyCheck CheckOrderAgainstArmies(const OpenMap& map, const std::vector<ArmyRecord>& armies,
                                       const OrderLine& order);

}  // namespace vardun
