// Runs the command of a main-menu item. Each command owns its screen and its
// files for its run and returns to the menu.
#pragma once

#include <optional>

#include "console/session.h"
#include "platform/history.h"
#include "shell/checklist.h"

namespace vardun {

// The session's history; without one, a history of the game made in `own`
// for this use.
History& HistoryOf(Session& s, std::optional<History>& own);

// `checklist`: the turn's checklist as the menu read it just before, when
// it did (a step run again is asked about by it); else it is read here.
void RunMenuItem(Session& s, int item, const TurnChecklist* checklist = nullptr);

// The notice for an item whose command is not in the program yet.
void NotBuiltNotice(Session& s, int item);

}  // namespace vardun
