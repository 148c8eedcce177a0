// How the monsters wander: each of the six steps of a turn turns the
// direction of the step before by a draw from 0 to 99, mostly straight on,
// sometimes one or two directions to the left or right.
#pragma once

#include <optional>
#include <string>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "platform/random.h"

namespace vardun {

// The direction after a draw x (0..99) from direction d: 0-4 two to the
// left, 5-24 one to the left, 25-75 straight on, 76-95 one to the right,
// 96-99 two to the right. A result of 0 or less after a turn to the left is
// raised by 6, one above 6 after a turn to the right lowered by 6; nothing
// else is corrected (a straight step keeps a 0).
int TurnDirection(int d, int x);

// A random integer from 0 to 99 of the program's generator.
int DrawPercent(Random& rng);

// Six direction digits, each turned from the one before, the first from
// `lastDirection` (the last digit of the old route, 0 for anything else).
std::string MonsterRoute(int lastDirection, Random& rng);

// The field number of the field of the last monster numbered `number`;
// nullopt when heere.q has no such monster (it was killed) or its field does
// not exist.
std::optional<int> MonsterField(const ArmyFile* monsters, const OpenMap& map, double number);

}  // namespace vardun
