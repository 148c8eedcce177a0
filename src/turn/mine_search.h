// " (17) Minen suchen ": worker armies with "MS" in their orders search the
// field they stand on after the movement; a find tells the realm ore and yield
// and marks it as the deposit's finder. Every search goes into the report.
#pragma once

#include "console/session.h"

namespace vardun {

void MineSearch(Session& s);

}  // namespace vardun
