// Runs the command of a main-menu item. Each command owns its screen and its
// files for its run and returns to the menu.
#pragma once

#include <optional>

#include "console/session.h"
#include "platform/history.h"

namespace vardun {

// The session's history; without one, a history of the game made in `own`
// for this use.
History& HistoryOf(Session& s, std::optional<History>& own);

void RunMenuItem(Session& s, int item);

// The notice for an item whose command is not in the program yet.
void NotBuiltNotice(Session& s, int item);

}  // namespace vardun
