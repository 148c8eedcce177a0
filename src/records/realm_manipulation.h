// "Reich manipulieren": for every realm of the realm range, fields of its
// territory list picked by number get a new seen owner and report mark; the
// owner of the field on the map follows the seen owner.
#pragma once

#include "console/session.h"

namespace vardun {

void RealmManipulation(Session& s);

}  // namespace vardun
