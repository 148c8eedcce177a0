// The main menu: all 42 items as coloured labels on one screen, chosen with
// the mouse (or, without a mouse, with the cursor keys and Enter). It is the
// program's only loop and returns when "Ende" is chosen.
#pragma once

#include <array>
#include <string>

#include "console/session.h"

namespace vardun {

struct MenuItem {
  int row;
  int col;
  std::string label;  // code page 437
  int endCol;         // col + length of the label
};

constexpr int kMenuItemCount = 42;
constexpr int kMenuEnde = 4;

// Items 1..42 (index 0 unused), built from the built-in menu table.
const std::array<MenuItem, kMenuItemCount + 1>& MenuTable();

// The item whose label covers the text cell, the last of several; 0 for none.
int MenuHit(int row, int col);

// True for the three headings, which run nothing.
inline bool IsMenuHeading(int item) {
  return item == 5 || item == 13 || item == 23;
}

// Draws the menu screen (one pass of the loop, steps 1 to 7).
void DrawMainMenu(Session& s, int highlighted);

// Runs the menu until "Ende"; returns then.
void MainMenu(Session& s);

}  // namespace vardun
