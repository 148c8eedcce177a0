// "(18) ausdrucken": the army list heerprnt.x of every realm of the realm
// range, a table of the armies after the turn with an empty column for the
// next movement, written to the file and shown on the screen.
#pragma once

#include <string>

#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"

namespace vardun {

// One line of the army list. A count too wide for its seven characters
// widens the column instead of losing digits.
std::string ArmyListLine(const OpenMap& map, const ArmyRecord& a);

void PrintArmies(Session& s);

}  // namespace vardun
