// " Statistik ": the realms compared for the game master: the smallest and
// largest territory and sight range, and per army class the smallest,
// average and largest army and realm total with the realms that hold them.
// Written to statist.txt and shown on the screen.
#pragma once

#include "console/session.h"

namespace vardun {

inline constexpr const char* kStatisticsFile = "statist.txt";

void Statistics(Session& s);

}  // namespace vardun
