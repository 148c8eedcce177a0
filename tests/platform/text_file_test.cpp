#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/command_files.h"
#include "platform/dir_listing.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "platform/history.h"
#include "platform/record_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;
using Names = std::vector<std::string>;
using Call = FaultyFileSystem::Call;

// What the disk holds, hidden temporary files included, whatever a command
// sees.
Names DiskFiles(const TempGameDir& t) {
  Names names;
  for (const auto& e : std::filesystem::directory_iterator(t.Path("")))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned ModeOf(const TempGameDir& t, const std::string& name) {
  struct stat st {};
  ::stat(t.Path(name).c_str(), &st);
  return st.st_mode & 0777;
}

std::vector<std::string> Lines(std::string text) {
  TextReader r(std::move(text));
  std::vector<std::string> out;
  std::string line;
  while (r.ReadLine(line)) out.push_back(line);
  return out;
}

TEST(TextReader, AcceptsEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("\r\n"), V{""});
  // The DOS end-of-file mark after the last line is no line of its own.
  EXPECT_EQ(Lines("a\r\nb\r\n\x1a"), (V{"a", "b"}));
  // Line ends of one kind far from those of the other, and runs of them.
  EXPECT_EQ(Lines("a\rb\rc\n\nd\r\n"), (V{"a", "b", "c", "", "d"}));
  EXPECT_EQ(Lines("x\n\n\ny\r"), (V{"x", "", "", "y"}));
  EXPECT_EQ(Lines("\r\r\n\n\rz"), (V{"", "", "", "", "z"}));
}

TEST(TextReader, TheRestAsCrLfLines) {
  // Every line of the rest ended by CR LF, as ReadLine reads them.
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"", ""},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"x\r", "x\r\n"},
      {"\n", "\r\n"},
      {"\r\n\n\r", "\r\n\r\n\r\n"},
      {"a\r\nb\r\n\x1a", "a\r\nb\r\n"},
      // Longer lines, line ends at every place of an eight-byte word, and
      // bytes above 127 (the umlauts of code page 437).
      {"0123456789abcdef\r\n01234567\r\n\x84\x94\x81\x84\x94\x81\x84\x94\r\n",
       "0123456789abcdef\r\n01234567\r\n\x84\x94\x81\x84\x94\x81\x84\x94\r\n"},
      {"0123456789abcdef\r\n0123456\n0123456789\r\n",
       "0123456789abcdef\r\n0123456\r\n0123456789\r\n"},
      {"0123456\r0123456789abcdef\r\n", "0123456\r\n0123456789abcdef\r\n"},
      {"\x8e\x99\x9a\xe1\x0d\x0a\x0b\x0c\x01\r\n", "\x8e\x99\x9a\xe1\r\n\x0b\x0c\x01\r\n"},
  };
  for (const auto& c : cases) {
    TextReader r(c.text);
    std::string out = "<";
    r.AppendRestAsCrLfLines(out);
    EXPECT_EQ(out, std::string("<") + c.want) << c.text;
    EXPECT_TRUE(r.AtEnd());
  }
  // After a line read, only the rest is appended.
  TextReader r("kopf\r\nzwei\ndrei\r\n");
  std::string_view first;
  ASSERT_TRUE(r.ReadLineView(first));
  std::string out;
  r.AppendRestAsCrLfLines(out);
  EXPECT_EQ(out, "zwei\r\ndrei\r\n");
}

TEST(TextReader, LinesAndItemsTakeTurns) {
  // An item moves the reader on; the next line starts where it stopped.
  TextReader r("p,q\rr\ns,t\r\nu");
  std::string s;
  std::string_view v;
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "p");
  ASSERT_TRUE(r.ReadLineView(v));
  EXPECT_EQ(v, "q");
  ASSERT_TRUE(r.ReadLine(s));
  EXPECT_EQ(s, "r");
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "s");
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "t");
  ASSERT_TRUE(r.ReadLineView(v));
  EXPECT_EQ(v, "u");
  EXPECT_FALSE(r.ReadLineView(v));
}

TEST(TextReader, ItemsEndAtACommaOrTheLineEnd) {
  TextReader r("Zug 12, Runde 3\r\n  Kopf\r\n201 0512\r\n");
  std::string s;
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "Zug 12");
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "Runde 3");
  // A comma in the first heading line makes the second line an order line.
  ASSERT_TRUE(r.ReadLine(s));
  EXPECT_EQ(s, "  Kopf");
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "201 0512");
  EXPECT_FALSE(r.ReadItem(s));
}

TEST(TextReader, AnEmptyLineIsAnEmptyItem) {
  TextReader r("\r\n  x,\r\n");
  std::string s;
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "");
  ASSERT_TRUE(r.ReadItem(s));
  EXPECT_EQ(s, "x");
  ASSERT_TRUE(r.ReadItem(s));  // what follows the comma up to the line end
  EXPECT_EQ(s, "");
  EXPECT_TRUE(r.AtEnd());
}

TEST(TextFiles, MissingFileReadsAsNothing) {
  TempGameDir t;
  EXPECT_FALSE(ReadTextLines(t.dir(), "zug.A"));
  EXPECT_FALSE(TextReader::Open(t.dir(), "zug.A"));
  EXPECT_TRUE(t.Files().empty());
}

TEST(TextFiles, AppendCreatesAndContinuesWithCrLf) {
  TempGameDir t;
  AppendTextLines(t.dir(), "bericht.A", {"eins", ""});
  {
    TextAppender out(t.dir(), "BERICHT.A");
    out.WriteLine("zwei");
  }
  EXPECT_EQ(t.ReadText("bericht.A"), "eins\r\n\r\nzwei\r\n");
  EXPECT_EQ(t.Files(), std::vector<std::string>{"bericht.A"});
}

TEST(TextFiles, WriteReplacesTheFileAndLeavesNoTemporaryFile) {
  TempGameDir t;
  t.WriteText("STEUER.A", "alt\r\n");
  WriteTextFile(t.dir(), "steuer.A", {"neu", "zwei"});
  EXPECT_EQ(t.ReadText("STEUER.A"), "neu\r\nzwei\r\n");
  EXPECT_EQ(t.Files(), std::vector<std::string>{"STEUER.A"});
}

TEST(TextFiles, AnUncommittedVersionChangesNothing) {
  TempGameDir t;
  t.WriteText("bau.dat", "alt\r\n");
  {
    TextFileWriter w(t.dir(), "bau.dat");
    w.WriteLine("halb");
  }
  EXPECT_EQ(t.ReadText("bau.dat"), "alt\r\n");
  EXPECT_EQ(t.Files(), std::vector<std::string>{"bau.dat"});
}

TEST(TextFiles, RewriteKeepsTheOldVersionAsBackup) {
  TempGameDir t;
  t.WriteText("zug.A", "Kopf\r\n201 0512 22\r\n");
  t.WriteText("ZUG.ALT", "ganz alt\r\n");
  RewriteWithBackup(t.dir(), "zug.A", "zug.alt", {"Kopf", "201 0512 0"});
  EXPECT_EQ(t.ReadText("zug.A"), "Kopf\r\n201 0512 0\r\n");
  // The older backup is replaced under its own name.
  EXPECT_EQ(t.ReadText("ZUG.ALT"), "Kopf\r\n201 0512 22\r\n");
  EXPECT_EQ(t.Files(), (std::vector<std::string>{"ZUG.ALT", "zug.A"}));

  RewriteWithBackup(t.dir(), "zug.A", "zug.alt", {"dritte"});
  EXPECT_EQ(t.ReadText("ZUG.ALT"), "Kopf\r\n201 0512 0\r\n");
  EXPECT_EQ(t.ReadText("zug.A"), "dritte\r\n");
}

TEST(TextFiles, RewriteOfAMissingFileMakesNoBackup) {
  TempGameDir t;
  t.WriteText("bau.bak", "alt\r\n");
  RewriteWithBackup(t.dir(), "bau.dat", "bau.bak", {"neu"});
  EXPECT_EQ(t.ReadText("bau.dat"), "neu\r\n");
  EXPECT_EQ(t.ReadText("bau.bak"), "alt\r\n");
}

// The line-by-line rewrite sees the lines as the reader does (every line
// end, the end-of-file mark), keeps the backup, and writes nothing for a
// missing file; in a command and outside one alike.
TEST(TextFiles, EditWithBackupGoesLineByLine) {
  for (bool inCommand : {false, true}) {
    TempGameDir t;
    t.WriteText("zug.A", "Kopf\r\n201 a\n202 b\r203 c\r\n\x1a");
    std::vector<std::string> seen;
    const auto edit = [&](std::size_t i, std::string_view line, std::string& out) {
      seen.push_back(std::to_string(i) + ":" + std::string(line));
      if (line.starts_with("202")) return;
      out += line;
      out += "\r\n";
    };
    std::optional<CommandFiles> command;
    if (inCommand) command.emplace(t.dir());
    EXPECT_TRUE(EditWithBackup(t.dir(), "zug.a", "zug.alt", edit));
    EXPECT_FALSE(EditWithBackup(t.dir(), "zug.B", "zug.alt", edit));
    if (command) command->Commit();
    command.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"0:Kopf", "1:201 a", "2:202 b", "3:203 c"}));
    EXPECT_EQ(t.ReadText("zug.A"), "Kopf\r\n201 a\r\n203 c\r\n") << inCommand;
    EXPECT_EQ(t.ReadText("zug.alt"), "Kopf\r\n201 a\n202 b\r203 c\r\n\x1a") << inCommand;
    EXPECT_FALSE(t.Has("zug.B"));
  }
}

TEST(TextFiles, RemoveFindsTheFileIgnoringCase) {
  TempGameDir t;
  t.WriteText("MONSTER.BAK", "x");
  EXPECT_TRUE(RemoveGameFile(t.dir(), "monster.bak"));
  EXPECT_FALSE(RemoveGameFile(t.dir(), "monster.bak"));
  EXPECT_TRUE(t.Files().empty());
}

TEST(TextFiles, CaseClashIsRefusedBeforeAnythingIsWritten) {
  TempGameDir t;
  t.WriteText("zug.Q", "a\r\n");
  t.WriteText("zug.q", "b\r\n");
  EXPECT_THROW(ReadTextLines(t.dir(), "zug.q"), GameFileError);
  EXPECT_THROW(AppendTextLines(t.dir(), "ZUG.Q", {"x"}), GameFileError);
  EXPECT_THROW(RewriteWithBackup(t.dir(), "zug.q", "zug.alt", {"x"}), GameFileError);
  EXPECT_EQ(t.ReadText("zug.Q"), "a\r\n");
  EXPECT_EQ(t.ReadText("zug.q"), "b\r\n");
  EXPECT_EQ(t.Files().size(), 2u);
}

// While a command runs, whole-file rewrites and removals stay in memory:
// every read and query of the command sees them, the disk sees them once at
// Commit, with the backup of the last rewrite.
TEST(TextFilesInACommand, RewritesAreSeenAtOnceAndReachTheDiskAtCommit) {
  TempGameDir t;
  t.WriteText("zug.A", "alt\r\n");
  t.WriteText("ZUG.ALT", "ganz alt\r\n");
  t.WriteText("brief.A", "x\r\n");
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  const GameDir& dir = t.dir();
  {
    CommandFiles command(dir);
    RewriteWithBackup(dir, "ZUG.a", "zug.alt", {"eins"});
    RewriteWithBackup(dir, "zug.a", "zug.alt", {"zwei"});
    WriteTextFile(dir, "Neu.B", {"n"});
    EXPECT_TRUE(RemoveGameFile(dir, "BRIEF.a"));
    EXPECT_FALSE(RemoveGameFile(dir, "brief.A"));

    EXPECT_EQ(ReadTextLines(dir, "zug.A"), Names{"zwei"});
    EXPECT_EQ(ReadTextLines(dir, "zug.alt"), Names{"eins"});  // before the last rewrite
    EXPECT_EQ(ReadTextLines(dir, "NEU.b"), Names{"n"});
    EXPECT_FALSE(ReadTextLines(dir, "brief.A"));
    EXPECT_TRUE(dir.Exists("neu.B"));
    EXPECT_FALSE(dir.Exists("brief.A"));
    EXPECT_EQ(ResolveGameFile(dir, "neu.b").filename(), "Neu.B");
    EXPECT_EQ(dir.List(), (Names{"Neu.B", "ZUG.ALT", "zug.A"}));
    ASSERT_EQ(DirListing(dir, "zug").size(), 2u);
    EXPECT_EQ(DirListing(dir, "zug")[0].substr(0, 23),
              DirListingLine("zug", "A", 6, 0).substr(0, 23));

    EXPECT_EQ(DiskFiles(t), (Names{"ZUG.ALT", "brief.A", "zug.A"}));
    EXPECT_EQ(t.ReadText("zug.A"), "alt\r\n");
    EXPECT_EQ(fs.Calls(Call::kRename) + fs.Calls(Call::kSync) + fs.Calls(Call::kRemove), 0);
    command.Commit();
    // One synced temporary file and one rename per file, one directory sync.
    EXPECT_EQ(fs.Calls(Call::kRename), 3);
    EXPECT_EQ(fs.Calls(Call::kSync), 4);
  }
  EXPECT_EQ(DiskFiles(t), (Names{"Neu.B", "ZUG.ALT", "zug.A"}));
  EXPECT_EQ(t.ReadText("zug.A"), "zwei\r\n");
  EXPECT_EQ(t.ReadText("ZUG.ALT"), "eins\r\n");
  EXPECT_EQ(t.ReadText("Neu.B"), "n\r\n");
}

// A command that ends without Commit (it failed) changes no text file and
// leaves no temporary file.
TEST(TextFilesInACommand, ACommandWithoutCommitChangesNothing) {
  TempGameDir t;
  t.WriteText("bau.dat", "alt\r\n");
  t.WriteText("bau.err", "f\r\n");
  {
    CommandFiles command(t.dir());
    RewriteWithBackup(t.dir(), "bau.dat", "bau.bak", {"neu"});
    TextFileWriter w(t.dir(), "bau.org");
    w.WriteLine("o");
    w.Commit();
    EXPECT_TRUE(RemoveGameFile(t.dir(), "bau.err"));
    EXPECT_EQ(t.Files(), (Names{"bau.bak", "bau.dat", "bau.org"}));
  }
  EXPECT_EQ(DiskFiles(t), (Names{"bau.dat", "bau.err"}));
  EXPECT_EQ(t.ReadText("bau.dat"), "alt\r\n");
  EXPECT_EQ(ReadTextLines(t.dir(), "bau.dat"), Names{"alt"});
}

// Lines appended to a rewritten file follow its new version; a file removed
// and written again is a new file (new name, usual permissions); opening the
// file otherwise (an appender, a record file) puts the command's version on
// the disk first.
TEST(TextFilesInACommand, AppendsRemovalsAndOtherOpensFollowTheNewVersion) {
  TempGameDir t;
  t.WriteText("BERICHT.A", "alt\r\n");
  t.WriteText("MONSTER.DAT", "m\r\n");
  ::chmod(t.Path("BERICHT.A").c_str(), 0600);
  ::chmod(t.Path("MONSTER.DAT").c_str(), 0600);
  {
    CommandFiles command(t.dir());
    RewriteWithBackup(t.dir(), "bericht.a", "bericht.bak", {"neu"});
    AppendTextLines(t.dir(), "Bericht.A", {"mehr"});
    EXPECT_EQ(ReadTextLines(t.dir(), "bericht.A"), (Names{"neu", "mehr"}));
    EXPECT_TRUE(RemoveGameFile(t.dir(), "monster.dat"));
    WriteTextFile(t.dir(), "monster.dat", {"frisch"});
    EXPECT_EQ(t.dir().List(), (Names{"BERICHT.A", "bericht.bak", "monster.dat"}));

    WriteTextFile(t.dir(), "reich.C", {"abc"});
    EXPECT_EQ(RecordFile(t.dir(), "REICH.c", 5).recordCount(), 1);
    EXPECT_EQ(t.ReadText("reich.C"), "abc\r\n");
    WriteTextFile(t.dir(), "kampf.log", {"k"});
    TextAppender(t.dir(), "kampf.log").WriteLine("l");
    EXPECT_EQ(t.ReadText("kampf.log"), "k\r\nl\r\n");
    EXPECT_EQ(t.ReadText("BERICHT.A"), "alt\r\n");
    command.Commit();
  }
  EXPECT_EQ(DiskFiles(t),
            (Names{"BERICHT.A", "bericht.bak", "kampf.log", "monster.dat", "reich.C"}));
  EXPECT_EQ(t.ReadText("BERICHT.A"), "neu\r\nmehr\r\n");
  EXPECT_EQ(ModeOf(t, "BERICHT.A"), 0600u);
  EXPECT_EQ(t.ReadText("bericht.bak"), "alt\r\n");
  EXPECT_EQ(t.ReadText("monster.dat"), "frisch\r\n");
  EXPECT_EQ(ModeOf(t, "monster.dat"), 0644u);
}

// A write the disk refuses at Commit fails the command; taken back by the
// history, the game's files are as before it, without temporary files.
TEST(TextFilesInACommand, AWriteRefusedAtCommitLeavesTheFilesAsBefore) {
  TempGameDir t;
  t.WriteText("zug.A", "a\r\n");
  t.WriteText("zug.B", "b\r\n");
  FaultyFileSystem fs;
  t.UseFileSystem(fs);
  fs.Fail(Call::kRename, "zug.B", EIO);
  History history(t.dir().root());
  const int entry = history.Begin("Bewegen", 1);
  {
    CommandFiles command(t.dir());
    RewriteWithBackup(t.dir(), "zug.A", "zug.alt", {"a2"});
    WriteTextFile(t.dir(), "zug.B", {"b2"});
    EXPECT_THROW(command.Commit(), GameFileError);
  }
  history.Abandon(entry);
  EXPECT_EQ(DiskFiles(t), (Names{"zug.A", "zug.B"}));
  EXPECT_EQ(t.ReadText("zug.A"), "a\r\n");
  EXPECT_EQ(t.ReadText("zug.B"), "b\r\n");
}

}  // namespace
}  // namespace vardun
