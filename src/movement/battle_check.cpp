/*
 * Both hooks have empty bodies, so calling them changes nothing.
 */
#include "movement/battle_check.h"

namespace vardun {

void BattleCheck(Session&, OpenMap&, int, const Meeting&) {}

void ResolveBattles(Session&, OpenMap&, int) {}

}  // namespace vardun
