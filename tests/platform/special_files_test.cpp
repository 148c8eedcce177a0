// Game files that are links or special files: nothing is created, read or
// written through a link or in a pipe, and the refusal names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/game_file.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

template <typename F>
std::string Refusal(F&& f) {
  try {
    f();
  } catch (const GameFileError& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(SpecialFiles, LinksAndPipesAmongTheGameFilesAreRefused) {
  TempDir outside, tmp;
  std::filesystem::create_directory(tmp / "game");
  const GameDir dir(tmp / "game");
  outside.Write("ziel.txt", "fremd\r\n");
  // A dangling link, a link to a file outside, a named pipe.
  std::filesystem::create_symlink(outside / "neu.dat", tmp / "game" / "heere.C");
  std::filesystem::create_symlink(outside / "ziel.txt", tmp / "game" / "peilung.A");
  ASSERT_EQ(::mkfifo((tmp / "game" / "peilung.B").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((tmp / "game" / "land.dat").c_str(), 0600), 0);

  struct Case {
    const char* file;
    std::function<void()> use;
  } cases[] = {
      {"heere.C", [&] { RecordFile(dir, "heere.C", 80); }},
      {"heere.C", [&] { RecordFile(dir, "HEERE.c", 80, FileAccess::kReadOnly); }},
      {"heere.C", [&] { TextAppender(dir, "heere.C"); }},
      {"heere.C", [&] { WriteTextFile(dir, "heere.C", {"x"}); }},
      {"peilung.A", [&] { TextAppender(dir, "peilung.A").WriteLine("x"); }},
      {"peilung.A", [&] { ReadTextLines(dir, "peilung.a"); }},
      {"peilung.A", [&] { RewriteWithBackup(dir, "peilung.A", "peilung.alt", {"x"}); }},
      {"peilung.B", [&] { TextAppender(dir, "peilung.B").WriteLine("x"); }},
      {"peilung.B", [&] { ReadTextLines(dir, "peilung.B"); }},
      {"land.dat", [&] { RecordFile(dir, "land.dat", 32); }},
      {"land.dat", [&] { RecordFile(dir, "land.dat", 32, FileAccess::kReadOnly); }},
  };
  for (const Case& c : cases) {
    const std::string why = Refusal(c.use);
    EXPECT_NE(why.find(c.file), std::string::npos) << c.file << ": " << why;
  }
  EXPECT_FALSE(std::filesystem::exists(outside / "neu.dat"));
  EXPECT_EQ(outside.Read("ziel.txt"), "fremd\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "game" / "peilung.A"));
}

// spielzug.dat is read like the other text files: a huge one is refused at
// once, without reading it.
TEST(SpecialFiles, AHugeTurnFileIsRefusedAtOnce) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "game");
  {
    std::ofstream out(tmp / "game" / "spielzug.dat");
    out << " 3\r\n";
  }
  std::filesystem::resize_file(tmp / "game" / "spielzug.dat", 1ull << 30);  // sparse
  tmp.Write("ev", "click 4 70\n");
  auto r = test::RunVardun(
      "--game-dir " + (tmp / "game").string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("spielzug.dat: viel zu groß"), std::string::npos) << r.err;
  std::filesystem::remove(tmp / "game" / "spielzug.dat");
  ASSERT_EQ(::mkfifo((tmp / "game" / "spielzug.dat").c_str(), 0600), 0);
  r = test::RunVardun(
      "--game-dir " + (tmp / "game").string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("spielzug.dat"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vardun
