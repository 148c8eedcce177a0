#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "gamefiles/army_file.h"
#include "platform/command_files.h"
#include "platform/game_file.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using Call = FaultyFileSystem::Call;
using testing::TempGameDir;

const RealmLetter kA = *RealmLetter::From('A');

// A write the disk refuses ends in GameFileError naming the file, and the
// record is as before: in the file and in the copy every handle reads.
TEST(FileSystemSeam, ARefusedRecordWriteChangesNothing) {
  for (int error : {ENOSPC, EIO}) {
    TempGameDir t;
    FaultyFileSystem fs;
    t.UseFileSystem(fs);
    ArmyFile armies(t.dir(), kA);
    armies.WriteHeader(ArmyFileHeader{});
    ArmyRecord a;
    a.number = 201;
    a.mapRecord = MapRecordNo(4950);
    armies.Append(a);
    const auto before = t.ReadBytes("heere.A");

    fs.Fail(Call::kWrite, "heere.A", error);
    ArmyRecord moved = a;
    moved.mapRecord = MapRecordNo(4951);
    try {
      (void)armies.Write(2, moved);
      ADD_FAILURE() << "no error for " << error;
    } catch (const GameFileError& e) {
      EXPECT_NE(std::string(e.what()).find("heere.A"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::strerror(error)), std::string::npos) << e.what();
    }
    EXPECT_EQ(t.ReadBytes("heere.A"), before);
    EXPECT_EQ(armies.Read(2)->mapRecord, MapRecordNo(4950));
    EXPECT_EQ(ArmyFile(t.dir(), kA).Read(2)->mapRecord, MapRecordNo(4950));
  }
}

// A text file replaced while the disk is full, or whose rename fails, keeps
// its old version, and no temporary file is left behind.
TEST(FileSystemSeam, ARefusedTextReplacementKeepsTheOldVersion) {
  for (Call call : {Call::kWrite, Call::kSync, Call::kRename}) {
    TempGameDir t;
    t.WriteText("zug.A", "alt\r\n");
    FaultyFileSystem fs;
    t.UseFileSystem(fs);
    fs.Fail(call, "", ENOSPC);
    EXPECT_THROW(WriteTextFile(t.dir(), "zug.A", {"neu"}), GameFileError);
    EXPECT_THROW(RewriteWithBackup(t.dir(), "zug.A", "zug.alt", {"neu"}), GameFileError);
    EXPECT_EQ(t.ReadText("zug.A"), "alt\r\n");
    EXPECT_EQ(t.Files(), std::vector<std::string>{"zug.A"});
  }
}

// A file that cannot be opened for writing (a write-protected index.dat)
// is still read; a write to it is refused with an error. Through the seam,
// so that the test also runs as root.
TEST(FileSystemSeam, AWriteProtectedFileCanStillBeRead) {
  TempGameDir t;
  t.WriteBytes("index.dat", {7, 0});
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  fs.Fail(Call::kOpenForWriting, "index.dat", EACCES);
  RecordFile f(t.dir(), "index.dat", 2);
  EXPECT_EQ(f.Read(1)->Int16(0), 7);
  EXPECT_THROW((void)f.Write(1, ByteRecord(2)), GameFileError);
  // An unreadable file is reported, not taken as empty.
  fs.Fail(Call::kOpen, "land.dat", EACCES);
  t.WriteBytes("land.dat", {1, 2});
  EXPECT_THROW(RecordFile(t.dir(), "land.dat", 36), GameFileError);
}

// While a command runs, the directory is listed once; the program's own
// creates, renames and removals keep the listing right.
TEST(CommandFiles, ListTheDirectoryOncePerCommand) {
  TempGameDir t;
  t.WriteText("HEERE.A", "");
  t.WriteText("brief.A", "x\r\n");
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  {
    CommandFiles command(t.dir());
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(t.dir().Exists("heere.a"));
    EXPECT_EQ(ResolveGameFile(t.dir(), "heere.A").filename(), "HEERE.A");
    WriteTextFile(t.dir(), "Bericht.B", {"1"});
    EXPECT_EQ(ResolveGameFile(t.dir(), "bericht.b").filename(), "Bericht.B");
    EXPECT_TRUE(RemoveGameFile(t.dir(), "BRIEF.a"));
    EXPECT_FALSE(t.dir().Exists("brief.A"));
    RecordFile created(t.dir(), "reich.C", 4);
    EXPECT_TRUE(t.dir().Exists("REICH.C"));
    EXPECT_EQ(fs.Calls(Call::kList), 1);
  }
  // After the command the directory is read again each time.
  EXPECT_TRUE(t.dir().Exists("heere.A"));
  EXPECT_TRUE(t.dir().Exists("heere.A"));
  EXPECT_EQ(fs.Calls(Call::kList), 3);
}

// Appended report lines go to one open file for the whole command; what is
// appended is in the file at once. A file removed or replaced in between is
// the command's own version until it ends, and the lines go to that.
TEST(CommandFiles, AppendersStayOpenForTheCommand) {
  TempGameDir t;
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  {
    CommandFiles command(t.dir());
    for (int i = 0; i < 10; ++i) AppendTextLines(t.dir(), "bericht.A", {"Zeile"});
    EXPECT_EQ(fs.Calls(Call::kOpen), 1);
    EXPECT_EQ(ReadTextLines(t.dir(), "bericht.A")->size(), 10u);
    EXPECT_TRUE(RemoveGameFile(t.dir(), "bericht.A"));
    AppendTextLines(t.dir(), "bericht.A", {"neu"});
    EXPECT_EQ(ReadTextLines(t.dir(), "bericht.A"), std::vector<std::string>{"neu"});
    WriteTextFile(t.dir(), "bericht.A", {"ersetzt"});
    AppendTextLines(t.dir(), "bericht.A", {"danach"});
    command.Commit();
  }
  EXPECT_EQ(t.ReadText("bericht.A"), "ersetzt\r\ndanach\r\n");
  EXPECT_GE(fs.Calls(Call::kSync), 1);
}

// A record file opened again in the same command is not read again.
TEST(CommandFiles, RecordFilesStayLoadedForTheCommand) {
  TempGameDir t;
  t.WriteBytes("land.dat", std::vector<uint8_t>(36 * 3, 0));
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  CommandFiles command(t.dir());
  for (int i = 0; i < 10; ++i) {
    RecordFile land(t.dir(), "land.dat", 36);
    EXPECT_EQ(land.recordCount(), 3);
  }
  EXPECT_EQ(fs.Calls(Call::kRead), 1);
  EXPECT_EQ(fs.Calls(Call::kOpen), 1);
}

// While a command runs, record writes stay in memory (every handle reads
// them) and reach the disk at Commit: one write per group of changed ranges
// close together, one sync per file.
TEST(CommandFiles, RecordWritesReachTheDiskWhenTheCommandEnds) {
  TempGameDir t;
  t.WriteBytes("reich.A", std::vector<uint8_t>(4 * 2000, '1'));
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  {
    CommandFiles command(t.dir());
    RecordFile f(t.dir(), "reich.A", 4);
    for (int n : {3, 4, 5, 9, 1500})
      ASSERT_TRUE(f.Write(n, ByteRecord(std::vector<uint8_t>(4, 'x'))));
    EXPECT_EQ(t.ReadBytes("reich.A"), std::vector<uint8_t>(8000, '1'));  // not yet
    EXPECT_EQ(RecordFile(t.dir(), "reich.A", 4).Read(4)->Byte(0), 'x');
    EXPECT_EQ(fs.Calls(Call::kWrite), 0);
    command.Commit();
    EXPECT_EQ(fs.Calls(Call::kWrite), 2);  // records 3-9 together, record 1500 alone
    EXPECT_EQ(fs.Calls(Call::kSync), 1);
  }
  const auto bytes = t.ReadBytes("reich.A");
  std::string want(8000, '1');
  for (int n : {3, 4, 5, 9, 1500}) want.replace(static_cast<std::size_t>(4 * (n - 1)), 4, "xxxx");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), want);
}

// A command that fails (leaves without Commit) changes no record file, and
// what the program reads afterwards is the disk's version again.
TEST(CommandFiles, AFailedCommandLeavesTheRecordFilesAsTheyWere) {
  TempGameDir t;
  t.WriteBytes("reich.A", std::vector<uint8_t>(8, '1'));
  RecordFile kept(t.dir(), "reich.A", 4);  // a handle that outlives the command
  try {
    CommandFiles command(t.dir());
    RecordFile f(t.dir(), "reich.A", 4);
    ASSERT_TRUE(f.Write(2, ByteRecord(std::vector<uint8_t>(4, 'x'))));
    ASSERT_TRUE(f.Write(3, ByteRecord(std::vector<uint8_t>(4, 'y'))));
    throw GameFileError("reich.B: Schreibfehler");
  } catch (const GameFileError&) {
  }
  EXPECT_EQ(t.ReadBytes("reich.A"), std::vector<uint8_t>(8, '1'));
  EXPECT_EQ(kept.recordCount(), 2);
  EXPECT_EQ(kept.Read(2)->Byte(0), '1');
}

// A command counts as done only when what it wrote lasts: a sync the disk
// refuses (the appended battle log, a sighting file, a letter written
// through a TextAppender, a changed record file, the directory after a new
// name) fails the command's Commit, whichever file it is.
TEST(CommandFiles, ARefusedSyncFailsTheCommand) {
  struct Case {
    const char* refused;  // the file (or the game directory: "") whose sync fails
    std::function<void(const GameDir&)> run;
  } cases[] = {
      {"kampf.log", [](const GameDir& d) { TextAppender(d, "kampf.log").WriteLine("Kampf"); }},
      {"sichtung.A", [](const GameDir& d) { AppendTextLines(d, "sichtung.A", {"5033"}); }},
      {"brief.A",
       [](const GameDir& d) {
         TextAppender letter(d, "brief.A");
         letter.WriteLine("Hallo");
         letter.Close();
       }},
      {"reich.A",
       [](const GameDir& d) {
         ASSERT_TRUE(RecordFile(d, "reich.A", 4).Write(1, ByteRecord(std::vector<uint8_t>(4))));
       }},
      // A new file's name: the directory's sync.
      {"", [](const GameDir& d) { AppendTextLines(d, "kreuz.log", {"x"}); }},
  };
  for (const Case& c : cases) {
    for (int error : {EIO, ENOSPC}) {
      TempGameDir t;
      t.WriteBytes("reich.A", std::vector<uint8_t>(4, '1'));
      t.WriteText("kampf.log", "");
      t.WriteText("sichtung.A", "");
      t.WriteText("brief.A", "");
      FaultyFileSystem fs;
      t.UseFileSystem(fs);
      const std::string refused =
          *c.refused != 0 ? std::string(c.refused) : t.dir().root().filename().string();
      fs.Fail(Call::kSync, refused, error);
      CommandFiles command(t.dir());
      c.run(t.dir());
      EXPECT_THROW(command.Commit(), GameFileError) << refused << " " << error;
    }
  }
}

// A command's end is one durability point: every file it wrote is synced
// before the first new version is renamed over its file, so a sync the disk
// refuses for the last of them leaves every text file as it was (the
// records written in place are the history's to take back), and no
// temporary file stays behind.
TEST(CommandFiles, NoNewVersionReplacesAFileBeforeEveryFileIsSynced) {
  TempGameDir t;
  t.WriteBytes("reich.A", std::vector<uint8_t>(4, '1'));
  t.WriteText("zug.A", "alt\r\n");
  t.WriteText("zug.B", "alt\r\n");
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  // The syncs: reich.A, then the new versions of zug.A and zug.B.
  fs.Fail(Call::kSync, "", EIO, 2);
  {
    CommandFiles command(t.dir());
    ASSERT_TRUE(RecordFile(t.dir(), "reich.A", 4).Write(1, ByteRecord(std::vector<uint8_t>(4))));
    WriteTextFile(t.dir(), "zug.A", {"neu"});
    WriteTextFile(t.dir(), "zug.B", {"neu"});
    EXPECT_THROW(command.Commit(), GameFileError);
  }
  fs.Heal();
  EXPECT_EQ(fs.Calls(Call::kSync), 3);
  EXPECT_EQ(t.ReadText("zug.A"), "alt\r\n");
  EXPECT_EQ(t.ReadText("zug.B"), "alt\r\n");
  for (const auto& e : std::filesystem::directory_iterator(t.dir().root()))
    EXPECT_EQ(e.path().filename().string().find(".neu."), std::string::npos) << e.path();
}

// What a command wrote is synced before Commit returns, its new names by
// one sync of the directory; a command that changed nothing syncs nothing.
TEST(CommandFiles, CommitSyncsTheAppendedTextAndTheNewNames) {
  TempGameDir t;
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  {
    CommandFiles command(t.dir());
    TextAppender(t.dir(), "kampf.log").WriteLine("Kampf");
    AppendTextLines(t.dir(), "sichtung.A", {"5033"});
    command.Commit();
  }
  // kampf.log, sichtung.A, the directory.
  EXPECT_EQ(fs.Calls(Call::kSync), 3);
  {
    CommandFiles command(t.dir());
    (void)ReadTextLines(t.dir(), "kampf.log");
    command.Commit();
  }
  EXPECT_EQ(fs.Calls(Call::kSync), 3);
  // A new version written out in the middle of the command (a report
  // rewritten, then appended to) still costs the directory one sync.
  {
    CommandFiles command(t.dir());
    WriteTextFile(t.dir(), "bericht.A", {"neu"});
    TextAppender(t.dir(), "bericht.A").WriteLine("danach");
    WriteTextFile(t.dir(), "bericht.B", {"neu"});
    TextAppender(t.dir(), "bericht.B").WriteLine("danach");
    command.Commit();
  }
  // Each report's new version and its appended line, the directory.
  EXPECT_EQ(fs.Calls(Call::kSync), 3 + 5);
  EXPECT_EQ(t.ReadText("bericht.B"), "neu\r\ndanach\r\n");
}

}  // namespace
}  // namespace vardun
