// What a command is given when the menu runs it: the console, the shared
// state, the settings, the game directory, the random number generator and
// the game's fixed tables.
// Commands take everything they use from here and open their own files.
#pragma once

#include "console/console.h"
#include "console/shared_state.h"
#include "platform/game_dir.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace vardun {

struct GameTables;
// The built-in tables (rules/game_tables.h).
const GameTables& BuiltInTables();

struct Session {
  Console& con;
  SharedState& st;
  const Settings& settings;
  const GameDir& dir;
  Random& rng;
  // Include rules/game_tables.h to read them.
  const GameTables& tables = BuiltInTables();
};

}  // namespace vardun
