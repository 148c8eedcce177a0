// The menu commands " ( 3) Rüstkontrolle " and " ( 4) autom. rüsten ": every
// armament order of ruest.x checked against the realm's arming places and
// their yearly capacity, and in the automatic run carried out (armies
// reinforced or raised, the cost booked at the arming place).
#pragma once

namespace vardun {

struct Session;

// automatic false: check only, nothing is booked; true: carry out every
// order that passes.
void Armament(Session& s, bool automatic);

}  // namespace vardun
