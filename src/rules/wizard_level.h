// The wizards' levels: the game year of a turn, a wizard's age in full game
// years since its creation, and the level that age gives. Used by the new
// turn's level-ups.
#pragma once

#include <optional>
#include <string>

#include "platform/game_names.h"

namespace vardun {

// The wizards of the game and when each was raised, one a line.

// The game year of turn t: (t + 11) div 12; turns 1 to 12 form year 1.
int gameYear(int turn);

// Full game years since the creation in `createdYear`, month `createdMonth`,
// at turn `turn`; army 601 counts three years older.
int WizardAge(int armyNumber, int turn, int createdYear, int createdMonth);

// Level 1 to 4 for an age of 0 to 9 years; nullopt for any other age (a
// creation date after the turn, or a wizard older than the table reaches).
std::optional<int> WizardLevelForAge(int age);

// The level stored in a wizard's kind: the digit in its third character; a
// blank or any other character there counts as 0.
int StoredWizardLevel(const std::string& kind);

}  // namespace vardun
