// What a command is given when the menu runs it: the console, the shared
// state, the settings, the game directory and the random number generator.
// Commands take everything they use from here and open their own files.
#pragma once

#include "console/console.h"
#include "platform/game_dir.h"
#include "platform/random.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace vardun {

struct Session {
  Console& con;
  SharedState& st;
  const Settings& settings;
  const GameDir& dir;
  Random& rng;
};

}  // namespace vardun
