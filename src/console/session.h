// What a command is given when the menu runs it: the console, the shared
// state, the settings, the game directory, the random number generator,
// the game's fixed tables and the game's history.
// Commands take everything they use from here and open their own files.
#pragma once

#include "console/console.h"
#include "console/shared_state.h"
#include "platform/game_dir.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace vardun {

class History;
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
  // The game's history, one for the program's run (platform/history.h);
  // null where a caller has none: the menu then makes one per use.
  History* history = nullptr;
};

}  // namespace vardun
