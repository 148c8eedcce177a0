// new-game --force replaces a game so that the directory holds the old game
// or the new one: a failure half-way puts the old one back, and after a kill
// at any moment the next run finds one of the two, never a mix, and no
// staging directory.
#include "worldgen/replace_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "platform/game_lock.h"
#include "platform/history_database.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Every entry of a directory, files with their bytes, directories marked.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const fs::path& dir) {
  Snapshot s;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The history folder holds the lock a killed program leaves behind; it
    // is no part of the game.
    if (name == kHistoryFolder) continue;
    if (e.is_directory()) {
      s[name] = "<dir>";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    s[name] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return s;
}

NewGameOptions Small(uint64_t seed, bool force) {
  NewGameOptions o;
  o.seed = seed;
  o.size = GameSize::kSmall;
  o.force = force;
  return o;
}

TEST(ReplaceGame, AFailureHalfWayPutsTheOldGameBack) {
  TempDir tmp;
  GenerateGame(tmp / "spiel", Small(1, false));
  // A directory where the new game puts a file.
  fs::remove(tmp / "spiel" / "zauber.lst");
  fs::create_directory(tmp / "spiel" / "zauber.lst");
  tmp.Write("spiel/zauber.lst/notiz", "x");
  tmp.Write("spiel/vardun.toml", "sound = false\n");
  const Snapshot game = Take(tmp / "spiel"), archive = Take(tmp / "alt");
  EXPECT_THROW(GenerateGame(tmp / "spiel", Small(2, true)), std::exception);
  EXPECT_EQ(Take(tmp / "spiel"), game);
  EXPECT_EQ(Take(tmp / "alt"), archive);
}

// Kills `vardun new-game --force` at spread-out moments; after the next
// run's look at the journal the game and its archive are both the old or
// both the new ones.
TEST(ReplaceGame, AKillAtAnyStepLeavesTheOldOrTheNewGame) {
  TempDir tmp;
  GenerateGame(tmp / "alt-spiel" / "spiel", Small(1, false));
  GenerateGame(tmp / "neu-spiel" / "spiel", Small(2, false));
  const Snapshot oldGame = Take(tmp / "alt-spiel" / "spiel");
  const Snapshot oldArchive = Take(tmp / "alt-spiel" / "alt");
  const Snapshot newGame = Take(tmp / "neu-spiel" / "spiel");
  const Snapshot newArchive = Take(tmp / "neu-spiel" / "alt");
  ASSERT_NE(oldGame, newGame);

  // How long one replacement takes, to spread the kills over it.
  fs::copy(tmp / "alt-spiel", tmp / "probe", fs::copy_options::recursive);
  const auto start = std::chrono::steady_clock::now();
  auto r = test::RunVardun(
      "new-game " + (tmp / "probe" / "spiel").string() + " --force --seed 2 --size small", tmp);
  const auto span = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Take(tmp / "probe" / "spiel"), newGame);

  int sawOld = 0, sawNew = 0;
  constexpr int kRuns = 10;
  for (int i = 0; i < kRuns; ++i) {
    const fs::path run = tmp / ("lauf" + std::to_string(i));
    fs::copy(tmp / "alt-spiel", run, fs::copy_options::recursive);
    const std::string dir = (run / "spiel").string();
    pid_t pid = fork();
    if (pid == 0) {
      int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execl(VARDUN_BINARY, VARDUN_BINARY, "new-game", dir.c_str(), "--force", "--seed", "2",
            "--size", "small", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The first run is killed at once, the last one not at all.
    if (i < kRuns - 1) {
      std::this_thread::sleep_for(span * i / (kRuns - 1));
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The next run: the program's start for every second one.
    if (i % 2 == 0) {
      RecoverReplacement(run / "spiel", {run / "alt"});
    } else {
      tmp.Write("ev", "click 4 70\n");
      auto started =
          test::RunVardun("--game-dir " + dir + " --events " + (tmp / "ev").string(), tmp);
      ASSERT_EQ(started.status, 0) << started.err;
    }
    const Snapshot game = Take(run / "spiel"), archive = Take(run / "alt");
    const bool isOld = game == oldGame && archive == oldArchive;
    const bool isNew = game == newGame && archive == newArchive;
    EXPECT_TRUE(isOld || isNew) << "kill " << i << " of " << kRuns;
    sawOld += isOld;
    sawNew += isNew;
    fs::remove_all(run);
  }
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

// Rows planted in the exchange's journal in the game's history database.
void PlantJournal(const fs::path& game, const std::string& sql) {
  auto db = HistoryDatabase::Open(game, true);
  db->Exec(sql.c_str());
}

constexpr const char* kStaging = ".vardun-neu-999999-abcdef";
constexpr const char* kAside = ".vardun-alt-999999-abcdef";

// An exchange cut short after its journal said "forward": the new game's
// `newName` (with `text`) waits in the staging folder, the old game's `oldName`
// is set aside.
void PlantHalfExchange(const fs::path& game, const std::string& oldName, const std::string& newName,
                       const std::string& text) {
  fs::create_directory(game / kStaging);
  fs::create_directory(game / kAside);
  std::ofstream(game / kStaging / newName, std::ios::binary) << text;
  fs::rename(game / oldName, game / kAside / oldName);
  PlantJournal(game, std::string("INSERT INTO replacement VALUES (0, 'forward', '.', '") +
                         kStaging + "', '" + kAside +
                         "'); INSERT INTO replacement_files VALUES (0, '" + newName + "');");
}

// A journal that names directories outside the game (a planted or damaged
// one, or the whole paths of an earlier version's journal file pointing
// elsewhere) is refused: nothing is moved or removed.
TEST(ReplaceGame, AJournalNamingDirectoriesOutsideIsRefused) {
  const std::string rows[] = {
      "(0, 'forward', '../opfer', '.vardun-neu-999999-aaaaaa', '.vardun-alt-999999-aaaaaa')",
      "(0, 'forward', '.', '../opfer', '.vardun-alt-999999-aaaaaa')",
      "(0, 'aside', '.', '.vardun-neu-999999-aaaaaa', '../../opfer')",
      "(0, 'undo', '/', 'tmp', '.vardun-alt-999999-aaaaaa')",
      "(0, 'forward', '.', '.vardun-neu-999999-aaaaaa', 'opfer')",
  };
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    TempDir tmp;
    GenerateGame(tmp / "spiel", Small(1, false));
    fs::create_directories(tmp / "opfer");
    fs::create_directories(tmp / "spiel" / "opfer");
    tmp.Write("opfer/brief.txt", "bleibt");
    tmp.Write("spiel/opfer/brief.txt", "bleibt");
    const Snapshot game = Take(tmp / "spiel");
    PlantJournal(tmp / "spiel", "INSERT INTO replacement VALUES " + row);
    EXPECT_THROW(RecoverReplacement(tmp / "spiel", {tmp / "alt"}), std::runtime_error);
    EXPECT_EQ(tmp.Read("opfer/brief.txt"), "bleibt");
    EXPECT_EQ(Take(tmp / "spiel"), game);
  }
  // The journal file of an earlier version, with whole paths elsewhere: the
  // program does not start on it.
  TempDir tmp;
  GenerateGame(tmp / "spiel", Small(1, false));
  fs::create_directories(tmp / "opfer");
  tmp.Write("opfer/brief.txt", "bleibt");
  const std::string victim = (tmp / "opfer").string();
  tmp.Write("spiel/.vardun-ersatz", "phase vor\ndir\n" + victim + "\n" + victim +
                                        "/.vardun-neu-999999-aaaaaa\n" + victim + "\n");
  tmp.Write("ev", "click 4 70\n");
  const auto r = test::RunVardun(
      "--game-dir " + (tmp / "spiel").string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("außerhalb des Spiels"), std::string::npos) << r.err;
  EXPECT_EQ(tmp.Read("opfer/brief.txt"), "bleibt");
  // A FIFO in its place is not opened to wait on: refused at once.
  fs::remove(tmp / "spiel" / ".vardun-ersatz");
  ASSERT_EQ(::mkfifo((tmp / "spiel" / ".vardun-ersatz").c_str(), 0644), 0);
  EXPECT_THROW(RecoverReplacement(tmp / "spiel", {tmp / "alt"}), std::runtime_error);
}

// The start sweeps the staging and aside directories of dead runs out of
// the game directory and the archive; a running program's, the files of
// the same names, and anything else stay. The same when the caller hands
// over the game directory's names, listed already.
TEST(ReplaceGame, TheStartSweepsOnlyTheExchangeDirectoriesOfDeadRuns) {
  const std::string dead = "99999999", alive = std::to_string(::getpid());
  const struct {
    std::string name;
    bool directory, swept;
  } cases[] = {
      {".vardun-neu-" + dead + "-abcdef", true, true},
      {".vardun-alt-" + dead + "-abcdef", true, true},
      {".vardun-neu-abcdef", true, true},  // from before the process id was in the name
      {".vardun-neu-" + alive + "-abcdef", true, false},
      {".vardun-alt-" + alive + "-abcdef", true, false},
      {".vardun-neu-" + dead + "-datei", false, false},
      {"vardun-neu-" + dead + "-abcdef", true, false},
      {".vardun-neu-x" + dead + "-abcdef", true, false},
      {"zauber.lst", false, false},
  };
  for (const bool listed : {false, true}) {
    TempDir tmp;
    for (const char* where : {"spiel", "alt"}) {
      fs::create_directories(tmp / where);
      for (const auto& c : cases) {
        const fs::path path = tmp / where / c.name;
        if (c.directory) {
          fs::create_directory(path);
          tmp.Write(std::string(where) + "/" + c.name + "/inhalt", "x");
        } else {
          tmp.Write(std::string(where) + "/" + c.name, "x");
        }
      }
    }
    if (listed) {
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(tmp / "spiel"))
        names.push_back(e.path().filename().string());
      EXPECT_FALSE(RecoverReplacement(tmp / "spiel", {tmp / "alt"}, nullptr, &names));
    } else {
      RecoverReplacement(tmp / "spiel", {tmp / "alt"});
    }
    for (const char* where : {"spiel", "alt"})
      for (const auto& c : cases)
        EXPECT_EQ(fs::exists(tmp / where / c.name), !c.swept)
            << where << "/" << c.name << (listed ? ", listed" : "");
  }
}

// A program's start that finishes an exchange reads the turn of the game
// now in place, not what it listed before: here the new game's turn file
// is named in capitals, the old one's in small letters.
TEST(ReplaceGame, TheStartShowsTheTurnOfTheGameItPutInPlace) {
  TempDir tmp;
  const fs::path game = tmp / "spiel";
  GenerateGame(game, Small(1, false));
  PlantHalfExchange(game, "spielzug.dat", "SPIELZUG.DAT", " 7\r\n");
  tmp.Write("ev", "screen\n");
  const auto r =
      test::RunVardun("--game-dir " + game.string() + " --events " + (tmp / "ev").string() +
                          " --screen-out " + (tmp / "s").string(),
                      tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(tmp.Read("s").find(" Spielzug 7 "), std::string::npos) << tmp.Read("s");
  EXPECT_FALSE(fs::exists(game / "spielzug.dat"));
  EXPECT_FALSE(fs::exists(game / kStaging));
  EXPECT_FALSE(fs::exists(game / kAside));
}

// The journal names its directories relative to the game: a copy of a game
// whose exchange was cut short is finished on its own, and the original is
// left as it was.
TEST(ReplaceGame, ACopyOfAHalfReplacedGameIsFinishedOnItsOwn) {
  TempDir tmp;
  const fs::path a = tmp / "a" / "spiel";
  GenerateGame(a, Small(1, false));
  PlantHalfExchange(a, "zauber.lst", "zauber.lst", "neu\r\n");
  const Snapshot original = Take(a);
  fs::copy(tmp / "a", tmp / "b", fs::copy_options::recursive);
  const fs::path b = tmp / "b" / "spiel";
  RecoverReplacement(b, {tmp / "b" / "alt"});
  EXPECT_EQ(tmp.Read("b/spiel/zauber.lst"), "neu\r\n");
  EXPECT_FALSE(fs::exists(b / kStaging));
  EXPECT_FALSE(fs::exists(b / kAside));
  EXPECT_EQ(Take(a), original);
  EXPECT_EQ(tmp.Read(std::string("a/spiel/") + kStaging + "/zauber.lst"), "neu\r\n");
}

}  // namespace
}  // namespace vardun
