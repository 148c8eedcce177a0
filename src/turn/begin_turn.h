// " (1) Spielzug ": the first step of a turn. Stores the new turn number in
// spielzug.dat, optionally clears the new month's armament slot of every
// building, and raises the wizards of zauber.lst whose age reached a level.
#pragma once

#include "console/session.h"
#include "rules/wizard_level.h"

namespace vardun {

inline constexpr const char* kTurnFile = "spielzug.dat";

void BeginTurn(Session& s);

}  // namespace vardun
