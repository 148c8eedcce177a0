// " (9) Startkontrolle ": every order line of the realms of the range checked
// against the realm's armies before the movement; the game master decides for
// each finding whether the realm's report gets it.
#pragma once

#include "console/session.h"

namespace vardun {

void StartControl(Session& s);

}  // namespace vardun
