// The close-up of one field, opened from the text map: its building with the
// remaining armament capacity, its deposit, the armies on it and the owner,
// the field and its six neighbours as large tiles; "S" creates, changes or
// removes the building, "M" changes the deposit's realm and yield.
#pragma once

#include "console/session.h"
#include "gamefiles/map_store.h"

namespace vardun {

// Edits map record r; the screen is saved before and put back after. r
// becomes 0 when a building record was created, or removed at the kind
// prompt, so that the caller redraws its screen; otherwise it is unchanged.
void FieldEditor(Session& s, OpenMap& map, int& r);

}  // namespace vardun
