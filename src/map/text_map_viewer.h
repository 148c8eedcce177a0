// The text map command: browses the map in a window of 12 x 11 hex cells,
// moved with the arrow pad or by a field number, and with the pointer on a
// field opens the field editor, writes a bearing report or, in edit mode, sets
// the owner and the rivers, roads and bridges of the field.
#pragma once

#include "console/session.h"

namespace vardun {

// Runs until Enter is pressed with the pointer over the map.
void TextMapViewer(Session& s);

}  // namespace vardun
