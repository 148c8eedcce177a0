// Commands that only read a realm's file do not make it: a realm of the
// range without a building or territory file (the monsters have neither in a
// new game) keeps having none, and a game without mine.dat gets none.
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/history.h"
#include "shell/dispatch.h"
#include "shell/menu_table.h"
#include "support/headless_rig.h"
#include "support/run_vardun.h"

namespace vardun {
namespace {

int ItemOf(const std::string& text) {
  for (int i = 1; i <= kMenuItemCount; ++i)
    if (MenuTable()[i].label.find(Utf8ToCp437(text)) != std::string::npos) return i;
  ADD_FAILURE() << text;
  return 0;
}

TEST(ReadingCommands, MakeNoFileTheyOnlyRead) {
  const char* commands[] = {
      "12a Steuern",       "(16) RRW",          "(14) SB neu",         "SB komplett",
      "(20) SB = OK",      "(12) SB sortieren", "Reich manipulieren",  "Schatz edit.",
      "(17) Minen suchen", "( 6) sortieren",    "(15) Schatz berech.", "Heere auf Karte"};
  test::TempDir tmp;
  const auto fresh = tmp / "neu";
  ASSERT_EQ(test::RunVardun("new-game " + fresh.string() + " --size small --seed 2", tmp).status,
            0);
  std::filesystem::remove(fresh / "mine.dat");
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    const auto game = tmp / "spiel";
    std::filesystem::remove_all(game);
    std::filesystem::copy(fresh, game);
    std::string keys;
    for (int k = 0; k < 200; ++k) keys += "key Enter\n";
    test::HeadlessRig rig(keys, game);
    rig.settings().checklist = false;
    rig.state().turnNumber = 1;
    rig.state().realmRange.Set('A', 'Q');
    rig.Run([&] { RunMenuItem(rig.session(), ItemOf(command)); });
    const std::vector<std::string> files = rig.dir().List();
    for (const char* made : {"bau.Q", "reich.Q", "mine.dat"})
      EXPECT_EQ(
          std::count_if(files.begin(), files.end(),
                        [&](const std::string& f) { return strcasecmp(f.c_str(), made) == 0; }),
          0)
          << made;
  }
}

// The file pickers only list files and set the realm range: they are no
// command of the history (nothing recorded, nothing to take back), while the
// realm they offer is chosen; a command that may change files is recorded.
TEST(ReadingCommands, ThePickersAreNoCommandsOfTheHistory) {
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  ASSERT_EQ(test::RunVardun("new-game " + game.string() + " --size small --seed 2", tmp).status, 0);
  for (const char* made : {"ruest.C", "brief.C"}) std::ofstream(game / made) << "x";
  for (const char* picker : {"dir *.ruest", "dir *.reich", "dir *.heere", "dir brief.*"}) {
    SCOPED_TRACE(picker);
    test::HeadlessRig rig("key C", game);
    rig.settings().checklist = false;
    rig.state().turnNumber = 1;
    rig.state().realmRange.Set('A', 'Q');
    rig.Run([&] { RunMenuItem(rig.session(), ItemOf(picker)); });
    EXPECT_TRUE(History(game).Ran().empty());
    EXPECT_EQ(rig.state().realmRange.first(), 'C');
    EXPECT_EQ(rig.state().realmRange.last(), 'C');
  }
  test::HeadlessRig rig("", game);
  rig.settings().checklist = false;
  rig.state().turnNumber = 1;
  rig.state().realmRange.Set('A', 'Q');
  rig.Run([&] { RunMenuItem(rig.session(), ItemOf("(12) SB sortieren")); });
  EXPECT_EQ(History(game).Ran().size(), 1u);
}

}  // namespace
}  // namespace vardun
