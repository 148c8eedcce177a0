#include "platform/game_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/game_dir.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::TempDir;

// A second holder is refused with the first one's process id; once the
// first lets go (or dies: the system releases the lock), the game is free.
TEST(GameLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempDir tmp;
  std::string refusal;
  auto first = GameLock::Take(tmp.path(), refusal);
  ASSERT_TRUE(first);
  EXPECT_TRUE(std::filesystem::is_regular_file(tmp.path() / kHistoryFolder / kLockFile));
  EXPECT_FALSE(GameLock::Take(tmp.path(), refusal));
  EXPECT_NE(refusal.find("Prozess " + std::to_string(::getpid()) + ", seit "), std::string::npos)
      << refusal;
  first.reset();
  EXPECT_TRUE(GameLock::Take(tmp.path(), refusal));
}

// The history folder is no game file: listings of the game do not show it.
TEST(GameLock, TheHistoryFolderIsNotListed) {
  TempDir tmp;
  std::ofstream(tmp.path() / "heere.A") << "";
  std::string refusal;
  auto lock = GameLock::Take(tmp.path(), refusal);
  EXPECT_EQ(GameDir(tmp.path()).List(), std::vector<std::string>{"heere.A"});
}

// A program started on a game in use, and new-game --force on it, refuse
// with exit status 2 and change nothing.
TEST(GameLock, ProgramsOnAGameInUseRefuseAndWriteNothing) {
  TempDir tmp;
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  GenerateGame(tmp.path() / "spiel", opt);
  const std::string dir = (tmp.path() / "spiel").string();
  const auto before = GameDir(dir).List();
  std::ofstream(tmp.path() / "ev") << "key Esc\n";
  std::string refusal;
  auto lock = GameLock::Take(dir, refusal);
  ASSERT_TRUE(lock);

  auto run =
      test::RunVardun("--game-dir " + dir + " --events " + (tmp.path() / "ev").string(), tmp);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("Prozess " + std::to_string(::getpid())), std::string::npos) << run.err;
  auto replace = test::RunVardun("new-game " + dir + " --force --size small --seed 5", tmp);
  EXPECT_EQ(replace.status, 2) << replace.err;
  EXPECT_EQ(GameDir(dir).List(), before);

  lock.reset();
  EXPECT_EQ(test::RunVardun("new-game " + dir + " --force --size small --seed 5", tmp).status, 0);
}

}  // namespace
}  // namespace vardun
