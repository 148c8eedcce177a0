// The three editor items of the menu: an outside program run in the game
// directory with the terminal handed over to it.
#pragma once

#include <string>
#include <vector>

#include "console/session.h"

namespace vardun {

void RunEditor(Session& s, const std::vector<std::string>& command);

}  // namespace vardun
