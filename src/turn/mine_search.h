// " (17) Minen suchen ": worker armies whose orders carry "MS" search the
// field they stand on after the movement. A lucky search on a deposit tells
// the realm the ore and yield and marks the realm as the deposit's finder;
// every search is reported in the realm's report.
#pragma once

#include "console/session.h"

namespace vardun {

void MineSearch(Session& s);

}  // namespace vardun
