// " Statistik ": the realms compared for the game master (territory, sight
// range, and per army class the smallest, mean and largest army and realm
// total with the realms that hold them), written to statist.txt and shown.
#pragma once

#include "console/session.h"
#include "platform/game_names.h"

namespace vardun {

void Statistics(Session& s);

}  // namespace vardun
