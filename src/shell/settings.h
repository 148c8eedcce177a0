// Moved to platform/settings.h, so that no command includes the shell. This
// forwarding header goes away once every include names the new place.
#pragma once

#include "platform/settings.h"
