// The output guard of screen dumps and pictures, and the binary refusing
// game files, other files, pipes and devices as outputs in every case of the
// name.
#include "platform/output_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "devices/psf_font.h"
#include "map/map_fixture.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::RunVardun;
using test::TempDir;

// One blank row of 80 characters, the least that the guard takes for an earlier screen dump below.
const std::string kScreenLine(80, ' ');

// Whether a file may be replaced depends on its name, on what it holds and on its type, so the
// directory gets a game file, a foreign text, earlier outputs, an empty file and a pipe.
TEST(OutputGuard, WhatMayBeOverwritten) {
  TempDir tmp;
  tmp.Write("land.dat", "MAPBYTES");
  tmp.Write("notes.txt", "meine Notizen\n");
  tmp.Write("old.dump", "--- screen 1 ---\n" + kScreenLine + "\n");
  tmp.Write("final.dump", kScreenLine + "\n");
  tmp.Write("old.col", std::string(240, '7') + "\n");
  tmp.Write("old.png", "\x89PNG\r\n\x1a\nrest");
  tmp.Write("empty", "");
  ::mkfifo((tmp / "fifo").c_str(), 0600);
  // Made over the same directory as the outputs, so that names like land.dat count as game files
  // here.
  const GameDir game(tmp.path());
  // No heere file exists, so those rows show that the name alone is enough to refuse. Otherwise
  // the content has to fit the kind: old.png may be replaced by a picture but not by a screen
  // dump. Empty and absent files are free, while a pipe or a directory is not. A name in other
  // case finds the existing file, so NOTES.TXT is refused for what notes.txt holds.
  struct Case {
    const char* name;
    OutputKind kind;
    bool allowed;
  } cases[] = {
      {"land.dat", OutputKind::kScreenDump, false},
      {"LAND.DAT", OutputKind::kScreenDump, false},
      {"Land.Dat", OutputKind::kPng, false},
      {"LAND.DAT", OutputKind::kColourDump, false},
      {"heere.a", OutputKind::kPng, false},
      {"HEERE.B", OutputKind::kScreenDump, false},
      {"notes.txt", OutputKind::kScreenDump, false},
      {"NOTES.TXT", OutputKind::kPng, false},
      {"old.dump", OutputKind::kScreenDump, true},
      {"OLD.DUMP", OutputKind::kScreenDump, true},
      {"final.dump", OutputKind::kScreenDump, true},
      {"old.dump", OutputKind::kColourDump, true},
      {"final.dump", OutputKind::kColourDump, false},
      {"old.col", OutputKind::kColourDump, true},
      {"old.png", OutputKind::kPng, true},
      {"Old.Png", OutputKind::kPng, true},
      {"old.png", OutputKind::kScreenDump, false},
      {"empty", OutputKind::kPng, true},
      {"neu.png", OutputKind::kPng, true},
      {"fifo", OutputKind::kPng, false},
      {"fifo", OutputKind::kScreenDump, false},
      {".", OutputKind::kPng, false},
  };
  for (const Case& c : cases) {
    OutputTarget target;
    // Fresh for each case, because the text must be empty exactly when the output is allowed.
    std::string problem;
    EXPECT_EQ(CheckOutput(tmp / c.name, c.kind, &game, target, problem), c.allowed)
        << c.name << " " << static_cast<int>(c.kind);
    EXPECT_EQ(problem.empty(), c.allowed) << c.name;
  }
  // An existing file in another case is written under its own spelling.
  OutputTarget target;
  std::string problem;
  ASSERT_TRUE(CheckOutput(tmp / "OLD.PNG", OutputKind::kPng, &game, target, problem));
  // Otherwise a second file differing only in case would appear beside the first.
  EXPECT_EQ(target.path, tmp / "old.png");
  ASSERT_TRUE(CheckOutput("-", OutputKind::kPng, &game, target, problem));
  EXPECT_TRUE(target.toStdout);
  // Without a game directory a game file's name is an ordinary name.
  ASSERT_TRUE(CheckOutput(tmp / "LAND.DAT2", OutputKind::kPng, nullptr, target, problem));
}

// Gives each test a small game directory and an events file for running the real binary. The game
// files hold filler bytes, enough to see whether they were touched.
class OutputCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(tmp_ / "game");
    tmp_.Write("game/spielzug.dat", " 3\r\n");
    tmp_.Write("game/land.dat", std::string(64, 'L'));
    tmp_.Write("game/heere.A", std::string(40, 'H'));
    tmp_.Write("ev", "click 4 70\n");
    // Starts with a blank so that it can be put after other arguments as it is.
    game_ = " --game-dir " + (tmp_ / "game").string();
  }
  // Puts names and contents of the game directory into one string. Comparing it before and after a
  // run shows changed bytes as well as a new file, such as LAND.DAT beside land.dat.
  std::string Files() const {
    std::string all;
    for (const auto& e : std::filesystem::directory_iterator(tmp_ / "game"))
      all += e.path().filename().string() + "=" +
             tmp_.Read("game/" + e.path().filename().string()) + ";";
    return all;
  }
  TempDir tmp_;
  std::string game_;
};

TEST_F(OutputCli, NoOutputOptionWritesOverAGameFileInAnyCase) {
  const std::string before = Files();
  for (const char* name : {"land.dat", "LAND.DAT", "Land.dat", "HEERE.a", "heere.A"}) {
    const std::string path = (tmp_ / "game" / name).string();
    // Every output option has to go through the same check; one that opened its file first would
    // already have emptied it.
    for (const std::string opt : {"--screen-out ", "--colours-out ", "--graphics-out "}) {
      auto r = RunVardun(game_ + " --events " + (tmp_ / "ev").string() + " " + opt + path, tmp_);
      EXPECT_EQ(r.status, 2) << opt << name;
      EXPECT_NE(r.err.find("Datei des Spiels"), std::string::npos) << opt << name << r.err;
      EXPECT_EQ(Files(), before) << opt << name;
    }
    // Here the picture is named by an argument and not by an option. Any failing status will do,
    // as long as the files are unchanged.
    auto r = RunVardun("map-picture " + path + game_, tmp_);
    EXPECT_NE(r.status, 0) << name;
    EXPECT_EQ(Files(), before) << name;
  }
  // A file outside the game that is no screen dump stays as it was.
  tmp_.Write("brief.txt", "Lieber Spieler\n");
  auto r = RunVardun(game_ + " --events " + (tmp_ / "ev").string() + " --screen-out " +
                         (tmp_ / "brief.txt").string(),
                     tmp_);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(tmp_.Read("brief.txt"), "Lieber Spieler\n");
}

// A pipe or standard output as the picture: written or refused at once,
// never a hang (the commands run under a time limit).
TEST_F(OutputCli, PicturesToPipesAndStandardOutput) {
  std::string problem;
  // Drawing a picture needs the console font of the system, so without it the test is skipped and
  // not failed.
  if (!SystemCellFont(problem)) GTEST_SKIP() << "console fonts not installed";
  std::filesystem::create_directory(tmp_ / "pic");
  // A separate directory with a proper map, since land.dat in the other one is filler and cannot
  // be drawn.
  test::WriteFixtureMap(GameDir(tmp_ / "pic"));
  const std::string pic = " --game-dir " + (tmp_ / "pic").string();
  const std::string bin = VARDUN_BINARY;
  // Runs a shell line with both outputs caught in files. The line stands in single quotes and so
  // must hold none itself. The result is the exit status, or -1 if the shell was ended by a
  // signal; a command stopped by timeout gives a status of its own, which no check here accepts.
  auto run = [&](const std::string& cmd) {
    const int rc = std::system(("timeout 20 sh -c '" + cmd + "' >" + (tmp_ / "out").string() +
                                " 2>" + (tmp_ / "err").string())
                                   .c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // The status of a pipeline is that of its last command, here wc, so the byte count is what
  // proves that a picture came out.
  EXPECT_EQ(run(bin + " map-picture - " + pic + " | wc -c"), 0);
  EXPECT_GT(std::stol(tmp_.Read("out")), 1000);
  // Here /dev/stdout is a pipe reached by a path, which is refused although - is accepted. Status
  // 0 is again that of wc, so the refusal has to be looked for in the error output.
  EXPECT_EQ(run(bin + " map-picture /dev/stdout " + pic + " | wc -c"), 0);
  EXPECT_NE(tmp_.Read("err").find("keine gewöhnliche Datei"), std::string::npos)
      << tmp_.Read("err");
  ::mkfifo((tmp_ / "fifo").c_str(), 0600);
  // Nobody reads this pipe, so opening it for writing would wait without end. Status 1 shows that
  // it was refused before that.
  EXPECT_EQ(run(bin + " map-picture " + (tmp_ / "fifo").string() + pic), 1);
  EXPECT_NE(tmp_.Read("err").find("keine gewöhnliche Datei"), std::string::npos);
  // head leaves after one line, and the dump must cope with a reader that stops early.
  EXPECT_EQ(run(bin + game_ + " --events " + (tmp_ / "ev").string() + " --screen-out - | head -1"),
            0);
  EXPECT_EQ(tmp_.Read("out").substr(0, 5), "     ");
}

}  // namespace
}  // namespace vardun
