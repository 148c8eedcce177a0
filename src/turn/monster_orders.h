// " (2) Monster ": the monsters' orders of the turn. Every monster of heere.q
// keeps wandering from where it stands, turning at random from the direction
// it went last; the new lines go to monster.q (for the next turn) and zug.q
// (for the movement).
#pragma once

#include "console/session.h"

namespace vardun {

void MonsterOrders(Session& s);

}  // namespace vardun
