// "( 6) sortieren": the armies of every realm of the realm range put into the
// order of their sort lines (army number, then map record, then the rest),
// the armies numbered 999 dropped.
#pragma once

#include <string>

#include "console/session.h"
#include "gamefiles/army_file.h"

namespace vardun {

// The text form of an army whose order the sort follows: number, map record
// (4 digits), count, kind, leaders, movement points, step counter, bonus.
std::string ArmySortLine(const ArmyRecord& a);

// Sorts one army file; returns the number of armies dropped.
int SortArmyFile(ArmyFile& armies);

void SortArmies(Session& s);

}  // namespace vardun
