// A generated game after two whole turns, played once per test program by the
// turn scripts (tests/turn/whole_turn/run_turn.sh on the standard game): its
// realms own, see and sight each other's fields and armies. Tests that change
// files work on a copy.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vardun::test {

// The played game's directory; empty when the turns could not be played (the
// test fails with the log).
inline std::filesystem::path PlayedGame() {
  static TempDir* dir = new TempDir;  // kept for the whole test program
  static const bool played = [] {
    const std::string cmd = "bash " + std::string(VARDUN_SOURCE_DIR) +
                            "/tests/turn/whole_turn/run_turn.sh " + VARDUN_BINARY + " " +
                            (*dir / "run").string() + " --turns 2 --no-dump >" +
                            (*dir / "log").string() + " 2>&1";
    return std::system(cmd.c_str()) == 0;
  }();
  if (!played) {
    ADD_FAILURE() << "the turns were not played:\n" << dir->Read("log");
    return {};
  }
  return *dir / "run/game";
}

// A copy of the played game in `to`/game.
inline std::filesystem::path CopyPlayedGame(const TempDir& to) {
  const std::filesystem::path from = PlayedGame();
  const std::filesystem::path game = to / "game";
  if (from.empty()) return game;
  std::filesystem::copy(from, game, std::filesystem::copy_options::recursive);
  return game;
}

}  // namespace vardun::test
