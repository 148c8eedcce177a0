// The command line itself: seeds that would wrap around, and show taking any
// path since it only reads.
#include <gtest/gtest.h>

#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::RunVardun;
using test::TempDir;

// Everything but the seed is usable here, game directory, turn file and events alike, so the
// refusal can only come from the sign.
TEST(CommandLine, NegativeSeedsAreRefused) {
  TempDir tmp;
  tmp.Write("spielzug.dat", " 1\r\n");
  tmp.Write("ev", "click 4 70\n");
  auto r = RunVardun(
      "--game-dir " + tmp.path().string() + " --events " + (tmp / "ev").string() + " --seed -1",
      tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("nicht negativ"), std::string::npos) << r.err;
  r = RunVardun("new-game " + (tmp / "neu").string() + " --seed -5 --size small", tmp);
  EXPECT_EQ(r.status, 2);
  // The seed has to be checked before the new game's directory is created.
  EXPECT_FALSE(std::filesystem::exists(tmp / "neu"));
  // The first command line again with a valid seed ends with 0, which rules out the other
  // arguments as the cause.
  EXPECT_EQ(RunVardun("--game-dir " + tmp.path().string() + " --events " + (tmp / "ev").string() +
                          " --seed 18",
                      tmp)
                .status,
            0);
}

TEST(CommandLine, ShowTakesAnyPath) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "spiel");
  // The directory holds no spielzug.dat, which a start with --game-dir insists on; show has to do
  // without it.
  tmp.Write("spiel/zug.A", "201 K\r\n");
  auto r = RunVardun("show " + (tmp / "spiel" / "zug.A").string(), tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("201 K"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace vardun
