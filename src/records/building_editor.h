// "editieren" (Bauten:): the buildings of the first realm of the realm range
// as a selection list; any building's field, kind, name, construction months
// and monthly armament can be changed. Buildings are not added or removed
// here.
#pragma once

#include "console/session.h"

namespace vardun {

void BuildingEditor(Session& s);

}  // namespace vardun
