// Moved to platform/numbers.h: the text and number rules are no screen code.
// This forwarding header goes away once every include names the new place.
#pragma once

#include "platform/numbers.h"
