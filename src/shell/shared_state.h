// Moved to console/shared_state.h, so that no command includes the shell. This
// forwarding header goes away once every include names the new place.
#pragma once

#include "console/shared_state.h"
