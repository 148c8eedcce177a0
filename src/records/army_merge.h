// "F": armies of the first realm of the realm range merged into one army
// that keeps its number; the absorbed armies are numbered 987 and wait for
// the game master to delete them.
#pragma once

#include "console/session.h"

namespace vardun {

void MergeArmies(Session& s);

}  // namespace vardun
