// " (9) Startkontrolle ": before the movement, every order line of the realms
// of the range is checked against the realm's armies (is the army raised,
// does it stand on the start field, do count, kind and leaders agree); the
// game master decides for each finding whether the realm's report gets it.
#pragma once

#include "console/session.h"

namespace vardun {

void StartControl(Session& s);

}  // namespace vardun
