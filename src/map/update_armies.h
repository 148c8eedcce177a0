// Rebuilds the army letters of the whole map from the army files: every
// field's letters are cleared, then each realm's letter is set on the fields
// its armies stand on. Also sets the realm range to the realms from A to the
// last one that has an army file.
#pragma once

#include "console/session.h"

namespace vardun {

void UpdateArmiesOnMap(Session& s);

}  // namespace vardun
