// The main menu: all 42 items as coloured labels on one screen, chosen with
// the mouse (or, without a mouse, with the cursor keys and Enter). It is the
// program's only loop and returns when "Ende" is chosen.
#pragma once

#include <array>
#include <string>

#include "console/session.h"
#include "shell/menu_table.h"

namespace vardun {

// The item whose label covers the text cell, the last of several; 0 for none.
int MenuHit(int row, int col);

// Draws the menu screen (one pass of the loop, steps 1 to 7). With
// `rangeChanged` (the last command changed the realm range) the range in the
// header stands out.
void DrawMainMenu(Session& s, int highlighted, bool rangeChanged = false);

// Runs the menu until "Ende"; returns then.
void MainMenu(Session& s);

}  // namespace vardun
