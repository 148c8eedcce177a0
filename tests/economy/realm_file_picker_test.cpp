#include "economy/realm_file_picker.h"

#include <gtest/gtest.h>

#include <fstream>

#include "gamefiles/realm.h"
#include "rules/realm_range.h"
#include "shell/main_menu.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

struct PickerRun {
  bool done;
  char first, last;
};

// Runs the picker for brief.* on a game with the files; the range starts at
// B to B so that "unchanged" shows.
PickerRun Pick(HeadlessRig& rig, std::initializer_list<const char*> files,
               const char* stem = "brief") {
  for (const char* name : files) {
    std::ofstream out(rig.dir().root() / name);
    out << "x";
  }
  rig.state().realmRange.Set('B', 'B');
  bool done = rig.Run([&] { RealmFilePicker(rig.session(), stem); });
  return {done, static_cast<char>(rig.state().realmRange.first()),
          static_cast<char>(rig.state().realmRange.last())};
}

TEST(RealmFilePicker, ListingAndChoiceLine) {
  HeadlessRig rig("screen\nclick 23 3");
  auto r = Pick(rig, {"brief.A", "brief.C", "brief.BAK"});
  ASSERT_TRUE(r.done);
  const auto& shot = rig.backend().snapshots().at(0);
  auto row = [&](int r) {
    std::string s;
    for (int c = 1; c <= kScreenCols; ++c) s += static_cast<char>(shot.at(r, c).ch);
    return s;
  };
  EXPECT_EQ(row(1).substr(0, 25), "File                Datum");
  EXPECT_EQ(row(2).substr(0, 37), std::string(36, '-') + " ");
  EXPECT_EQ(row(3).substr(0, 20), "BRIEF    A          ");
  EXPECT_EQ(row(4).substr(0, 20), "BRIEF    C          ");
  EXPECT_EQ(row(5).substr(0, 20), std::string(20, ' '));  // the backup is not shown
  EXPECT_EQ(row(23).substr(0, 30), "*ACalle       welches Reich?  ");
  EXPECT_EQ(shot.at(23, 1).fg, 4);
  EXPECT_EQ(shot.at(23, 1).bg, 3);
  EXPECT_EQ(shot.at(23, 28).bg, 3);
  EXPECT_EQ(r.first, 'C');
  EXPECT_EQ(r.last, 'C');
}

TEST(RealmFilePicker, ChoicesByMouseAndKeyboard) {
  struct Case {
    const char* script;
    char first, last;
  } cases[] = {
      {"click 23 2", 'A', 'A'},
      {"click 23 3", 'C', 'C'},
      {"click 23 4", 'A', 'C'},  // every letter of "alle"
      {"click 23 7", 'A', 'C'},
      {"click 23 1", 'B', 'B'},  // "*" keeps the range
      {"rclick 23 2", 'A', 'A'},
      // The pointer is held on row 23 and the columns of the choices.
      {"click 5 2", 'A', 'A'},
      {"click 23 40", 'A', 'C'},
      {"click 1 80", 'A', 'C'},
      // Keyboard: a listed letter, "*", Esc; the highlight and Enter.
      {"key C", 'C', 'C'},
      {"key c", 'C', 'C'},
      {"key B\nkey x\nkey A", 'A', 'A'},  // keys that are no choice are passed over
      {"key *", 'B', 'B'},
      {"key Esc", 'B', 'B'},
      {"key Enter\nkey Left\nkey Enter", 'A', 'C'},  // the highlight starts on "alle"
      {"key Left\nkey Left\nkey Enter", 'C', 'C'},
      {"key Left\nkey Left\nkey Left\nkey Up\nkey Left\nkey Enter", 'B', 'B'},
      {"key Right\nkey Right\nkey Enter", 'A', 'C'},
      {"key Left\nkey Down\nkey Left\nkey Left\nkey Enter", 'A', 'A'},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.script);
    auto r = Pick(rig, {"brief.A", "brief.C", "brief.BAK"});
    ASSERT_TRUE(r.done) << c.script;
    EXPECT_EQ(r.first, c.first) << c.script;
    EXPECT_EQ(r.last, c.last) << c.script;
  }
}

TEST(RealmFilePicker, KeyboardHighlight) {
  HeadlessRig rig("key Left\nkey Left\nscreen\nkey Enter");
  auto r = Pick(rig, {"brief.A", "brief.C"});
  ASSERT_TRUE(r.done);
  const auto& shot = rig.backend().snapshots().at(0);
  EXPECT_EQ(shot.at(23, 3).bg, 7);  // C highlighted
  EXPECT_EQ(shot.at(23, 4).bg, 3);  // "alle" back to red on cyan
  EXPECT_EQ(shot.at(23, 4).fg, 4);
}

TEST(RealmFilePicker, OnlyBackupsNoFileAndFilesThatNameNoRealm) {
  {
    HeadlessRig rig("screen\nclick 23 2");
    auto r = Pick(rig, {"brief.BAK"});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(rig.backend().snapshots().at(0).at(23, 1).ch, '*');
    EXPECT_EQ(rig.backend().snapshots().at(0).at(23, 2).ch, 'a');
    // "alle" offers no realm: the range is blank, no per-realm command runs.
    EXPECT_EQ(r.first, ' ');
    EXPECT_EQ(r.last, ' ');
    EXPECT_TRUE(RealmRange(rig.state()).empty());
  }
  {
    HeadlessRig rig("key *");
    auto r = Pick(rig, {"brief.BAK"});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.first, 'B');
  }
  {
    // No file: the picker returns at once, the range unchanged.
    HeadlessRig rig("");
    auto r = Pick(rig, {"heere.A"});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.first, 'B');
    EXPECT_EQ(r.last, 'B');
  }
  {
    // zug.alt and a name without extension are listed but offer nothing.
    HeadlessRig rig("screen\nclick 23 4");
    auto r = Pick(rig, {"zug.alt", "zug", "zug.D"}, "zug");
    ASSERT_TRUE(r.done);
    EXPECT_EQ(rig.backend().snapshots().at(0).at(23, 2).ch, 'D');
    EXPECT_EQ(rig.backend().snapshots().at(0).at(23, 3).ch, 'a');
    EXPECT_EQ(r.first, 'A');
    EXPECT_EQ(r.last, 'D');
  }
}

TEST(RealmFilePicker, TheMenuItemsRunTheirPickers) {
  struct Case {
    const char* menuClick;
    const char* file;
  } cases[] = {
      {"click 9 50", "brief.C"},
      {"click 14 5", "ruest.C"},
      {"click 18 30", "heere.C"},
      {"click 14 30", "reich.C"},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(std::string(c.menuClick) + "\nclick 23 2\nclick 4 70");
    std::ofstream(rig.dir().root() / c.file) << "x";
    ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); })) << c.file;
    EXPECT_EQ(rig.state().realmRange.first(), 'C') << c.file;
    EXPECT_EQ(rig.state().realmRange.last(), 'C') << c.file;
  }
}

TEST(RealmFilePicker, AButtonHeldFromTheMenuChoosesNothing) {
  // The button that chose the menu item is still down while the picker shows
  // its listing: it chooses nothing, only a new press does.
  {
    HeadlessRig rig("press 9 50\nscreen\nrelease\nclick 23 3");
    std::ofstream(rig.dir().root() / "brief.A") << "x";
    std::ofstream(rig.dir().root() / "brief.D") << "x";
    rig.state().realmRange.Set('B', 'B');
    rig.Run([&] { MainMenu(rig.session()); });
    const TextScreen& held = rig.backend().snapshots().at(0);
    EXPECT_EQ(held.at(3, 1).ch, 'B');   // the listing: "BRIEF    A"
    EXPECT_EQ(held.at(23, 4).ch, 'a');  // the choice line "*ADalle"
    EXPECT_EQ(rig.state().realmRange.first(), 'D');
    EXPECT_EQ(rig.state().realmRange.last(), 'D');
  }
  {
    // Held and never let go: the picker still waits, the range is unchanged.
    HeadlessRig rig("press 9 50");
    std::ofstream(rig.dir().root() / "brief.A") << "x";
    rig.state().realmRange.Set('B', 'B');
    EXPECT_FALSE(rig.Run([&] { MainMenu(rig.session()); }));
    EXPECT_FALSE(rig.con().waitingInMainMenu);
    EXPECT_EQ(rig.state().realmRange.first(), 'B');
    EXPECT_EQ(rig.state().realmRange.last(), 'B');
  }
}

TEST(RealmFilePicker, TheArmamentPickerReseedsFromTheClock) {
  HeadlessRig rig("");
  Pick(rig, {}, "ruest");
  Random expected;
  expected.Seed(1);  // the rig's fixed seed stands for the clock
  EXPECT_EQ(rig.session().rng.Next(), expected.Next());

  // The other pickers leave the generator alone.
  HeadlessRig other("");
  Pick(other, {}, "brief");
  EXPECT_EQ(other.session().rng.Next(), Random().Next());
}

}  // namespace
}  // namespace vardun
