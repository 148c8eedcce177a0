// " (2) Monster ": the monsters' orders of the turn. Every monster of heere.q
// wanders on from where it stands, turning at random from its last direction;
// the new lines go to monster.q (for the next turn) and zug.q (the movement).
#pragma once

#include "console/session.h"

namespace vardun {

void MonsterOrders(Session& s);

}  // namespace vardun
