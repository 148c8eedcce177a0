// The battles of a letter: the battle log kampf.log of all realms, read in
// groups of three lines, becomes two sentences for every battle a realm's army
// fought, told from the realm's side.
#pragma once

#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "rules/game_tables.h"

namespace vardun {

// For each battle of `realm` in the log: the two sentences of a victory or of
// a defeat, then an empty line. A last group without both army lines ends the
// log.
std::vector<std::string> BattleSentences(const std::vector<std::string>& log, RealmLetter realm,
                                         const GameTables& names);

}  // namespace vardun
