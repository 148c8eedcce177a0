// " Alles darstellen ": the whole map at once on the graphics screen, with the
// terrain painter, the highlight views and the status panel of the field
// under the pointer.
#pragma once

#include "console/session.h"

namespace vardun {

// The menu command. Runs until "Ende" is chosen; then the graphics screen is
// closed and the program of the setting after_graphics (if any) is run in the
// game directory.
void GraphicsMapDisplay(Session& s);

}  // namespace vardun
