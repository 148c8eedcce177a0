// "( 5) editieren": the armies of the first realm of the realm range as a
// selection list; any army's members can be changed, a new army added at the
// end and the last army deleted.
#pragma once

#include "console/session.h"

namespace vardun {

void ArmyEditor(Session& s);

}  // namespace vardun
