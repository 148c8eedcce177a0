// The battles' hooks in the movement: BattleCheck, called for every meeting
// of armies of two realms that the sighting and crossing passes find, and
// ResolveBattles, called once at the end of every week's movement. Both do
// nothing yet; the battles fill them in without touching the driver.
#pragma once

#include <string>

#include "map/map_store.h"
#include "records/realm.h"
#include "shell/session.h"

namespace vardun {

enum class MeetingKind {
  kSameField,  // both armies stand on one field after the week's movement
  kCrossing,   // the armies swapped fields during the week
};

// One meeting as the sighting and crossing passes report it. Every meeting
// is reported from both sides (once by each realm's pass), so a pair of
// armies arrives twice, with first and second swapped.
struct Meeting {
  MeetingKind kind = MeetingKind::kSameField;
  // The realm whose pass found the meeting (the watching realm) and its army.
  RealmLetter firstRealm = RealmLetter::Monsters();
  int firstArmy = 0;
  // The other realm and its army.
  RealmLetter secondRealm = RealmLetter::Monsters();
  int secondArmy = 0;
  // Same field: the map record both armies stand on and its field number
  // (the number shown as "Kampf auf " and four digits). Crossing: 0.
  int mapRecord = 0;
  int fieldNumber = 0;
  // Crossing: the pair of 36-character lines of kreuz.log (first line: the
  // first realm's letter, its army, its field/count/kind/leaders of the week
  // before and of this week between "|"; second line: the same for the
  // second army). Columns 8-11 of the first line hold the first army's field
  // of the week before, columns 23-26 its field of this week. Empty for a
  // same-field meeting.
  std::string crossingFirst;
  std::string crossingSecond;
};

// Called by SightingPass for each pair of armies of two realms on the same
// map record (also in week 0, when nothing may happen) and by CrossingPass
// for each pair that swapped fields (weeks 1 to 4). `map` is the movement's
// open map (land.dat, index.dat), `week` 0 to 4. kampf.dat of the week
// exists (empty at the week's start); erob.log is open for the week's
// conquests only during the movement, not here. The army files, order files
// and report files are not held open by the caller: the check may read and
// change them (an army's mapRecord after a crossing) through the data layer.
void BattleCheck(Session& s, OpenMap& map, int week, const Meeting& meeting);

// Called once per week (1 to 4) after the crossing pass and before the
// week's conquests are applied. erob.log is closed, its count stored in
// record 1; kampf.dat holds the battles BattleCheck recorded this week and
// kampf.log the battles of the run so far. The screen is the caller's
// scrolling text window; the caller clears it afterwards.
void ResolveBattles(Session& s, OpenMap& map, int week);

}  // namespace vardun
