#include "platform/history.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "platform/command_files.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history_stamps.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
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

// Longer than a tick of the file system's clock: a file changed before is
// settled for the next scan.
void WaitPastTheTick() {
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

// The files of .verlauf/daten.
std::set<std::string> DataFiles(const std::filesystem::path& game) {
  std::set<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(game / kHistoryFolder / "daten"))
    names.insert(f.path().filename().string());
  return names;
}

// The lines of the index of the stored contents, as they are in the file.
std::vector<std::string> IndexLines(const std::filesystem::path& game) {
  std::ifstream in(game / kHistoryFolder / "daten" / "verzeichnis", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Content name -> the pack the index names for it (the last line wins).
std::map<std::string, std::string> PackOf(const std::filesystem::path& game) {
  std::map<std::string, std::string> packs;
  for (const std::string& line : IndexLines(game)) {
    const auto a = line.find('\t'), b = line.find('\t', a + 1);
    packs[line.substr(0, a)] = line.substr(a + 1, b - a - 1);
  }
  return packs;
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

  const int quiet = history.Begin("Ansehen", 3);
  history.End(quiet);
  EXPECT_FALSE(std::filesystem::exists(t.Path(kHistoryFolder) / ("vor-" + std::to_string(quiet))));
  EXPECT_FALSE(history.Recover());
}

// A program killed at any moment of a command: the next start finds the
// command marked running and puts every file back as it was before it.
TEST(History, AKillAtAnyMomentIsTakenBackAtTheNextStart) {
  int recovered = 0;
  for (int run = 0; run < 8; ++run) {
    TempGameDir t;
    WriteGame(t);
    const FileState before = History(t.dir().root()).Current();
    pid_t pid = fork();
    if (pid == 0) {
      History history(t.dir().root());
      history.Begin("Heere auf Karte aktualisieren", 3);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + 7 * run));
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
  EXPECT_GE(recovered, 4);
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
  std::ofstream(dir / "bericht.A", std::ios::app) << "1\r\n";
  history.End(e);
  const FileState s1 = history.Current();
  e = history.Begin("(10) Bewegung", 3);
  std::ofstream(dir / "brief.A") << "neu\r\n";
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
// only those need: the index loses the lines of the others, a pack none of
// whose contents is needed goes, one still partly needed stays whole.
TEST(History, OlderTurnsAreForgotten) {
  test::TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "bericht.A") << "Zug 0\r\n";
  std::ofstream(dir / "bericht.B") << "B 0\r\n";
  History history(dir);
  auto content = [&](const std::string& text) { return ContentName(text); };
  for (int turn = 1; turn <= 4; ++turn) {
    // A pack a kill left before its index lines: gone with the next prune.
    if (turn == 4) std::ofstream(dir / kHistoryFolder / "daten" / "paket-9") << "halb";
    const int e = history.Begin(" (10) Bewegen       ", turn);
    std::ofstream(dir / "bericht.A") << "Zug " << turn << "\r\n";
    if (turn == 1) std::ofstream(dir / "bericht.B") << "B 1\r\n";
    history.End(e);
    history.Prune(turn, 2);
  }
  const auto left = history.Finished();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].turn, 4);
  EXPECT_EQ(left[1].turn, 3);
  // Packs: 1 = the game before turn 1 (forgotten), 2 = Zug 1 and B 1 (B 1
  // still needed), 3 to 5 = Zug 2 to 4.
  EXPECT_EQ(DataFiles(dir),
            (std::set<std::string>{"verzeichnis", "paket-2", "paket-3", "paket-4", "paket-5"}));
  const std::map<std::string, std::string> want = {{content("B 1\r\n"), "paket-2"},
                                                   {content("Zug 2\r\n"), "paket-3"},
                                                   {content("Zug 3\r\n"), "paket-4"},
                                                   {content("Zug 4\r\n"), "paket-5"}};
  EXPECT_EQ(PackOf(dir), want);
  EXPECT_EQ(IndexLines(dir).size(), 4u);
  EXPECT_TRUE(History(dir).Undo(2));  // back before turn 3's command: Zug 2, B 1
  EXPECT_EQ(Slurp(dir / "bericht.A"), "Zug 2\r\n");
  EXPECT_EQ(Slurp(dir / "bericht.B"), "B 1\r\n");
  EXPECT_EQ(test::RunVardun("--game-dir " + dir.string() + " history", tmp).status, 0);
}

// All new contents of a command's scan go into one pack with their index
// lines; a kill between the pack and its index lines (a pack no line names)
// and a torn last index line are harmless: the next pack takes another
// number and its lines do not join the torn one; the contents are read back
// from the packs.
TEST(History, TheContentsOfAScanGoIntoOnePack) {
  TempGameDir t;
  const auto dir = t.dir().root();
  for (int i = 0; i < 40; ++i)
    t.WriteText("datei." + std::to_string(i), std::to_string(i) + "\r\n");
  const FileState before = History(dir).Current();
  EXPECT_EQ(DataFiles(dir), (std::set<std::string>{"verzeichnis", "paket-1"}));
  ASSERT_EQ(IndexLines(dir).size(), 40u);

  std::ofstream(dir / kHistoryFolder / "daten" / "paket-2", std::ios::binary) << "halb";
  const std::string last = IndexLines(dir).back();
  const std::string torn = last.substr(0, last.size() - 1);  // cut in the offset
  std::ofstream(dir / kHistoryFolder / "daten" / "verzeichnis", std::ios::binary | std::ios::app)
      << torn;
  {
    History history(dir);
    const int e = history.Begin("Test", 3);
    for (int i = 0; i < 40; i += 2)
      t.WriteText("datei." + std::to_string(i), "neu\r\n" + std::to_string(i));
    history.End(e);
  }
  EXPECT_EQ(DataFiles(dir),
            (std::set<std::string>{"verzeichnis", "paket-1", "paket-2", "paket-3"}));
  EXPECT_EQ(Slurp(dir / kHistoryFolder / "daten" / "paket-2"), "halb");
  const auto lines = IndexLines(dir);
  ASSERT_EQ(lines.size(), 60u);
  for (std::size_t i = 40; i < lines.size(); ++i) {
    const auto tab = lines[i].find('\t');
    EXPECT_TRUE(IsContentName(lines[i].substr(0, tab))) << lines[i];  // not joined to the torn one
    EXPECT_EQ(lines[i].substr(tab, 9), "\tpaket-3\t") << lines[i];
  }
  EXPECT_TRUE(History(dir).Undo(1));
  EXPECT_EQ(History(dir).Current(), before);
  EXPECT_TRUE(History(dir).Undo(1));  // the undo undone: the new contents again
  EXPECT_EQ(t.ReadText("datei.4"), "neu\r\n4");
  EXPECT_EQ(t.ReadText("datei.5"), "5\r\n");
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
    EXPECT_EQ(history.Current().at("zug.A"), ContentName(p)) << "round " << round;
    RewriteInPlace(t.Path("zug.A"), q);
    WaitPastTheTick();
    EXPECT_EQ(history.Current().at("zug.A"), ContentName(q)) << "round " << round;
  }
  // The same within a command.
  const int entry = history.Begin("Test", 3);
  RewriteInPlace(t.Path("zug.A"), p);
  WaitPastTheTick();
  history.End(entry);
  ASSERT_FALSE(history.Finished().empty());
  EXPECT_EQ(history.Finished().front().after.at("zug.A"), ContentName(p));
}

// The rule behind it: only a file whose times are both older than the
// moment the scan began is taken from the cache, and only such a file goes
// into it. A file with its modification time ahead (a clock that differs, a
// file touched into the future) is read at every scan.
TEST(History, OnlyAFileSettledBeforeTheScanIsTakenFromTheCache) {
  TempGameDir t;
  t.WriteText("bericht.A", "alt\r\n");
  t.WriteText("zug.A", "neu\r\n");
  timespec ahead[2];
  ::clock_gettime(CLOCK_REALTIME, &ahead[0]);
  ahead[0].tv_sec += 3600;
  ahead[1] = ahead[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, t.Path("zug.A").c_str(), ahead, 0), 0);
  WaitPastTheTick();
  History history(t.dir().root());
  const FileState truth = history.Current();
  const auto cache = t.Path(kHistoryFolder) / "stempel";
  StampCache stamps = ReadStampCache(cache);
  EXPECT_TRUE(stamps.count("bericht.A"));
  EXPECT_FALSE(stamps.count("zug.A"));
  // A cache that vouches for zug.A as it is now, with another content.
  struct stat st {};
  ASSERT_EQ(::stat(t.Path("zug.A").c_str(), &st), 0);
  stamps["zug.A"] = {StampOf(st), truth.at("bericht.A")};
  ASSERT_TRUE(WriteStampCache(cache, stamps));
  EXPECT_EQ(history.Current().at("zug.A"), truth.at("zug.A"));
  // A content the history no longer holds (its pack gone) is read and
  // stored again.
  const auto data = t.Path(kHistoryFolder) / "daten";
  std::filesystem::remove(data / PackOf(t.dir().root()).at(truth.at("bericht.A")));
  History(t.dir().root()).Current();
  EXPECT_TRUE(std::filesystem::exists(data / PackOf(t.dir().root()).at(truth.at("bericht.A"))));
}

// The stamp cache is taken on trust only when it is whole: a line cut
// short, a field out of form, a second line for one file or another header
// and the files are read.
TEST(History, AStampCacheNotWholeIsNotTrusted) {
  TempGameDir t;
  t.WriteText("bericht.A", "alt\r\n");
  t.WriteText("zug.A", "neu\r\n");
  WaitPastTheTick();
  History history(t.dir().root());
  const FileState truth = history.Current();
  const std::filesystem::path cache = t.Path(kHistoryFolder) / "stempel";
  // zug.A's line (the last) naming bericht.A's content of the same size.
  std::string good = t.ReadText(std::string(kHistoryFolder) + "/stempel");
  const auto line = good.rfind('\n', good.size() - 2) + 1;
  ASSERT_EQ(good.substr(line, truth.at("zug.A").size()), truth.at("zug.A")) << good;
  good.replace(line, truth.at("zug.A").size(), truth.at("bericht.A"));
  auto cacheSays = [&](const std::string& text) {
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << text;
    return history.Current().at("zug.A");
  };
  EXPECT_EQ(cacheSays(good), truth.at("bericht.A"));  // whole: trusted

  auto withField = [&](int field, const std::string& text) {
    std::string s = good;
    std::size_t at = line;
    for (int i = 0; i < field; ++i) at = s.find('\t', at) + 1;
    return s.replace(at, s.find_first_of("\t\n", at) - at, text);
  };
  std::string header = good;
  header.replace(0, header.find('\n'), "vardun-stempel 2");
  const std::string cases[] = {
      good.substr(0, good.size() - 1),  // torn: no line end
      header,                           // another format
      good + good.substr(line),         // zug.A twice
      withField(1, "5x"),               // size
      withField(2, "1.5"),              // nanoseconds not nine digits
      withField(4, "-1"),               // inode
      withField(5, ""),                 // device missing
      withField(6, "zug.A\t0"),         // a field more
  };
  for (const std::string& text : cases) EXPECT_EQ(cacheSays(text), truth.at("zug.A")) << text;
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
  struct stat st {};
  ASSERT_EQ(::stat(t.Path("zug.A").c_str(), &st), 0);
  RewriteInPlace(t.Path("zug.A"), "A\r\n201,7,7\r\n");
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, t.Path("zug.A").c_str(), times, 0), 0);
  WaitPastTheTick();
  History next(t.dir().root());
  const int entry = next.Begin("Test", 3);
  t.WriteText("zug.A", "A\r\n");
  next.Abandon(entry);
  EXPECT_EQ(t.ReadText("zug.A"), "A\r\n201,7,7\r\n");
}

// A history folder of an older program (other content names) is restored
// from as well; a state that is missing takes nothing away.
TEST(History, OlderFoldersAndMissingStates) {
  TempGameDir t;
  WriteGame(t);
  const auto folder = t.Path(kHistoryFolder);
  std::filesystem::create_directories(folder / "daten");
  std::ofstream(folder / "daten" / "00000000000000aa-5", std::ios::binary) << "alt\r\n";
  // A content stored as a single file counts as stored: no pack gets it.
  const std::string zug = "A\r\n201,1,2\r\n";
  std::ofstream(folder / "daten" / ContentName(zug), std::ios::binary) << zug;
  std::ofstream(folder / "vor-1", std::ios::binary)
      << "00000000000000aa-5\tbericht.A\n"
      << History(t.dir().root()).Current().at("land.dat") << "\tland.dat\n";
  std::ofstream(folder / "journal", std::ios::binary)
      << "1\tlaeuft\t01.01.2026 10:00:00\t3\tTest\n";
  t.WriteText("bericht.A", "alt\r\nneu\r\n");
  t.WriteBytes("land.dat", std::vector<uint8_t>(36 * 100, 8));
  EXPECT_FALSE(PackOf(t.dir().root()).count(ContentName(zug)));
  EXPECT_EQ(History(t.dir().root()).Recover(), "Test");
  EXPECT_EQ(t.ReadText("bericht.A"), "alt\r\n");                          // from the single file
  EXPECT_EQ(t.ReadBytes("land.dat"), std::vector<uint8_t>(36 * 100, 7));  // from the pack
  EXPECT_FALSE(t.Has("zug.A"));

  const int entry = History(t.dir().root()).Begin("Test", 3);
  std::filesystem::remove(folder / ("vor-" + std::to_string(entry)));
  EXPECT_THROW(History(t.dir().root()).Recover(), GameError);
  EXPECT_TRUE(t.Has("bericht.A"));
  EXPECT_TRUE(t.Has("land.dat"));
}

}  // namespace
}  // namespace vardun
