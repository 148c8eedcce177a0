// The wizards' teleport orders: tele1.dat (before the movement) and tele2.dat
// (after it), two heading items, then one order a line (realm letter, army
// number, target field number) up to the first empty line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"
#include "platform/game_names.h"

namespace vardun {

struct TeleportOrder {
  std::string line;        // as read, shown on the screen
  std::string realmWord;   // word 1; a realm only when it is one letter A-Z
  double armyNumber = 0;   // value of word 2
  double targetField = 0;  // value of word 3, a field number
};

// The orders of a teleport file, without the headings and without the lines
// after the first empty one; nullopt when the file does not exist.
std::optional<std::vector<TeleportOrder>> ReadTeleportFile(const GameDir& dir,
                                                           std::string_view name);

}  // namespace vardun
