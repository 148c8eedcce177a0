// " (1) Spielzug ": the first step of a turn. Stores the new turn number in
// spielzug.dat, optionally clears the new month's armament slot of every
// building, and raises the wizards of zauber.lst whose age reached a level.
#pragma once

#include "console/session.h"
#include "platform/game_names.h"
#include "rules/wizard_level.h"

namespace vardun {

void BeginTurn(Session& s);

}  // namespace vardun
