#include "platform/history.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "platform/command_files.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history_stamps.h"
#include "platform/record_file.h"
#include "platform/run_external.h"
#include "platform/sha256.h"
#include "platform/text_file.h"
#include "support/command_writes.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "support/temp_game_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using testing::TempGameDir;

// Rewrites a file in place (same inode), as an editor saving over it may.
void RewriteInPlace(const std::filesystem::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  ::close(fd);
}

// An edit that hides itself from a stamp: the same size, written in place,
// and the file's former access and modification times put back.
void RewriteKeepingTimes(const std::filesystem::path& path, const std::string& text) {
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  RewriteInPlace(path, text);
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Longer than a tick of the file system's clock: a file changed before is
// settled for the next scan.
void WaitPastTheTick() {
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

// One query's rows of the game's history database, each as its columns'
// texts joined by '|', as the sqlite3 shell shows them.
std::vector<std::string> Rows(const std::filesystem::path& game, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  const auto path = game / kHistoryFolder / kHistoryDatabase;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    ADD_FAILURE() << sqlite3_errmsg(db);
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      const unsigned char* t = sqlite3_column_text(st, i);
      row += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

ContentKey Key(const std::string& bytes) {
  return {Sha256Hex(bytes), bytes.size()};
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteGame(const TempGameDir& t) {
  t.WriteBytes("land.dat", std::vector<uint8_t>(36 * 100, 7));
  t.WriteText("bericht.A", "alt\r\n");
  t.WriteText("zug.A", "A\r\n201,1,2\r\n");
}

// A command that fails is taken back: changed files get their old bytes,
// new files go, removed ones come back. One that changes nothing leaves no
// state behind.
TEST(History, AFailedCommandIsTakenBack) {
  TempGameDir t;
  WriteGame(t);
  History history(t.dir().root());
  const FileState before = history.Current();

  const int entry = history.Begin("Test", 3);
  t.WriteText("bericht.A", "alt\r\nneu\r\n");
  t.WriteText("brief.A", "neu\r\n");
  std::filesystem::remove(t.Path("zug.A"));
  history.Abandon(entry);
  EXPECT_EQ(history.Current(), before);
  EXPECT_EQ(t.ReadText("zug.A"), "A\r\n201,1,2\r\n");
  EXPECT_FALSE(t.Has("brief.A"));

  // A command that changed nothing ran all the same, but has nothing to
  // take back.
  const int quiet = history.Begin("Ansehen", 3);
  history.End(quiet);
  EXPECT_EQ(history.Ran().front().number, quiet);
  EXPECT_TRUE(history.Finished().empty());
  EXPECT_FALSE(history.Recover());
}

// A program killed at any moment of a command: the next start finds the
// command marked running and puts every file back as it was before it.
TEST(History, AKillAtAnyMomentIsTakenBackAtTheNextStart) {
  int recovered = 0;
  constexpr int kRuns = 8;
  for (int run = 0; run < kRuns; ++run) {
    TempGameDir t;
    WriteGame(t);
    const FileState before = History(t.dir().root()).Current();
    // The child says when the command is marked running, so that a slow
    // start on a busy machine does not shift every kill before it.
    int begun[2];
    ASSERT_EQ(::pipe(begun), 0);
    pid_t pid = fork();
    if (pid == 0) {
      ::close(begun[0]);
      History history(t.dir().root());
      history.Begin("Heere auf Karte aktualisieren", 3);
      if (::write(begun[1], "b", 1) != 1) _exit(4);
      ::close(begun[1]);
      const GameDir dir(t.dir().root());
      for (int round = 0;; ++round) {
        CommandFiles command(dir);
        RecordFile land(dir, "land.dat", 36);
        for (int r = 1; r <= 100; ++r)
          if (!land.Write(r, ByteRecord(std::vector<uint8_t>(36, static_cast<uint8_t>(round)))))
            _exit(3);
        AppendTextLines(dir, "bericht.A", {"Zeile"});
        WriteTextFile(dir, "zug.A", {"A", std::to_string(round)});
        command.Commit();
      }
    }
    ::close(begun[1]);
    // The first run is killed at once (before the command may have begun),
    // the others at spread-out moments after it began.
    if (run > 0) {
      char b = 0;
      ASSERT_EQ(::read(begun[0], &b, 1), 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(7 * (run - 1)));
    }
    ::close(begun[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    History next(t.dir().root());
    // Killed before the command was marked running, nothing had changed.
    if (const auto label = next.Recover()) {
      EXPECT_EQ(*label, "Heere auf Karte aktualisieren");
      ++recovered;
    }
    EXPECT_EQ(next.Current(), before) << "run " << run;
    EXPECT_FALSE(next.Recover());  // done once
  }
  EXPECT_GE(recovered, kRuns - 1);
}

// A kill after the command's files were all synced and renamed into place,
// before the history recorded the state after (the child ends right after
// the commit): the command is still marked running, and the next start puts
// the records, the appended lines and the replaced and new text files back.
TEST(History, AKillBetweenTheRenamesAndTheRecordAfterIsTakenBack) {
  TempGameDir t;
  WriteGame(t);
  const FileState before = History(t.dir().root()).Current();
  const pid_t pid = fork();
  if (pid == 0) {
    History history(t.dir().root());
    history.Begin("Steuern", 3);
    const GameDir dir(t.dir().root());
    CommandFiles command(dir);
    RecordFile land(dir, "land.dat", 36);
    if (!land.Write(7, ByteRecord(std::vector<uint8_t>(36, 9)))) _exit(3);
    AppendTextLines(dir, "bericht.A", {"Zeile"});
    WriteTextFile(dir, "zug.A", {"A", "neu"});
    WriteTextFile(dir, "brief.A", {"neu"});
    command.Commit();
    _exit(0);  // as killed: no End
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(t.Has("brief.A"));  // the command's files did reach the disk
  History next(t.dir().root());
  EXPECT_EQ(next.Recover(), std::optional<std::string>("Steuern"));
  EXPECT_EQ(next.Current(), before);
  EXPECT_FALSE(t.Has("brief.A"));
  EXPECT_EQ(t.ReadText("zug.A"), "A\r\n201,1,2\r\n");
}

// A program that ends leaves a small log as it is: the next program, a kill
// in it, and a copy of the folder without the log's shared index all see
// every record. The log grows to its bound and no further, and one that
// passes it is folded into the database at the close.
TEST(History, ASmallLogIsKeptAtTheCloseAndALargeOneFoldedIn) {
  TempGameDir t;
  WriteGame(t);
  const std::filesystem::path folder = t.dir().root() / kHistoryFolder;
  const std::filesystem::path log = folder / (std::string(kHistoryDatabase) + "-wal");
  auto logSize = [&] { return std::filesystem::file_size(log); };
  {
    History history(t.dir().root());
    history.End(history.Begin("erster", 3));
  }
  ASSERT_GT(logSize(), 0u);
  const FileState before = History(t.dir().root()).Current();

  const pid_t pid = fork();
  if (pid == 0) {
    History history(t.dir().root());
    history.Begin("zweiter", 3);
    std::ofstream(t.Path("zug.A"), std::ios::app) << "halb\r\n";
    _exit(0);  // as killed: no End, the connection not closed
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  {
    History next(t.dir().root());
    EXPECT_EQ(next.Recover(), std::optional<std::string>("zweiter"));
    EXPECT_EQ(next.Current(), before);
    ASSERT_FALSE(next.Ran().empty());
    EXPECT_EQ(next.Ran().front().label, "erster");
  }

  // The three files of the folder copied, the shared index left behind.
  TempGameDir copy;
  WriteGame(copy);
  std::filesystem::create_directory(copy.dir().root() / kHistoryFolder);
  for (const char* suffix : {"", "-wal"})
    std::filesystem::copy_file(
        folder / (std::string(kHistoryDatabase) + suffix),
        copy.dir().root() / kHistoryFolder / (std::string(kHistoryDatabase) + suffix));
  EXPECT_EQ(Rows(copy.dir().root(), "SELECT label, status FROM commands ORDER BY number"),
            (std::vector<std::string>{"erster|finished", "zweiter|taken_back"}));

  uint64_t largest = 0;
  bool folded = false;
  for (int run = 0; run < 60 && !folded; ++run) {
    {
      History history(t.dir().root());
      history.End(history.Begin("leer", 3));
    }
    const uint64_t size = logSize();
    largest = std::max(largest, size);
    folded = size == 0;
  }
  EXPECT_TRUE(folded);
  EXPECT_LT(largest, kFoldLogAbove + (64u << 10));

  // A command that stores more than the bound: folded at once.
  {
    History history(t.dir().root());
    const int e = history.Begin("gross", 3);
    std::string big;
    for (int i = 0; big.size() < kFoldLogAbove + (100u << 10); ++i)
      big += std::to_string(i * 7919) + " Zeile eines grossen Berichts\r\n";
    testing::WriteAsCommand(t.Path("bericht.A"), big);
    history.End(e);
  }
  EXPECT_EQ(logSize(), 0u);
  EXPECT_EQ(Rows(t.dir().root(), "SELECT label FROM commands ORDER BY number DESC LIMIT 1"),
            std::vector<std::string>{"gross"});
}

// The stamps are checked against the stored contents through the contents'
// (sha256, size) index, never their pages; a history made before the index
// gets it at its next open and goes on as before.
TEST(History, TheStampsAreCheckedThroughTheContentsIndex) {
  TempGameDir t;
  WriteGame(t);
  const auto path = t.dir().root() / kHistoryFolder / kHistoryDatabase;
  {
    History history(t.dir().root());
    history.End(history.Begin("erster", 3));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "DROP INDEX contents_by_key", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  {
    History history(t.dir().root());
    t.WriteText("zug.A", "A\r\n201,1,3\r\n");
    history.End(history.Begin("zweiter", 3));
    EXPECT_EQ(history.Ran().size(), 2u);
  }
  EXPECT_EQ(Rows(t.dir().root(), "SELECT name FROM sqlite_schema WHERE name = 'contents_by_key'"),
            std::vector<std::string>{"contents_by_key"});
  bool covered = false;
  for (const std::string& step :
       Rows(t.dir().root(),
            "EXPLAIN QUERY PLAN SELECT s.name, s.size, s.mtime_ns, s.ctime_ns, s.inode, s.device, "
            "s.content FROM file_stamps s JOIN contents c ON c.sha256 = s.content AND c.size = "
            "s.size"))
    covered = covered || step.find("COVERING INDEX contents_by_key") != std::string::npos;
  EXPECT_TRUE(covered);
}

// The start of a program after a killed one: the message on standard error
// (headless), the game as before the command, then the menu as usual.
TEST(History, TheNextProgramSaysSoAndRestores) {
  test::TempDir tmp;
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  GenerateGame(tmp.path() / "spiel", opt);
  const auto dir = tmp.path() / "spiel";
  History history(dir);
  const FileState before = history.Current();
  history.Begin("(9) Startkontrolle", 1);
  std::ofstream(dir / "bericht.A", std::ios::app) << "halb\r\n";
  tmp.Write("ev", "click 4 70\n");
  auto r =
      test::RunVardun("--game-dir " + dir.string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Der Befehl \"(9) Startkontrolle\" wurde unterbrochen; das Spiel steht "
                       "wieder wie vor dem Befehl."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(History(dir).Current(), before);
}

// Undo puts the files back before the last (or N-th last) command, and is a
// command of its own, so that it can be undone; history lists what ran.
TEST(History, UndoAndTheUndoOfTheUndo) {
  test::TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  std::ofstream(dir / "bericht.A") << "0\r\n";
  History history(dir);
  const FileState s0 = history.Current();
  int e = history.Begin("(9) Startkontrolle", 3);
  testing::AppendAsCommand(dir / "bericht.A", "1\r\n");
  history.End(e);
  const FileState s1 = history.Current();
  e = history.Begin("(10) Bewegung", 3);
  testing::WriteAsCommand(dir / "brief.A", "neu\r\n");
  history.End(e);
  const FileState s2 = history.Current();

  auto list = test::RunVardun("--game-dir " + dir.string() + " history", tmp);
  EXPECT_EQ(list.status, 0) << list.err;
  const auto bewegung = list.out.find("Zug 3  (10) Bewegung");
  const auto start = list.out.find("Zug 3  (9) Startkontrolle");
  EXPECT_NE(bewegung, std::string::npos) << list.out;
  EXPECT_LT(bewegung, start) << list.out;  // newest first
  EXPECT_NE(list.out.find("brief.A (neu, 5 Bytes)"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("bericht.A (+3 Bytes)"), std::string::npos) << list.out;

  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " undo", tmp).status, 0);
  EXPECT_EQ(History(dir).Current(), s1);
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " undo", tmp).status, 0);
  EXPECT_EQ(History(dir).Current(), s2);
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " undo 4", tmp).status, 0);
  EXPECT_EQ(History(dir).Current(), s0);
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " undo 99", tmp).status, 1);

  // Not while another program has the game open.
  std::string refusal;
  auto lock = GameLock::Take(dir, refusal);
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " undo", tmp).status, 2);
  EXPECT_EQ(History(dir).Current(), s0);
}

// The history keeps the commands of the last turns only, and the contents
// only those need.
TEST(History, OlderTurnsAreForgotten) {
  test::TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "bericht.A") << "Zug 0\r\n";
  std::ofstream(dir / "bericht.B") << "B 0\r\n";
  History history(dir);
  for (int turn = 1; turn <= 4; ++turn) {
    const int e = history.Begin(" (10) Bewegen       ", turn);
    testing::WriteAsCommand(dir / "bericht.A", "Zug " + std::to_string(turn) + "\r\n");
    if (turn == 1) testing::WriteAsCommand(dir / "bericht.B", "B 1\r\n");
    history.End(e);
    history.Prune(turn, 2);
  }
  const auto left = history.Finished();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].turn, 4);
  EXPECT_EQ(left[1].turn, 3);
  std::set<std::string> stored;
  for (const std::string& row : Rows(dir, "SELECT sha256 FROM contents")) stored.insert(row);
  const std::set<std::string> want = {Key("B 1\r\n").sha256, Key("Zug 2\r\n").sha256,
                                      Key("Zug 3\r\n").sha256, Key("Zug 4\r\n").sha256};
  EXPECT_EQ(stored, want);
  EXPECT_EQ(Rows(dir, "SELECT count(*) FROM states"), std::vector<std::string>{"3"});
  EXPECT_TRUE(History(dir).Undo(2));  // back before turn 3's command: Zug 2, B 1
  EXPECT_EQ(Slurp(dir / "bericht.A"), "Zug 2\r\n");
  EXPECT_EQ(Slurp(dir / "bericht.B"), "B 1\r\n");
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " history", tmp).status, 0);
}

// A turn number typed wrong (30 for 3 at the new turn) makes no command
// old: kept are the commands of the turns the history last saw, and always
// the newest one, whatever the turn number says.
TEST(History, AMistypedTurnNumberForgetsNothingRecent) {
  test::TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  History history(dir);
  auto run = [&](const char* label, int turn, int prune) {
    const int e = history.Begin(label, turn);
    testing::AppendAsCommand(dir / "bericht.A", std::string(label) + "\r\n");
    history.End(e);
    history.Prune(prune, 2);
  };
  run(" (10) Bewegen       ", 1, 1);
  run(" (1) Spielzug ", 1, 2);
  run(" (10) Bewegen       ", 2, 2);
  run(" (1) Spielzug ", 2, 30);  // 30 typed for 3
  std::vector<int> turns;
  for (const auto& e : history.Finished()) turns.push_back(e.turn);
  EXPECT_EQ(turns, (std::vector<int>{2, 2, 1, 1}));
  // Corrected to 3 from the turn 30: the commands of turn 30 and of the
  // turn before it (2) stay.
  run(" (1) Spielzug ", 30, 3);
  turns.clear();
  for (const auto& e : history.Finished()) turns.push_back(e.turn);
  EXPECT_EQ(turns, (std::vector<int>{30, 2, 2}));
  // A newest command of an old turn is kept as well.
  run(" (9) Startkontrolle ", 1, 50);
  EXPECT_EQ(history.Finished().front().turn, 1);
}

// The history is a database a person can read with the sqlite3 shell: the
// commands with turn, label, times and mark, the contents under their
// SHA-256 with their size, the states by file name.
TEST(History, TheTablesAPersonReads) {
  test::TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "bericht.A") << "alt\r\n";
  {
    History history(dir);
    const int e = history.Begin(" (9) Startkontrolle ", 3);
    testing::AppendAsCommand(dir / "bericht.A", "neu\r\n");
    history.End(e);
    history.Begin(" Schatz edit. ", 3);  // left running
  }
  EXPECT_EQ(Rows(dir, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(Rows(dir, "SELECT number, turn, label, status, ended IS NOT NULL FROM commands"),
            (std::vector<std::string>{"1|3| (9) Startkontrolle |finished|1",
                                      "2|3| Schatz edit. |running|0"}));
  const std::string after = Sha256Hex("alt\r\nneu\r\n");
  EXPECT_EQ(Rows(dir, "SELECT size FROM contents WHERE sha256 = '" + after + "'"),
            std::vector<std::string>{"10"});
  EXPECT_EQ(Rows(dir,
                 "SELECT f.name, f.content FROM commands c JOIN state_files f ON f.state = "
                 "c.state_after WHERE c.number = 1"),
            std::vector<std::string>{"bericht.A|" + after});
  // The shell reads it too, while the history is closed.
  const std::string shell = "sqlite3 " + (dir / kHistoryFolder / kHistoryDatabase).string() +
                            " 'SELECT label FROM commands WHERE number = 1' > " +
                            (tmp / "out").string() + " 2>&1";
  if (std::system("command -v sqlite3 >/dev/null") == 0) {
    EXPECT_EQ(std::system(shell.c_str()), 0);
    EXPECT_EQ(tmp.Read("out"), " (9) Startkontrolle \n");
  }
}

// A file changed in the clock tick of the scan that read it may change
// again in that tick and keep its size, times and inode: that read vouches
// for nothing later, and the file is read again.
TEST(History, AFileRewrittenWithinTheTickOfAScanIsReadAgain) {
  TempGameDir t;
  WriteGame(t);
  History history(t.dir().root());
  const std::string p = "A\r\n201,1,2\r\n", q = "A\r\n201,9,9\r\n";
  history.Current();
  RewriteInPlace(t.Path("zug.A"), q);
  history.Current();  // both contents stored: the scans below write nothing
  for (int round = 0; round < 5; ++round) {
    RewriteInPlace(t.Path("zug.A"), p);
    EXPECT_EQ(history.Current().at("zug.A"), Key(p)) << "round " << round;
    RewriteInPlace(t.Path("zug.A"), q);
    WaitPastTheTick();
    EXPECT_EQ(history.Current().at("zug.A"), Key(q)) << "round " << round;
  }
  // The same within a command.
  const int entry = history.Begin("Test", 3);
  t.WriteText("zug.A", p);
  WaitPastTheTick();
  history.End(entry);
  ASSERT_FALSE(history.Finished().empty());
  EXPECT_EQ(history.Finished().front().after.at("zug.A"), Key(p));
}

// The rule behind it: only a file whose times are both older than the
// moment the scan began is taken from the stamps, and only such a file gets
// one. A file with its modification time ahead (a clock that differs, a file
// touched into the future) is read at every scan; a stamp whose content the
// history no longer holds, or holds with another size, vouches for nothing.
TEST(History, OnlyAFileSettledBeforeTheScanIsTakenFromItsStamp) {
  TempGameDir t;
  t.WriteText("bericht.A", "alt\r\n");
  t.WriteText("zug.A", "neu\r\n");
  timespec ahead[2];
  ::clock_gettime(CLOCK_REALTIME, &ahead[0]);
  ahead[0].tv_sec += 3600;
  ahead[1] = ahead[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, t.Path("zug.A").c_str(), ahead, 0), 0);
  WaitPastTheTick();
  const auto dir = t.dir().root();
  const FileState truth = History(dir).Current();
  EXPECT_EQ(Rows(dir, "SELECT name, content FROM file_stamps"),
            std::vector<std::string>{"bericht.A|" + truth.at("bericht.A").sha256});
  auto forge = [&](const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / kHistoryFolder / kHistoryDatabase).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  // A stamp that vouches for zug.A as it is now, with bericht.A's content.
  struct stat st {};
  ASSERT_EQ(::stat(t.Path("zug.A").c_str(), &st), 0);
  const FileStamp s = StampOf(st);
  forge("INSERT INTO file_stamps VALUES ('zug.A', " + std::to_string(s.size) + ", " +
        std::to_string(s.mtime.Nanoseconds()) + ", " + std::to_string(s.ctime.Nanoseconds()) +
        ", " + std::to_string(s.inode) + ", " + std::to_string(s.device) + ", '" +
        truth.at("bericht.A").sha256 + "')");
  EXPECT_EQ(History(dir).Current().at("zug.A"), truth.at("zug.A"));
  // bericht.A's stamp naming a content that is gone: read and stored again.
  forge("DELETE FROM contents WHERE sha256 = '" + truth.at("bericht.A").sha256 + "'");
  EXPECT_EQ(History(dir).Current().at("bericht.A"), truth.at("bericht.A"));
  EXPECT_EQ(
      Rows(dir, "SELECT size FROM contents WHERE sha256 = '" + truth.at("bericht.A").sha256 + "'"),
      std::vector<std::string>{"5"});
}

// The game master edits an order file between two commands (in another
// terminal): the next command's state before has the edit, even when the
// size stayed and the old modification time was put back; taking that
// command back keeps the edit.
TEST(History, AnOutsideEditBetweenCommandsIsSeen) {
  TempGameDir t;
  WriteGame(t);
  WaitPastTheTick();
  {
    History history(t.dir().root());
    history.End(history.Begin("Test", 3));
  }
  RewriteKeepingTimes(t.Path("zug.A"), "A\r\n201,7,7\r\n");
  WaitPastTheTick();
  History next(t.dir().root());
  const int entry = next.Begin("Test", 3);
  t.WriteText("zug.A", "A\r\n");
  next.Abandon(entry);
  EXPECT_EQ(t.ReadText("zug.A"), "A\r\n201,7,7\r\n");
}

// One history kept for a whole run, as the program keeps it: the stamps it
// holds in memory vouch for a file only while the file keeps them, so an edit
// between two commands (size kept, old modification time put back) is in
// the next command's state before, and undoing that command brings the edit
// back, not the version the history last wrote.
TEST(History, OneHistoryForTheRunSeesAnOutsideEditBetweenCommands) {
  TempGameDir t;
  WriteGame(t);
  History history(t.dir().root());
  history.End(history.Begin("Test", 3));
  WaitPastTheTick();
  history.End(history.Begin("Test", 3));  // zug.A settled: taken from its stamp now
  const std::string edit = "A\r\n201,7,7\r\n";
  RewriteKeepingTimes(t.Path("zug.A"), edit);
  WaitPastTheTick();
  const int entry = history.Begin("Schreibt", 3);
  t.WriteText("zug.A", "A\r\n");
  t.WriteText("bericht.A", "neu\r\n");
  history.End(entry);
  ASSERT_FALSE(history.Finished().empty());
  EXPECT_EQ(history.Finished().front().before.at("zug.A"), Key(edit));
  ASSERT_TRUE(history.Undo(1));
  EXPECT_EQ(t.ReadText("zug.A"), edit);
  EXPECT_EQ(t.ReadText("bericht.A"), "alt\r\n");
}

// An outside program run inside a command (an editor: the command's files
// are flushed before it) writes a settled file in place and puts its time
// back; the command's state after has what it wrote.
TEST(History, AnOutsideProgramInsideACommandIsRecorded) {
  TempGameDir t;
  WriteGame(t);
  History history(t.dir().root());
  WaitPastTheTick();
  history.End(history.Begin("Test", 3));
  const int entry = history.Begin("Editieren", 3);
  const std::string edit = "A\r\n201,5,5\r\n";
  {
    CommandFiles files(t.dir());
    AppendTextLines(t.dir(), "bericht.A", {"vom Befehl"});
    FlushGameFiles(t.dir());
    RewriteKeepingTimes(t.Path("zug.A"), edit);
    files.Commit();
  }
  history.End(entry);
  const std::vector<History::Entry> finished = history.Finished();
  ASSERT_FALSE(finished.empty());
  const History::Entry& e = finished.front();
  EXPECT_EQ(e.after.at("zug.A"), Key(edit));
  EXPECT_EQ(e.after.at("bericht.A"), Key("alt\r\nvom Befehl\r\n"));
  EXPECT_EQ(e.before.at("zug.A"), Key("A\r\n201,1,2\r\n"));
}

// What a command writes through the storage layer is what its end records,
// without a listing of the folder: a record written in place, lines
// appended, a file replaced by a new version, one removed, a new one, one
// renamed away. The state after is the one a full scan finds.
TEST(History, ACommandsEndRecordsWhatItWroteWithoutListingTheFolder) {
  using Call = FaultyFileSystem::Call;
  const struct {
    const char* what;
    std::function<void(const GameDir&)> write;
    std::set<std::string> changed;
  } cases[] = {
      {"a record written in place",
       [](const GameDir& dir) {
         RecordFile land(dir, "land.dat", 36);
         ASSERT_TRUE(land.Write(3, ByteRecord(std::vector<uint8_t>(36, 1))));
       },
       {"land.dat"}},
      {"lines appended",
       [](const GameDir& dir) { AppendTextLines(dir, "bericht.A", {"neu"}); },
       {"bericht.A"}},
      {"a new version renamed over the file",
       [](const GameDir& dir) {
         WriteTextFile(dir, "zug.A", {"A", "201,3,3"});
       },
       {"zug.A"}},
      {"a file removed",
       [](const GameDir& dir) { RemoveGameFile(dir, "bericht.A"); },
       {"bericht.A"}},
      {"a new file",
       [](const GameDir& dir) { WriteTextFile(dir, "brief.A", {"Brief"}); },
       {"brief.A"}},
      {"a file renamed away",
       [](const GameDir& dir) {
         ASSERT_EQ(dir.fs().Rename(dir.root() / "zug.A", dir.root() / "zug.alt"), 0);
       },
       {"zug.A", "zug.alt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempGameDir t;
    WriteGame(t);
    FaultyFileSystem faulty;  // fails nothing: counts the listings
    t.UseFileSystem(faulty);
    History history(t.dir().root(), &faulty);
    WaitPastTheTick();
    history.End(history.Begin("vorher", 3));
    const int entry = history.Begin("Schreibt", 3);
    {
      CommandFiles files(t.dir());
      c.write(t.dir());
      files.Commit();
    }
    const int lists = faulty.Calls(Call::kList);
    history.End(entry);
    EXPECT_EQ(faulty.Calls(Call::kList), lists);
    ASSERT_FALSE(history.Finished().empty());
    const History::Entry e = history.Finished().front();
    EXPECT_EQ(e.label, "Schreibt");
    EXPECT_EQ(e.after, History(t.dir().root()).Current());
    std::set<std::string> changed;
    for (const auto& [name, key] : e.before)
      if (!e.after.count(name) || e.after.at(name) != key) changed.insert(name);
    for (const auto& [name, key] : e.after)
      if (!e.before.count(name)) changed.insert(name);
    EXPECT_EQ(changed, c.changed);
  }
}

// An outside program run inside a command (not only the editors, whose
// command flushes its files first) may have written anything: the end of
// the command reads the folder, and records what the program wrote.
TEST(History, AnOutsideProgramRunInACommandMakesItsEndReadTheFolder) {
  TempGameDir t;
  WriteGame(t);
  FaultyFileSystem faulty;
  History history(t.dir().root(), &faulty);
  history.End(history.Begin("vorher", 3));
  const int entry = history.Begin("Ruft auf", 3);
  t.WriteText("bericht.A", "vom Befehl\r\n");
  const ExternalResult r =
      RunExternal({"sh", "-c", "printf 'B\\r\\n' > zug.B"}, t.dir().root(), ExternalIo::Null);
  ASSERT_TRUE(r.started) << r.error;
  const int lists = faulty.Calls(FaultyFileSystem::Call::kList);
  history.End(entry);
  EXPECT_GT(faulty.Calls(FaultyFileSystem::Call::kList), lists);
  ASSERT_FALSE(history.Finished().empty());
  const FileState after = history.Finished().front().after;
  EXPECT_EQ(after.at("zug.B"), Key("B\r\n"));
  EXPECT_EQ(after.at("bericht.A"), Key("vom Befehl\r\n"));
}

// Another process writes a game file while a command runs, without the
// program knowing: the command's state after does not have it, the next
// command's state before does, and undoing that next command keeps it.
TEST(History, AnOutsideEditDuringACommandIsSeenByTheNextCommand) {
  TempGameDir t;
  WriteGame(t);
  History history(t.dir().root());
  WaitPastTheTick();
  history.End(history.Begin("vorher", 3));
  const std::string edit = "A\r\n201,8,8\r\n";
  const int first = history.Begin("Erster", 3);
  t.WriteText("bericht.A", "neu\r\n");
  RewriteInPlace(t.Path("zug.A"), edit);  // another terminal's editor
  history.End(first);
  ASSERT_FALSE(history.Finished().empty());
  EXPECT_EQ(history.Finished().front().after.at("bericht.A"), Key("neu\r\n"));
  EXPECT_EQ(history.Finished().front().after.at("zug.A"), Key("A\r\n201,1,2\r\n"));

  const int second = history.Begin("Zweiter", 3);
  t.WriteText("brief.A", "Brief\r\n");
  history.End(second);
  const History::Entry e = history.Finished().front();
  EXPECT_EQ(e.label, "Zweiter");
  EXPECT_EQ(e.before.at("zug.A"), Key(edit));
  ASSERT_TRUE(history.Undo(1));
  EXPECT_EQ(t.ReadText("zug.A"), edit);
  EXPECT_FALSE(t.Has("brief.A"));
  EXPECT_EQ(t.ReadText("bericht.A"), "neu\r\n");
}

// The rows one history keeps in memory follow what another connection
// commits (another program's command, an undo on the command line): the
// next read sees the new command, the next command takes the number after
// it, and a row changed on the disk since is found as damage, not trusted
// from memory.
TEST(History, TheRowsKeptInMemoryFollowAnotherConnection) {
  TempGameDir t;
  WriteGame(t);
  History mine(t.dir().root());
  mine.End(mine.Begin("Erster", 3));
  ASSERT_EQ(mine.Ran().size(), 1u);
  {
    History other(t.dir().root());
    const int entry = other.Begin("Anderer", 3);
    t.WriteText("bericht.A", "anders\r\n");
    other.End(entry);
  }
  ASSERT_EQ(mine.Ran().size(), 2u);
  EXPECT_EQ(mine.Ran().front().label, "Anderer");
  EXPECT_EQ(mine.Changing(), (std::set<int>{mine.Ran().front().number}));
  const int next = mine.Begin("Dritter", 3);
  EXPECT_EQ(next, mine.Ran().back().number + 2);
  mine.End(next);
  EXPECT_EQ(History(t.dir().root()).Ran().front().label, "Dritter");
  // Undone by another connection: this one takes the state from the disk.
  ASSERT_TRUE(History(t.dir().root()).Undo(1));
  EXPECT_EQ(t.ReadText("bericht.A"), "alt\r\n");
  EXPECT_EQ(mine.Ran().front().label, "vardun undo 1");

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((t.dir().root() / kHistoryFolder / kHistoryDatabase).c_str(), &db),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE commands SET label = 'Falsch' WHERE label = 'Erster'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_THROW(mine.Ran(), GameError);
  EXPECT_THROW(mine.Begin("Vierter", 3), GameError);
}

}  // namespace
}  // namespace vardun
