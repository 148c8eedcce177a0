// A command counts as done only when what it wrote lasts: a sync the disk
// refuses (EIO) of an appended report, of the game folder after a new name,
// or of the folders new-game --force exchanges the games in, fails the run;
// the next start takes the command back, and run again it does what it
// would have done.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const fs::path kScript = fs::path(VARDUN_SOURCE_DIR) / "tests/turn/whole_turn/script/turn1";

// Every file of the game directory (the history folder aside) and its bytes.
std::map<std::string, std::string> GameFiles(const TempDir& tmp) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(tmp / "spiel"))
    if (e.is_regular_file())
      files[e.path().filename().string()] = tmp.Read("spiel/" + e.path().filename().string());
  return files;
}

// The names of the files that differ between two states.
std::string Differing(const std::map<std::string, std::string>& a,
                      const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) names += name + " ";
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names += name + " ";
  return names;
}

int RunWith(const std::string& env, const std::string& program, const std::string& args) {
  const std::string cmd = env + " " + program + " " + args + " >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string Step(const TempDir& tmp, const std::string& step) {
  return "--game-dir " + (tmp / "spiel").string() + " --events " +
         (kScript / (step + ".events")).string() + " --seed 18";
}

TEST(RefusedSync, TheCommandFailsAndIsTakenBack) {
  struct Case {
    const char* refused;  // the file or folder whose syncs fail
    const char* step;     // the step whose command meets it
    const char* before;   // the steps run first (up to this one, in order)
  } cases[] = {
      {"spiel", "02_monster", "01_spielzug"},  // zug.q is a new name
      {"bericht.A", "16_rrw", "15_schatz"},    // the report lines appended
  };
  for (const Case& c : cases) {
    TempDir tmp;
    ASSERT_EQ(RunWith("", VARDUN_BINARY, "new-game " + (tmp / "spiel").string() + " --seed 18"), 0);
    std::vector<std::string> steps;
    for (const auto& e : fs::directory_iterator(kScript)) steps.push_back(e.path().stem().string());
    std::sort(steps.begin(), steps.end());
    for (const std::string& step : steps) {
      if (step > c.before) break;
      ASSERT_EQ(RunWith("", VARDUN_BINARY, Step(tmp, step)), 0) << step;
    }
    const auto before = GameFiles(tmp);
    EXPECT_NE(RunWith("VARDUN_FAIL_SYNC=" + std::string(c.refused), VARDUN_FAULT_BINARY,
                      Step(tmp, c.step)),
              0)
        << c.refused;
    tmp.Write("leer.events", "");
    EXPECT_EQ(RunWith("", VARDUN_BINARY,
                      "--game-dir " + (tmp / "spiel").string() + " --events " +
                          (tmp / "leer.events").string()),
              0)
        << c.refused;
    EXPECT_EQ(Differing(GameFiles(tmp), before), "") << c.refused << ": not taken back";
    EXPECT_EQ(RunWith("", VARDUN_BINARY, Step(tmp, c.step)), 0) << c.refused << ": again";
    EXPECT_NE(Differing(GameFiles(tmp), before), "") << c.refused;
  }
}

// new-game --force: a folder that cannot be synced after the exchange
// fails the run; the next run ends with the old or the new game whole.
TEST(RefusedSync, ANewGameWhoseFolderCannotBeSyncedFails) {
  TempDir tmp;
  ASSERT_EQ(RunWith("", VARDUN_BINARY, "new-game " + (tmp / "spiel").string() + " --seed 18"), 0);
  const auto old = GameFiles(tmp);
  EXPECT_NE(RunWith("VARDUN_FAIL_SYNC=spiel", VARDUN_FAULT_BINARY,
                    "new-game " + (tmp / "spiel").string() + " --seed 19 --force"),
            0);
  tmp.Write("leer.events", "");
  EXPECT_EQ(RunWith("", VARDUN_BINARY,
                    "--game-dir " + (tmp / "spiel").string() + " --events " +
                        (tmp / "leer.events").string()),
            0);
  TempDir fresh;
  ASSERT_EQ(RunWith("", VARDUN_BINARY, "new-game " + (fresh / "spiel").string() + " --seed 19"), 0);
  const auto now = GameFiles(tmp);
  EXPECT_TRUE(now == old || now == GameFiles(fresh));
}

}  // namespace
}  // namespace vardun
