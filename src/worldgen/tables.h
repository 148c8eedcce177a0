// The program's built-in tables as the generator reads them: the terrain
// table and the realm names.
#pragma once

#include <string>

#include "shell/shared_state.h"

namespace vardun::worldgen {

const SharedState& GameTables();
// The realm's name (code page 437), "Monster" for Q.
const std::string& RealmNameOf(char letter);

}  // namespace vardun::worldgen
