// Leftovers of killed runs: temporary files beside the game files are
// removed by the signal that ends the program, and what a kill -9 left is
// removed at the next start.
#include "platform/leftovers.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "devices/terminal_run.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The id of a process that has ended.
pid_t DeadPid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void MakeOld(const fs::path& file) {
  struct utimbuf old {
    1000000000, 1000000000
  };
  ::utime(file.c_str(), &old);
}

TEST(Leftovers, TheNextStartRemovesWhatDeadRunsLeft) {
  TempDir tmp;
  fs::create_directory(tmp / "game");
  const std::string dead = std::to_string(DeadPid());
  const std::string alive = std::to_string(getpid());
  tmp.Write("game/spielzug.dat", " 1\r\n");
  tmp.Write("game/land.dat", "L");
  tmp.Write("game/.land.dat.neu." + dead + ".aB3dE9", "halb");
  tmp.Write("game/.zug.A.neu." + dead + ".Zz0099", "halb");
  tmp.Write("game/.land.dat.neu." + alive + ".aB3dE9", "läuft noch");
  tmp.Write("game/.bau.dat.neu.Qw3rty", "alt");  // without a process id, an hour old
  MakeOld(tmp / "game/.bau.dat.neu.Qw3rty");
  tmp.Write("game/.heere.A.neu.Qw3rty", "jung");  // without a process id, just written
  tmp.Write("game/.notiz", "bleibt");

  tmp.Write("ev", "click 4 70\n");
  auto r = test::RunVardun(
      "--game-dir " + (tmp / "game").string() + " --events " + (tmp / "ev").string(), tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Names(tmp / "game"),
            (std::vector<std::string>{".heere.A.neu.Qw3rty", ".land.dat.neu." + alive + ".aB3dE9",
                                      ".notiz", "land.dat", "spielzug.dat"}));
}

// The history folders are swept too; only regular files go: a pipe or a
// link under a leftover's name is neither opened (no wait on the pipe) nor
// followed (the file it names stays), and stays where it is.
TEST(Leftovers, TheHistoryFoldersAreSweptWithoutFollowingLinksOrPipes) {
  TempDir tmp, outside;
  const std::string dead = std::to_string(DeadPid());
  fs::create_directories(tmp / "game/.verlauf/daten");
  tmp.Write("game/spielzug.dat", " 1\r\n");
  outside.Write("fremd", "fremd");
  const std::string journal = ".verlauf/.journal.neu." + dead + ".aB3dE9";
  const std::string link = ".verlauf/.stempel.neu." + dead + ".aB3dE9";
  const std::string pipe = ".verlauf/daten/.paket-1.neu." + dead + ".aB3dE9";
  tmp.Write("game/" + journal, "halb");
  fs::create_symlink(outside / "fremd", tmp / "game" / link);
  ASSERT_EQ(::mkfifo((tmp / "game" / pipe).c_str(), 0600), 0);
  tmp.Write("ev", "click 4 70\n");
  const std::string cmd = "timeout 20 " + std::string(VARDUN_BINARY) + " --game-dir " +
                          (tmp / "game").string() + " --events " + (tmp / "ev").string() +
                          " >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0);
  EXPECT_FALSE(fs::exists(tmp / "game" / journal));
  EXPECT_TRUE(fs::is_symlink(tmp / "game" / link));
  EXPECT_TRUE(fs::is_fifo(tmp / "game" / pipe));
  EXPECT_EQ(outside.Read("fremd"), "fremd");
}

// SIGTERM, SIGHUP, SIGQUIT and SIGINT end the program in the terminal as
// the signal would; no run makes anything in the temporary directory.
TEST(Leftovers, EndingSignalsLeaveNothingInTheTemporaryDirectory) {
  SKIP_WITHOUT_TMUX();
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    TempDir tmp;
    vardun::testing::TempGameDir game;
    game.WriteText("spielzug.dat", " 1\r\n");
    vardun::testing::TerminalRun run(
        {VARDUN_BINARY, "--game-dir", game.Path("").string()}, "xterm-256color",
        vardun::testing::TerminalRun::LocaleArgs("C.UTF-8") + " TMPDIR=" + tmp.path().string());
    ASSERT_TRUE(run.tmux().WaitForText("   Ende   ")) << sig;
    const pid_t pid = run.ProgramPid();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Names(tmp.path()).empty()) << sig;  // nothing made while it runs
    ::kill(pid, sig);
    ASSERT_TRUE(run.tmux().WaitForText("EXIT=" + std::to_string(128 + sig))) << sig;
    EXPECT_TRUE(Names(tmp.path()).empty()) << sig;
  }
}

}  // namespace
}  // namespace vardun
