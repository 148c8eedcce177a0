// The history against damage: contents, states and command rows changed on
// the disk, a database torn or with a flipped bit, a file the scan cannot
// read, links and FIFOs planted in .verlauf, a command killed before an
// undo, and the history folder of the former format taken over. Whatever
// happens, the history refuses or recovers; it never writes game files from
// a record it cannot vouch for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
#include "platform/history_import.h"
#include "platform/sha256.h"
#include "support/command_writes.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game files (not hidden ones) with their bytes.
Files GameFiles(const fs::path& dir) {
  Files files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.')
      files[e.path().filename().string()] = Slurp(e.path());
  return files;
}

// Written as a command writes them.
void Put(const fs::path& dir, const Files& files) {
  for (const auto& [name, bytes] : files) testing::WriteAsCommand(dir / name, bytes);
}

fs::path DatabaseOf(const fs::path& dir) {
  return dir / kHistoryFolder / kHistoryDatabase;
}

void Sql(const fs::path& dir, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DatabaseOf(dir).c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db) << "\n"
      << sql;
  sqlite3_close(db);
}

std::string Hex(const std::string& bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// A game of a few files and one finished command (the start control, which
// changed bericht.A and made brief.A); `before` and `after` are the game's
// files around it.
struct OneCommand {
  test::TempDir tmp;
  fs::path dir = tmp.path() / "spiel";
  Files before, after;
  OneCommand() {
    fs::create_directory(dir);
    before = {{"spielzug.dat", " 3\r\n"}, {"bericht.A", "alt\r\n"}, {"zug.A", "A\r\n201,1\r\n"}};
    for (int i = 0; i < 12; ++i) before["datei." + std::to_string(i)] = std::to_string(i) + "\r\n";
    Put(dir, before);
    History history(dir);
    const int e = history.Begin(" (9) Startkontrolle ", 3);
    testing::AppendAsCommand(dir / "bericht.A", "neu\r\n");
    testing::WriteAsCommand(dir / "brief.A", "Brief\r\n");
    history.End(e);
    after = GameFiles(dir);
  }
};

// Damage of every kind to what the undo needs: `vardun undo` refuses with
// a message and leaves every game file as it is.
TEST(HistoryDamage, DamagedRecordsAreNeverRestored) {
  const std::string oldBericht = Sha256Hex("alt\r\n");
  const std::string stateBefore = "(SELECT state_before FROM commands WHERE number = 1)";
  const struct {
    const char* what;
    std::string sql;
  } cases[] = {
      {"a flipped byte in a content",
       "UPDATE contents SET bytes = X'" + Hex("alu\r\n") + "' WHERE sha256 = '" + oldBericht + "'"},
      {"a content's size", "UPDATE contents SET size = 4 WHERE sha256 = '" + oldBericht + "'"},
      {"a content gone", "DELETE FROM contents WHERE sha256 = '" + oldBericht + "'"},
      {"a state cut in half",
       "DELETE FROM state_files WHERE state = " + stateBefore + " AND name > 'datei.5'"},
      {"a file renamed in a state",
       "UPDATE state_files SET name = 'bericht.B' WHERE name = 'bericht.A' AND state = " +
           stateBefore},
      {"a state's content swapped",
       "UPDATE state_files SET content = (SELECT content FROM state_files WHERE name = "
       "'datei.1' LIMIT 1) WHERE name = 'datei.2' AND state = " +
           stateBefore},
      {"a state gone", "DELETE FROM states WHERE digest = " + stateBefore},
      {"a command's row changed", "UPDATE commands SET state_before = state_after"},
      {"a command's mark changed", "UPDATE commands SET status = 'running'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OneCommand game;
    Sql(game.dir, c.sql);
    const auto r = test::RunVardun("--game-dir " + game.dir.string() + " undo", game.tmp);
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_NE(r.err.find("beschädigt"), std::string::npos) << r.err;
    EXPECT_EQ(GameFiles(game.dir), game.after);
  }
}

// A recovery refused because a content it needs is gone writes nothing: the
// files stay as the killed command left them.
TEST(HistoryDamage, ARefusedRecoveryWritesNothing) {
  OneCommand game;
  History(game.dir).Begin(" Heere auf Karte aktualisieren ", 3);
  Files half = game.after;
  for (auto& [name, bytes] : half) bytes += "halb\r\n";
  Put(game.dir, half);
  Sql(game.dir, "DELETE FROM contents WHERE sha256 = '" + Sha256Hex("7\r\n") + "'");
  game.tmp.Write("ende", "click 4 70\n");
  const auto r = test::RunVardun(
      "--game-dir " + game.dir.string() + " --events " + (game.tmp / "ende").string(), game.tmp);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("beschädigt"), std::string::npos) << r.err;
  EXPECT_EQ(GameFiles(game.dir), half);
}

// `undo` after a killed command: the killed command is taken back first and
// the undo stops there; the next undo takes back the command before, and
// the next start leaves that be.
TEST(HistoryDamage, UndoAfterAKilledCommandRecoversFirst) {
  OneCommand game;
  History(game.dir).Begin(" (10) Bewegen       ", 3);
  std::ofstream(game.dir / "zug.A", std::ios::app) << "halb\r\n";
  std::ofstream(game.dir / "heere.A") << "halb\r\n";
  const std::string undo = "--game-dir " + game.dir.string() + " undo";
  auto r = test::RunVardun(undo, game.tmp);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("(10) Bewegen       \" wurde unterbrochen"), std::string::npos) << r.err;
  EXPECT_EQ(GameFiles(game.dir), game.after);
  r = test::RunVardun(undo, game.tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("(9) Startkontrolle"), std::string::npos) << r.out;
  EXPECT_EQ(GameFiles(game.dir), game.before);
  game.tmp.Write("ende", "click 4 70\n");
  r = test::RunVardun(
      "--game-dir " + game.dir.string() + " --events " + (game.tmp / "ende").string(), game.tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(GameFiles(game.dir), game.before);
  // In the library the same undo refuses while a command is marked running.
  History(game.dir).Begin("Test", 3);
  EXPECT_THROW(History(game.dir).Undo(1), GameError);
}

// Every byte of the database may be damaged: cut at any length or one bit
// flipped anywhere. The undo then refuses (the files stay) or does what it
// should; it never writes anything else.
TEST(HistoryDamage, ATornOrBitFlippedDatabaseIsNeverTrustedWrongly) {
  OneCommand game;
  // The log folded into the database file, which then holds everything.
  Sql(game.dir, "PRAGMA wal_checkpoint(TRUNCATE)");
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(DatabaseOf(game.dir).string() + suffix);
  const std::string db = Slurp(DatabaseOf(game.dir));
  ASSERT_GT(db.size(), 4096u);
  std::vector<std::string> damaged;
  for (std::size_t cut :
       {std::size_t{0}, std::size_t{100}, db.size() / 2, db.size() - 4096, db.size() - 3})
    damaged.push_back(db.substr(0, cut));
  constexpr int kFlips = 160;
  for (int i = 0; i < kFlips; ++i) {
    std::string flipped = db;
    const std::size_t at = ((static_cast<std::size_t>(i) * db.size()) / kFlips + 37) % db.size();
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (i % 8)));
    damaged.push_back(std::move(flipped));
  }
  int refused = 0, undone = 0;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    Put(game.dir, game.after);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(DatabaseOf(game.dir).string() + suffix);
    std::ofstream(DatabaseOf(game.dir), std::ios::binary | std::ios::trunc) << damaged[i];
    bool done = false;
    try {
      done = History(game.dir).Undo(1);
    } catch (const GameError&) {
    }
    const Files now = GameFiles(game.dir);
    if (done) {
      EXPECT_EQ(now, game.before);
      ++undone;
    } else {
      EXPECT_EQ(now, game.after);
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(undone, 0);
}

// The write-ahead log as a power cut leaves it: its last frames torn or
// flipped. SQLite drops the frames from the first whose checksum fails on,
// so the history loses only records at its end: a command whose end is lost
// counts as running and is taken back, and the files are those of the
// newest command the history still has; none is restored from a wrong
// record.
TEST(HistoryDamage, ATornLogLosesOnlyTheLastRecords) {
  OneCommand game;
  History open(game.dir);  // keeps the log from being folded into the database
  const int e = open.Begin(" (10) Bewegen       ", 3);
  testing::AppendAsCommand(game.dir / "zug.A", "201,2\r\n");
  open.End(e);
  const Files last = GameFiles(game.dir);
  const fs::path saved = game.tmp.path() / "gesichert";
  fs::create_directory(saved);
  for (const char* suffix : {"", "-wal", "-shm"})
    fs::copy_file(DatabaseOf(game.dir).string() + suffix,
                  saved / (std::string(kHistoryDatabase) + suffix));
  const std::string wal = Slurp(saved / (std::string(kHistoryDatabase) + "-wal"));
  ASSERT_GT(wal.size(), 8192u);
  std::vector<std::string> logs = {wal.substr(0, wal.size() - 3), wal.substr(0, wal.size() / 2)};
  for (std::size_t at : {wal.size() - 100, wal.size() - 5000, wal.size() / 2}) {
    std::string flipped = wal;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    logs.push_back(flipped);
  }
  for (std::size_t i = 0; i < logs.size(); ++i) {
    SCOPED_TRACE("log " + std::to_string(i));
    test::TempDir copy;
    const fs::path dir = copy.path() / "spiel";
    fs::create_directories(dir / kHistoryFolder);
    Put(dir, last);
    for (const char* suffix : {"", "-shm"})
      fs::copy_file(saved / (std::string(kHistoryDatabase) + suffix),
                    DatabaseOf(dir).string() + suffix);
    std::ofstream(DatabaseOf(dir).string() + "-wal", std::ios::binary) << logs[i];
    try {
      History(dir).Recover();
    } catch (const GameError&) {
      EXPECT_EQ(GameFiles(dir), last);
      continue;
    }
    std::set<std::string> ran;
    for (const auto& e : History(dir).Ran()) ran.insert(e.label);
    const Files& expected = ran.count(" (10) Bewegen       ")   ? last
                            : ran.count(" (9) Startkontrolle ") ? game.after
                                                                : game.before;
    EXPECT_EQ(GameFiles(dir), expected);
  }
}

// Every input or output call of a command's record can fail, the
// database's own included (they go through the program's file calls): for
// each N the N-th call fails (EIO once, or a disk that stays full), then the
// next start recovers. The command then counts as finished exactly when its
// change is in the files; the history stays readable and whole. A sample of
// N here; VARDUN_HISTORY_FAULTS_ALL=1 tries every N.
TEST(HistoryDamage, EveryFailedCallOfACommandsRecordLeavesTheGameWhole) {
  // The database's own writes and syncs are among them.
  for (const auto call : {FaultyFileSystem::Call::kWrite, FaultyFileSystem::Call::kSync}) {
    OneCommand game;
    FaultyFileSystem faulty;
    UseProgramFileSystem(&faulty);
    faulty.Fail(call, std::string(kHistoryDatabase) + "-wal", ENOSPC);
    try {
      History(game.dir).Begin(" (10) Bewegen       ", 3);
      ADD_FAILURE() << "the log's write or sync did not fail";
    } catch (const GameError& e) {
      EXPECT_NE(std::string(e.what()).find("voll"), std::string::npos) << e.what();
    }
    UseProgramFileSystem(nullptr);
  }
  const bool all = std::getenv("VARDUN_HISTORY_FAULTS_ALL") != nullptr;
  int failures = 0;
  for (const bool full : {false, true}) {
    for (long n = 1;; n += all ? 1 : full ? 7 : 3) {
      SCOPED_TRACE((full ? "full disk from call " : "EIO at call ") + std::to_string(n));
      OneCommand game;
      Files changed = game.after;
      changed["zug.A"] += "201,2\r\n";
      FaultyFileSystem faulty;
      UseProgramFileSystem(&faulty);
      faulty.FailNth(n, full ? ENOSPC : EIO, full);
      try {
        History history(game.dir);
        const int e = history.Begin(" (10) Bewegen       ", 3);
        Put(game.dir, changed);
        history.End(e);
      } catch (const GameError&) {
      }
      UseProgramFileSystem(nullptr);
      const bool failed = faulty.Failed();
      try {
        History(game.dir).Recover();
      } catch (const GameError& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      const std::vector<History::Entry> ran = History(game.dir).Ran();
      const bool finished = !ran.empty() && ran.front().label == " (10) Bewegen       ";
      EXPECT_EQ(GameFiles(game.dir), finished ? changed : game.after);
      EXPECT_TRUE(History(game.dir).Undo(1));
      EXPECT_EQ(GameFiles(game.dir), finished ? game.after : game.before);
      if (!failed) break;
      ++failures;
    }
  }
  EXPECT_GT(failures, 15);
}

// A game file the scan cannot open or read fails the scan: the command does
// not begin, and no state records the file as missing.
TEST(HistoryDamage, AFileTheScanCannotReadFailsIt) {
  for (const int error : {EIO, EACCES, EMFILE}) {
    for (const auto call : {FaultyFileSystem::Call::kOpen, FaultyFileSystem::Call::kRead}) {
      SCOPED_TRACE(std::strerror(error));
      OneCommand game;
      std::ofstream(game.dir / "heere.A") << "Heer\r\n";
      FaultyFileSystem faulty;
      faulty.Fail(call, "heere.A", error);
      History history(game.dir, &faulty);
      EXPECT_THROW(history.Begin(" Heere auf Karte aktualisieren ", 3), GameError);
      EXPECT_FALSE(History(game.dir).Interrupted());
      EXPECT_EQ(History(game.dir).Ran().size(), 1u);
      EXPECT_TRUE(fs::exists(game.dir / "heere.A"));
    }
  }
}

// Links and FIFOs planted in the history folder are neither followed nor
// opened to wait on: the history refuses (or, for its clock, trusts no
// stamp) and what a link points to stays as it is.
TEST(HistoryDamage, PlantedLinksAndFifosInTheFolder) {
  const struct {
    const char* name;
    bool fifo;
    bool refused;
  } cases[] = {
      {"verlauf.db", false, true},
      {"verlauf.db-wal", false, true},
      {"verlauf.db-shm", false, true},
      {"verlauf.db", true, true},
      {"verlauf.db-journal", true, true},
      {"journal", true, true},
      {"uhr", true, false},
      {"uhr", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.fifo ? " FIFO" : " link"));
    test::TempDir tmp;
    const fs::path dir = tmp.path() / "spiel";
    fs::create_directories(dir / kHistoryFolder);
    std::ofstream(dir / "bericht.A") << "alt\r\n";
    tmp.Write("draussen", "draußen");
    const fs::path planted = dir / kHistoryFolder / c.name;
    if (c.fifo)
      ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
    else
      fs::create_symlink(tmp.path() / "draussen", planted);
    bool refused = false;
    try {
      History history(dir);
      history.End(history.Begin("Test", 3));
    } catch (const GameError&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(tmp.Read("draussen"), "draußen");
  }
  // The folder itself a link.
  test::TempDir tmp;
  fs::create_directories(tmp.path() / "spiel");
  fs::create_directories(tmp.path() / "woanders");
  fs::create_directory_symlink(tmp.path() / "woanders", tmp.path() / "spiel" / kHistoryFolder);
  EXPECT_THROW(History(tmp.path() / "spiel").Current(), GameError);
  EXPECT_TRUE(fs::is_empty(tmp.path() / "woanders"));
}

// The history folder as earlier versions of the program wrote it: a journal
// of lines, a file per state, contents in a pack with an index or in single
// files under their former names.
struct FormerHistory {
  test::TempDir tmp;
  fs::path dir = tmp.path() / "spiel";
  fs::path folder = dir / kHistoryFolder;
  std::string v0 = "Bericht 0\r\n", v1 = "Bericht 0\r\nBericht 1\r\n", z = "A\r\n201,1\r\n",
              turn = " 3\r\n";
  FormerHistory() {
    fs::create_directories(folder / "daten");
    // The files as the killed second command left them.
    Put(dir,
        {{"spielzug.dat", turn}, {"bericht.A", v1 + "halb"}, {"zug.A", z}, {"heere.A", "neu\r\n"}});
    std::string pack, index;
    for (const std::string* c : {&v0, &z, &turn}) {
      const std::string name = FormerContentName(*c);
      pack += name + "\n";
      index += name + "\tpaket-1\t" + std::to_string(pack.size()) + "\n";
      pack += *c;
    }
    std::ofstream(folder / "daten" / "paket-1", std::ios::binary) << pack;
    std::ofstream(folder / "daten" / "verzeichnis", std::ios::binary) << index << "kaputt\tpa";
    std::ofstream(folder / "daten" / FormerContentName(v1), std::ios::binary) << v1;
    auto state = [&](const char* name, const std::string& bericht) {
      std::ofstream(folder / name, std::ios::binary)
          << FormerContentName(bericht) << "\tbericht.A\n"
          << FormerContentName(turn) << "\tspielzug.dat\n"
          << FormerContentName(z) << "\tzug.A\n";
    };
    state("vor-1", v0);
    state("nach-1", v1);
    state("vor-2", v1);
    std::ofstream(folder / "journal", std::ios::binary)
        << "1\tlaeuft\t24.12.2026 18:30:05\t3\t (9) Startkontrolle \n"
        << "1\tfertig\n"
        << "2\tlaeuft\t24.12.2026 18:31:00\t3\t (10) Bewegen       \n"
        << "3\tlae";  // torn: the third command never began
  }
  test::RunResult Start() {
    tmp.Write("ende", "click 4 70\n");
    return test::RunVardun("--game-dir " + dir.string() + " --events " + (tmp / "ende").string(),
                           tmp);
  }
};

// Taken over whole at the first start: the killed command is taken back,
// the finished one is listed and can be undone, the former files are gone.
TEST(HistoryDamage, AFormerHistoryIsTakenOverAtTheFirstStart) {
  FormerHistory former;
  auto r = former.Start();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("(10) Bewegen       \" wurde unterbrochen"), std::string::npos) << r.err;
  EXPECT_EQ(GameFiles(former.dir),
            (Files{{"spielzug.dat", former.turn}, {"bericht.A", former.v1}, {"zug.A", former.z}}));
  for (const char* gone : {"journal", "vor-1", "nach-1", "vor-2", "daten"})
    EXPECT_FALSE(fs::exists(former.folder / gone)) << gone;
  r = test::RunVardun("--game-dir " + former.dir.string() + " history", former.tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("24.12.2026 18:30:05  Zug 3   (9) Startkontrolle"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("bericht.A (+11 Bytes)"), std::string::npos) << r.out;
  r = test::RunVardun("--game-dir " + former.dir.string() + " undo", former.tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Slurp(former.dir / "bericht.A"), former.v0);
}

// A former history that is not whole is refused with a message that says
// how to keep it: the game files and the former files stay as they are.
TEST(HistoryDamage, AFormerHistoryNotWholeIsRefused) {
  const struct {
    const char* what;
    void (*damage)(FormerHistory&);
  } cases[] = {
      {"a flipped byte in the pack",
       [](FormerHistory& f) {
         std::string pack = Slurp(f.folder / "daten" / "paket-1");
         pack[pack.find("Bericht 0")] = 'b';
         std::ofstream(f.folder / "daten" / "paket-1", std::ios::binary) << pack;
       }},
      {"a state cut in the middle of a line",
       [](FormerHistory& f) {
         const std::string state = Slurp(f.folder / "vor-1");
         std::ofstream(f.folder / "vor-1", std::ios::binary) << state.substr(0, state.size() / 2);
       }},
      {"a state missing", [](FormerHistory& f) { fs::remove(f.folder / "nach-1"); }},
      {"two journal lines run together",
       [](FormerHistory& f) {
         std::ofstream(f.folder / "journal", std::ios::binary)
             << "1\tlaeuft\t24.12.2026 18:30:05\t3\t (9) Startkontrolle \n1\tfert"
             << "2\tlaeuft\t24.12.2026 18:31:00\t3\t (10) Bewegen       \n";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormerHistory former;
    c.damage(former);
    const Files files = GameFiles(former.dir);
    const std::string journal = Slurp(former.folder / "journal");
    const auto r = former.Start();
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("mv .verlauf .verlauf-alt"), std::string::npos) << r.err;
    EXPECT_EQ(GameFiles(former.dir), files);
    EXPECT_EQ(Slurp(former.folder / "journal"), journal);
  }
}

}  // namespace
}  // namespace vardun
