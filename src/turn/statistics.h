// " Statistik ": the realms compared for the game master (territory, sight
// range, and per army class the smallest, mean and largest army and realm
// total with the realms that hold them), written to statist.txt and shown.
#pragma once

#include "console/session.h"

namespace vardun {

inline constexpr const char* kStatisticsFile = "statist.txt";

void Statistics(Session& s);

}  // namespace vardun
