#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "platform/game_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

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

}  // namespace
}  // namespace vardun
