#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "platform/format.h"
#include "shell/menu_table.h"
#include "support/headless_rig.h"
#include "support/run_vardun.h"

namespace vardun {
namespace {

using test::HeadlessRig;

TEST(MenuHit, CellsOfLabels) {
  struct Case {
    int row, col, item;
  } cases[] = {
      {4, 2, 1},   {4, 19, 1},   {4, 20, 0},  // " Alles darstellen " ends at column 20
      {11, 18, 7}, {11, 19, 41}, {11, 20, 42}, {11, 21, 42}, {11, 22, 0}, {4, 69, 4},  {4, 78, 4},
      {4, 79, 0},  {2, 30, 0},   {1, 1, 0},    {25, 80, 0},  {7, 8, 5},   {23, 2, 26}, {22, 77, 40},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuHit(c.row, c.col), c.item) << c.row << "," << c.col;
  EXPECT_EQ(MenuTable()[6].label, " ( 4) autom. r\x81sten ");
  EXPECT_EQ(MenuTable()[7].endCol, 19);
}

// The menu after a command that changed the realm range shows the new range
// white on red; after one that left it alone, in the header's colours.
TEST(MainMenu, AChangedRealmRangeStandsOut) {
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  ASSERT_EQ(test::RunVardun("new-game " + game.string() + " --size small --seed 2", tmp).status, 0);
  // " Heere auf Karte aktualisieren " sets A to the last army file (heere.q).
  HeadlessRig rig("click 23 5\nscreen\nclick 23 5\nscreen\nclick 4 70\n", game);
  rig.settings().checklist = false;
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  const auto& shots = rig.backend().snapshots();
  ASSERT_EQ(shots.size(), 2u);
  std::string range;
  for (int c = 30; c < 55; ++c) range += static_cast<char>(shots[0].at(2, c).ch);
  EXPECT_EQ(range, " von Reich A bis Reich Q ");
  EXPECT_EQ(shots[0].at(2, 31).fg, 15);
  EXPECT_EQ(shots[0].at(2, 31).bg, 4);
  EXPECT_EQ(shots[0].at(2, 6).fg, 11);  // the turn keeps its colours
  EXPECT_EQ(shots[1].at(2, 31).fg, 11);
  EXPECT_EQ(shots[1].at(2, 31).bg, 2);
}

TEST(MainMenu, ScreenLayoutAndColours) {
  HeadlessRig rig("screen\nclick 4 70");
  rig.state().turnNumber = 12;
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  const TextScreen& s = rig.backend().snapshots().at(0);
  auto text = [&](int r, int c, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += static_cast<char>(s.at(r, c + i).ch);
    return t;
  };
  EXPECT_EQ(text(2, 30, 25), " von Reich   bis Reich   ");
  EXPECT_EQ(s.at(2, 30).fg, 11);
  EXPECT_EQ(s.at(2, 30).bg, 2);
  EXPECT_EQ(text(2, 5, 13), " Spielzug 12 ");
  EXPECT_EQ(text(4, 69, 10), "   Ende   ");
  EXPECT_EQ(s.at(4, 69).fg, 14);
  EXPECT_EQ(s.at(4, 69).bg, 4);
  EXPECT_EQ(s.at(1, 1).bg, 1);  // the whole screen blue
  EXPECT_EQ(s.at(25, 80).bg, 1);
  EXPECT_EQ(text(11, 2, 20), " ( 5) editieren  FT ");
}

TEST(MainMenu, HeaderShowsRealmRange) {
  HeadlessRig rig("click 4 70");
  rig.state().realmRange.Set('A', 'Q');
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  EXPECT_EQ(rig.Text(2, 30, 25), " von Reich A bis Reich Q ");
}

TEST(MainMenu, HeadingsAndMissesRunNothing) {
  // A heading, a miss and a label's end column run nothing; the menu is still
  // waiting when the script ends.
  HeadlessRig rig("click 7 9\nclick 3 3\nclick 4 20\nscreen");
  EXPECT_FALSE(rig.Run([&] { MainMenu(rig.session()); }));
  EXPECT_TRUE(rig.con().waitingInMainMenu);
  EXPECT_EQ(rig.Text(4, 69, 10), "   Ende   ");
}

TEST(MainMenu, CommandNotBuiltShowsNoticeAndReturns) {
  // The first item that has no command yet, whichever that is.
  const MenuItem* unbuilt = nullptr;
  for (int i = 1; i <= kMenuItemCount && !unbuilt; ++i)
    if (i != kMenuEnde && !IsMenuHeading(i) && !MenuTable()[static_cast<std::size_t>(i)].run)
      unbuilt = &MenuTable()[static_cast<std::size_t>(i)];
  if (!unbuilt) GTEST_SKIP() << "every item has its command";
  HeadlessRig rig("click " + std::to_string(unbuilt->row) + " " + std::to_string(unbuilt->col + 1) +
                  "\nscreen\nkey x\nclick 4 70");
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  const TextScreen& s = rig.backend().snapshots().at(0);
  std::string row24;
  for (int c = 1; c <= 80; ++c) row24 += static_cast<char>(s.at(24, c).ch);
  const std::string notice = Trim(unbuilt->label) + ":";
  EXPECT_EQ(row24.substr(0, notice.size()), notice);
}

TEST(MainMenu, HeldButtonDoesNotChooseAgain) {
  // The press on item 31 is still held when its command has run and the menu
  // is back; it must not run the item again. Only a new press counts.
  HeadlessRig rig("press 17 48\nkey x\nrelease\nclick 4 70");
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
}

TEST(MainMenu, KeyboardWithoutMouse) {
  // The first cursor key highlights item 1; Down goes down its screen
  // column (rows 4, 9, 10), Up back and round, Right along the row to
  // "Ende", Enter runs the highlighted item.
  HeadlessRig rig(
      "key Down\nkey Down\nkey Down\nscreen\nkey Up\nkey Up\nkey Up\nscreen\nkey Down\n"
      "key Right\nkey Right\nkey Right\nkey Enter");
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  const TextScreen& s = rig.backend().snapshots().at(0);
  EXPECT_EQ(s.at(10, 2).fg, 0);  // " ( 4) autom. rüsten " highlighted
  EXPECT_EQ(s.at(10, 2).bg, 7);
  EXPECT_EQ(s.at(4, 2).bg, 4);  // item 1 back in its colours
  const TextScreen& round = rig.backend().snapshots().at(1);
  EXPECT_EQ(round.at(23, 2).bg, 7);  // up past the top: the column's last item

  // In the second column: from " Grob darstellen " down to " (12) SB sortieren ".
  HeadlessRig rig2(
      "key Right\nkey Right\nkey Down\nscreen\nkey Up\nkey Right\nkey Right\nkey Enter");
  ASSERT_TRUE(rig2.Run([&] { MainMenu(rig2.session()); }));
  EXPECT_EQ(rig2.backend().snapshots().at(0).at(9, 24).bg, 7);
}

// In a script a click on "Ende" sent while a command waits for a key (the
// game has no map: the text map says so and waits) stays queued, and the
// key after it is handed over meanwhile: the menu that comes back takes the
// click. (A person's click in a terminal is over by then; the terminal drops
// it, see TerminalProgram.AClickDuringAKeyWaitIsNotReplayedLater.)
TEST(MainMenu, AClickDuringAKeyWaitWaitsForTheMenu) {
  HeadlessRig rig("click 4 30\nclick 4 70\nkey x\n");
  EXPECT_TRUE(rig.Run([&] { MainMenu(rig.session()); })) << "the menu was not left";
  EXPECT_EQ(rig.backend().pending(), 0u);
}

}  // namespace
}  // namespace vardun
