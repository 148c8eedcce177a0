// " (10) Bewegen ": the movement of one game turn. The realms with an order
// file are picked, the step counters reset, the armies' positions sighted,
// then four weeks of movement, sightings, crossings, battles and conquests;
// at the end the questions for the unusual deaths and the movement bonuses.
#pragma once

#include "console/session.h"

namespace vardun {

// The command. Sets the realm range to the realm chosen (or A to the last
// realm with an order file for "alle"); "*" ends it before any file changes.
void MoveTurn(Session& s);

// Asks for every army of the range with a movement bonus whether to clear it.
void ClearBonuses(Session& s);

}  // namespace vardun
