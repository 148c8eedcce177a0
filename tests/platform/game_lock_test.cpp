#include "platform/game_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>

#include "platform/file_system.h"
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

// The lock file stays when its holder ends, killed or not: the next program
// locks the same file and writes its own note over the last one, none of
// the old note left. Only a history folder made for the lock alone goes.
TEST(GameLock, TheLockFileStaysAndTheNextHolderTakesItOver) {
  TempDir tmp;
  const std::filesystem::path folder = tmp.path() / kHistoryFolder;
  const std::filesystem::path file = folder / kLockFile;
  std::string refusal;
  {
    auto alone = GameLock::Take(tmp.path(), refusal);
    ASSERT_TRUE(alone) << refusal;
  }
  EXPECT_FALSE(std::filesystem::exists(folder));

  std::filesystem::create_directory(folder);
  // A longer note of a program long gone.
  std::ofstream(file) << "123456789\n01.01.1999 00:00:00 und noch viel mehr\n";
  struct stat planted {};
  ASSERT_EQ(::lstat(file.c_str(), &planted), 0);

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string why;
    auto held = GameLock::Take(tmp.path(), why);
    const char mark = held ? 'y' : 'n';
    if (::write(ready[1], &mark, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char mark = 0;
  ASSERT_EQ(::read(ready[0], &mark, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(mark, 'y');
  EXPECT_FALSE(GameLock::Take(tmp.path(), refusal));
  EXPECT_NE(refusal.find("Prozess " + std::to_string(child) + ", seit "), std::string::npos)
      << refusal;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);

  for (int run = 0; run < 2; ++run) {
    {
      auto lock = GameLock::Take(tmp.path(), refusal);
      ASSERT_TRUE(lock) << refusal;
      const std::string note = tmp.Read(std::string(kHistoryFolder) + "/" + kLockFile);
      EXPECT_EQ(note.rfind(std::to_string(::getpid()) + "\n", 0), 0u) << note;
      EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 2) << note;
      EXPECT_EQ(note.find("mehr"), std::string::npos) << note;
      EXPECT_EQ(note.back(), '\n') << note;
    }
    struct stat now {};
    ASSERT_EQ(::lstat(file.c_str(), &now), 0) << "run " << run;
    EXPECT_EQ(now.st_ino, planted.st_ino) << "run " << run;
  }
}

// A note the disk refuses leaves the lock taken and the file empty: no one
// is told of the last holder instead.
TEST(GameLock, ANoteThatCannotBeWrittenLeavesNoOtherHoldersNote) {
  TempDir tmp;
  std::filesystem::create_directory(tmp.path() / kHistoryFolder);
  std::ofstream(tmp.path() / kHistoryFolder / kLockFile) << "123456789\n01.01.1999 00:00:00\n";
  FaultyFileSystem faulty;
  faulty.Fail(FaultyFileSystem::Call::kWrite, kLockFile, ENOSPC);
  UseProgramFileSystem(&faulty);
  std::string refusal;
  auto lock = GameLock::Take(tmp.path(), refusal);
  UseProgramFileSystem(nullptr);
  ASSERT_TRUE(lock) << refusal;
  EXPECT_EQ(tmp.Read(std::string(kHistoryFolder) + "/" + kLockFile), "");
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

// Without the lock nothing runs: a link (to a file outside, or dangling), a
// pipe or a directory in the place of the lock file, or a history folder
// that is a link, refuses the program and new-game --force (exit status 2)
// and leaves the file outside alone.
TEST(GameLock, NoLockFileNoGame) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& folder, const TempDir& outside)> plant;
  } cases[] = {
      {"link outside",
       [](const auto& f, const TempDir& o) {
         std::filesystem::create_symlink(o / "fremd.txt", f / kLockFile);
       }},
      {"dangling link",
       [](const auto& f, const TempDir& o) {
         std::filesystem::create_symlink(o / "fehlt", f / kLockFile);
       }},
      {"pipe", [](const auto& f, const TempDir&) { ::mkfifo((f / kLockFile).c_str(), 0600); }},
      {"directory",
       [](const auto& f, const TempDir&) { std::filesystem::create_directory(f / kLockFile); }},
      {"history folder a link",
       [](const auto& f, const TempDir& o) {
         std::filesystem::remove_all(f);
         std::filesystem::create_directory(o / "verlauf");
         std::filesystem::create_symlink(o / "verlauf", f);
       }},
  };
  for (const Case& c : cases) {
    TempDir tmp, outside;
    outside.Write("fremd.txt", "fremd\n");
    NewGameOptions opt;
    opt.size = GameSize::kSmall;
    const std::filesystem::path game = tmp.path() / "spiel";
    GenerateGame(game, opt);
    std::filesystem::create_directories(game / kHistoryFolder);
    c.plant(game / kHistoryFolder, outside);
    const auto before = GameDir(game).List();

    std::string refusal;
    EXPECT_FALSE(GameLock::Take(game, refusal)) << c.what;
    EXPECT_NE(refusal.find(kHistoryFolder), std::string::npos) << c.what << ": " << refusal;
    std::ofstream(tmp.path() / "ev") << "key Esc\n";
    auto run = test::RunVardun(
        "--game-dir " + game.string() + " --events " + (tmp.path() / "ev").string(), tmp);
    EXPECT_EQ(run.status, 2) << c.what << ": " << run.err;
    auto replace =
        test::RunVardun("new-game " + game.string() + " --force --size small --seed 5", tmp);
    EXPECT_EQ(replace.status, 2) << c.what << ": " << replace.err;
    EXPECT_EQ(GameDir(game).List(), before) << c.what;
    EXPECT_EQ(outside.Read("fremd.txt"), "fremd\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(outside / "fehlt")) << c.what;
  }
}

}  // namespace
}  // namespace vardun
