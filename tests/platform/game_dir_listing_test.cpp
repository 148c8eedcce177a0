#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/command_files.h"
#include "platform/game_dir.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// While a command runs, names are matched against its listing ignoring case,
// and the listing follows the program's own creates and removals.
TEST(GameDirListing, MatchesIgnoringCaseAndFollowsCreatesAndRemovals) {
  testing::TempGameDir t;
  t.WriteText("Zug.A", "x\r\n");
  t.WriteText("zug.a", "y\r\n");
  t.WriteText("brief.B", "z\r\n");
  const GameDir& dir = t.dir();
  CommandFiles command(dir);
  using Names = std::vector<std::string>;

  EXPECT_EQ(Sorted(dir.NamesMatching("ZUG.A")), (Names{"Zug.A", "zug.a"}));
  EXPECT_EQ(dir.NamesMatching("Brief.b"), Names{"brief.B"});
  EXPECT_TRUE(dir.NamesMatching("brief.C").empty());

  dir.NoteCreated("Neu.X");
  dir.NoteCreated("Neu.X");  // known already: listed once
  EXPECT_EQ(dir.NamesMatching("neu.x"), Names{"Neu.X"});
  const Names listed = dir.Names();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Neu.X"), 1);

  dir.NoteRemoved("zug.a");
  EXPECT_EQ(dir.NamesMatching("zug.A"), Names{"Zug.A"});
  dir.NoteRemoved("zug.a");  // gone already: nothing changes
  dir.NoteRemoved("Zug.A");
  EXPECT_TRUE(dir.NamesMatching("ZUG.A").empty());
  dir.NoteCreated("ZUG.A");
  EXPECT_EQ(dir.NamesMatching("zug.a"), Names{"ZUG.A"});
  EXPECT_EQ(Sorted(dir.Names()), (Names{"Neu.X", "ZUG.A", "brief.B"}));
}

}  // namespace
}  // namespace vardun
