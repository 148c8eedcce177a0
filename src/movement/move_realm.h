// One realm's movement in one week: every order line of zug.x walks its army
// along the route as far as the week's points reach, pricing each step,
// drawing the losses of rivers, gorges, swamps and volcanoes, noting
// conquering steps in erob.log and entering what the army sees into the
// realm's territory list; then the check for armies left on water.
#pragma once

#include "gamefiles/conquest_file.h"
#include "gamefiles/realm.h"
#include "movement/move_run.h"

namespace vardun {

// Movement points of a week before the bonus (bonus 0 counts as 100 %).
inline constexpr int kWeeklyPoints = 18;

// The points an army has for the week: saved points plus the weekly points
// scaled by the bonus, to the nearest integer (halves to the even one).
int WeeklyAllowance(int movePoints, int bonus);

// The week's movement of realm L (run.week 1..4). Without zug.L only the
// header is shown. Expects the week's erob.log open as `conquests`.
void MoveRealm(MoveRun& run, RealmLetter realm, ConquestFile& conquests);

// The warning for every army of the realm (numbers up to 400 and above 599)
// on a water field without a transport ship (401..499) of the realm there.
void WaterCheck(MoveRun& run, RealmLetter realm);

}  // namespace vardun
