// Runs the command of a main-menu item. Each command owns its screen and its
// files for its run and returns to the menu.
#pragma once

#include "console/session.h"

namespace vardun {

void RunMenuItem(Session& s, int item);

// The notice for an item whose command is not in the program yet.
void NotBuiltNotice(Session& s, int item);

}  // namespace vardun
