// The selection list of the record editors: up to 200 lines in a
// double-framed box with a window of at most 20 lines, chosen with the cursor
// keys or the mouse. The lines come from SharedState::ListItems.
#pragma once

#include "console/console.h"
#include "console/shared_state.h"

namespace vardun {

// Shows entries 1..count of state.ListItems in a box of the given inner width
// and returns when one is chosen; the choice is in state.listSelection. Only
// the text window is cleared, so a heading above it stays.
void SelectionList(Console& con, SharedState& state, int count, int width);

}  // namespace vardun
