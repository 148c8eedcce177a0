// The whole turn end to end: two turns of all twenty steps, scripted headless
// on a new standard game, must leave exactly the files of the golden tree
// (tests/turn/whole_turn/golden, rewritten on purpose by regenerate_golden.sh).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "turn/game_consistency.h"

namespace vardun::test {
namespace {

namespace fs = std::filesystem;

const fs::path kTurnDir = fs::path(VARDUN_SOURCE_DIR) / "tests/turn/whole_turn";

std::set<std::string> FilesBelow(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) names.insert(fs::relative(e.path(), root).string());
  return names;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "" when both files hold the same bytes, else the first line that differs.
std::string FirstDifference(const fs::path& want, const fs::path& got) {
  const std::string a = ReadAll(want), b = ReadAll(got);
  if (a == b) return "";
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ha = static_cast<bool>(std::getline(ia, la));
    const bool hb = static_cast<bool>(std::getline(ib, lb));
    if (!ha && !hb) return "line endings differ";
    if (!ha || !hb || la != lb) {
      return "line " + std::to_string(line) + "\n  golden: " + (ha ? la : "<end of file>") +
             "\n  now:    " + (hb ? lb : "<end of file>");
    }
  }
}

// Runs the two turns into tmp/run with the extra options of run_turn.sh and
// compares what they leave with the golden tree.
void ExpectTurnsLeaveTheGoldenTree(const TempDir& tmp, const std::string& options) {
  const std::string cmd = "bash " + (kTurnDir / "run_turn.sh").string() + " " + VARDUN_BINARY +
                          " " + (tmp / "run").string() + " --size standard --turns 2 " + options +
                          " >" + (tmp / "log").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << tmp.Read("log");
  ExpectConsistentGame(tmp / "run/game");

  const fs::path golden = kTurnDir / "golden";
  const fs::path now = tmp / "run/dump";
  const auto want = FilesBelow(golden), got = FilesBelow(now);
  for (const auto& name : want)
    ASSERT_TRUE(got.count(name)) << name << ": in the golden tree, not left by the turn";
  for (const auto& name : got)
    ASSERT_TRUE(want.count(name)) << name << ": left by the turn, not in the golden tree";
  for (const auto& name : want) {
    const std::string diff = FirstDifference(golden / name, now / name);
    ASSERT_EQ(diff, "") << name << " differs from the golden tree at " << diff
                        << "\n(tests/turn/whole_turn/regenerate_golden.sh renews it on purpose)";
  }
}

TEST(WholeTurn, TwoTurnsLeaveTheGoldenTree) {
  TempDir tmp;
  ExpectTurnsLeaveTheGoldenTree(tmp, "");
}

// Every step is killed once at a random moment before it runs to its end:
// the recovery at the next start and the step run again give the same files.
// VARDUN_WHOLE_TURN_KILLS=N runs N kill patterns (by hand: a longer run).
TEST(WholeTurn, KilledStepsLeaveTheGoldenTree) {
  const char* rounds = std::getenv("VARDUN_WHOLE_TURN_KILLS");
  const int n = rounds ? std::max(1, std::atoi(rounds)) : 1;
  for (int seed = 1; seed <= n; ++seed) {
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    TempDir tmp;
    ExpectTurnsLeaveTheGoldenTree(tmp, "--kill " + std::to_string(seed));
    if (HasFatalFailure()) return;
  }
}

// Every step with one of its file calls refused by the disk (ENOSPC from
// that call on, then EIO once): the command fails or completes, the next start recovers, the step
// runs again if its command did not finish, and the files are those of an
// undisturbed run after the step (fault_sweep.sh). CI tries one call per
// step and error; VARDUN_FAULT_SWEEP=K tries K, VARDUN_FAULT_SWEEP=all every
// call (by hand: hours).
TEST(WholeTurn, RefusedFileCallsLeaveTheFilesOfAnUndisturbedRun) {
  const char* env = std::getenv("VARDUN_FAULT_SWEEP");
  const std::string sweep = env ? env : "1";
  const std::string sample = sweep == "all" ? "" : " --sample " + sweep;
  TempDir tmp;
  const std::string cmd = "bash " + (kTurnDir / "fault_sweep.sh").string() + " " + VARDUN_BINARY +
                          " " + VARDUN_FAULT_BINARY + " " + (tmp / "sweep").string() +
                          " --size standard --turns 2" + sample + " >" + (tmp / "log").string() +
                          " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << tmp.Read("log");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

// The turn on the large game, where the files and the selection lists are
// fullest: run in the sanitizer build (ctest --preset asan), where any
// memory fault or undefined behaviour ends a step with a status other than 0.
TEST(WholeTurn, LargeGameRunsCleanUnderTheSanitizers) {
  if (!kSanitizedBuild && !std::getenv("VARDUN_WHOLE_TURN_LARGE"))
    GTEST_SKIP() << "meaningful in the sanitizer build (ctest --preset asan); "
                    "VARDUN_WHOLE_TURN_LARGE=1 runs it here";
  TempDir tmp;
  const std::string cmd = "bash " + (kTurnDir / "run_turn.sh").string() + " " + VARDUN_BINARY +
                          " " + (tmp / "run").string() +
                          " --size large --turns 1 --scripts large_ --no-dump >" +
                          (tmp / "log").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << tmp.Read("log");
  ExpectConsistentGame(tmp / "run/game");
}

}  // namespace
}  // namespace vardun::test
