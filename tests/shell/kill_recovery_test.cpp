// Kills a headless run of " Heere auf Karte aktualisieren " (it rewrites all
// 10000 fields) at spread-out moments; the next start always finds the game
// as before the command or as after it, never half-changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "gamefiles/map_store.h"
#include "platform/history.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

// The run: the update of armies from the menu, then "Ende".
pid_t StartRun(const fs::path& dir, const fs::path& events) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execl(VARDUN_BINARY, VARDUN_BINARY, "--game-dir", dir.c_str(), "--events", events.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

TEST(KillRecovery, EveryStartAfterAKillFindsTheGameWhole) {
  test::TempDir tmp;
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  GenerateGame(tmp.path() / "vorlage" / "spiel", opt);
  {
    // Army letters the update has to put back on every field.
    LandFile land(GameDir(tmp.path() / "vorlage" / "spiel"));
    for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r) {
      auto m = land.Read(r);
      m->armies = "Z";
      ASSERT_TRUE(land.Write(r, *m));
    }
  }
  tmp.Write("ev", "click 23 5\nkey Enter\nkey Enter\nclick 4 70\n");
  tmp.Write("ende", "click 4 70\n");
  const FileState before = History(tmp.path() / "vorlage" / "spiel").Current();
  fs::remove_all(tmp.path() / "vorlage" / "spiel" / ".verlauf");

  // A run to its end: the state after the command, and how long it takes.
  fs::copy(tmp.path() / "vorlage", tmp.path() / "probe", fs::copy_options::recursive);
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(StartRun(tmp.path() / "probe" / "spiel", tmp.path() / "ev"), &status, 0);
  const auto span = std::chrono::steady_clock::now() - start;
  const FileState after = History(tmp.path() / "probe" / "spiel").Current();
  ASSERT_NE(after, before);

  int sawBefore = 0;
  constexpr int kRuns = 8;
  for (int i = 0; i < kRuns; ++i) {
    const fs::path run = tmp.path() / ("lauf" + std::to_string(i));
    fs::copy(tmp.path() / "vorlage", run, fs::copy_options::recursive);
    const pid_t pid = StartRun(run / "spiel", tmp.path() / "ev");
    // The first run is killed at once, before its command, so that one
    // state before is seen however fast the machine runs the others.
    std::this_thread::sleep_for(span * i / kRuns);
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    auto next = test::RunVardun(
        "--game-dir " + (run / "spiel").string() + " --events " + (tmp.path() / "ende").string(),
        tmp);
    EXPECT_EQ(next.status, 0) << next.err;
    const FileState now = History(run / "spiel").Current();
    EXPECT_TRUE(now == before || now == after) << "kill " << i;
    sawBefore += now == before;
    fs::remove_all(run);
  }
  EXPECT_GT(sawBefore, 0);
}

}  // namespace
}  // namespace vardun
