// The main menu as one table: per item its number, its place on the screen,
// its label and the command it runs with its argument (armament takes a flag,
// the sight report a mode letter). Wiring a command into the menu is one line
// of the table in menu_table.cpp.
#pragma once

#include <array>
#include <string>

#include "console/session.h"

namespace vardun {

// A command as the menu runs it; nullptr for the headings, "Ende" and the
// items whose command is not in the program yet.
using MenuCommand = void (*)(Session&);

struct MenuItem {
  int number;
  int row;
  int col;
  std::string label;  // code page 437
  int endCol;         // col + length of the label
  MenuCommand run;
  // The command works on the realm range (every realm of it, or its first):
  // with no realm chosen it has nothing to do.
  bool onRealmRange = false;
  // The command may change game files: it runs as a command of the history
  // (recorded before and after, taken back when it fails). The file pickers
  // only list files and set the realm range.
  bool changesFiles = true;
};

constexpr int kMenuItemCount = 42;
constexpr int kMenuEnde = 4;

// Items 1..42 (index 0 unused), in item order.
const std::array<MenuItem, kMenuItemCount + 1>& MenuTable();

// True for the three headings, which run nothing.
inline bool IsMenuHeading(int item) {
  return item == 5 || item == 13 || item == 23;
}

}  // namespace vardun
