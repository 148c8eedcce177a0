// The battles of the movement: BattleCheck decides, for two armies of two
// realms that met on one field or crossed each other, whether they fight and
// notes the battle in kampf.dat; ResolveBattles fights the week's battles
// with the factors the game master enters, writes the losses, kampf.log, the
// winners' orders, and the conquest after the battle into erob.log.
#pragma once

#include <string>
#include <vector>

#include "console/session.h"
#include "gamefiles/map_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"

namespace vardun {

enum class MeetingKind {
  kSameField,  // both armies stand on one field after the week's movement
  kCrossing,   // they swapped fields during the week
};

struct Meeting {
  MeetingKind kind = MeetingKind::kSameField;
  RealmLetter firstRealm = *RealmLetter::From('A');  // the watching realm
  int firstArmy = 0;
  RealmLetter secondRealm = *RealmLetter::From('B');  // the realm seen
  int secondArmy = 0;
  // kSameField: the map record both stand on.
  int fieldRecord = 0;
  // kCrossing: the pair of crossing lines of kreuz.log (36 characters each;
  // columns 8-11 and 23-26 of the first hold the first army's field of the
  // previous and of this week).
  std::string crossingFirst;
  std::string crossingSecond;
};

// Called by the sighting and crossing passes for every meeting; does nothing
// in week 0, for a pair that is not aggressive, or from the side of the later
// realm letter (each meeting is reported from both sides). The two armies'
// order lines are looked up in `orders`, the pass's view of the order files.
void BattleCheck(Session& s, OpenMap& map, int week, const Meeting& meeting, OrderLookups& orders);

// Whether BattleCheck goes past its order lookups for the meeting, and may
// then print, ask and note a battle; false where it does nothing.
bool MeetingMayFight(int week, const Meeting& meeting, OrderLookups& orders);

// Fights the battles of kampf.dat at the end of the week. Returns the realms
// whose order files the fights rewrote.
std::vector<RealmLetter> ResolveBattles(Session& s, OpenMap& map, int week);

}  // namespace vardun
