#include "console/selection_list.h"

#include <gtest/gtest.h>

#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

struct ListRun {
  bool done;
  int selection;
};

// Runs the list of `count` entries "Eintrag N" with the script; the rig keeps
// the screen.
ListRun RunList(HeadlessRig& rig, int count, int width = 20) {
  for (int i = 1; i <= count; ++i) rig.state().ListItems[i] = "Eintrag " + std::to_string(i);
  bool done = rig.Run([&] { SelectionList(rig.con(), rig.state(), count, width); });
  return {done, rig.state().listSelection};
}

// The entry shown in the window line i (row 3 + i), without padding.
std::string Line(HeadlessRig& rig, int i) {
  std::string t = rig.Text(3 + i, 44, 18);
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(SelectionList, BoxAndHighlight) {
  HeadlessRig rig("screen\nkey Enter");
  auto r = RunList(rig, 5, 12);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.selection, 1);
  const auto& shot = rig.backend().snapshots().at(0);
  EXPECT_EQ(shot.at(3, 42).ch, 0xC9);
  EXPECT_EQ(shot.at(3, 43).ch, 0xCD);
  EXPECT_EQ(shot.at(3, 55).ch, 0xBB);
  EXPECT_EQ(shot.at(4, 42).ch, 0xBA);
  EXPECT_EQ(shot.at(4, 55).ch, 0xBA);
  EXPECT_EQ(shot.at(9, 42).ch, 0xC8);
  EXPECT_EQ(shot.at(9, 55).ch, 0xBC);
  // Entry 1 highlighted black on light grey, entry 2 normal.
  EXPECT_EQ(shot.at(4, 44).ch, 'E');
  EXPECT_EQ(shot.at(4, 44).fg, 0);
  EXPECT_EQ(shot.at(4, 44).bg, 7);
  EXPECT_EQ(shot.at(5, 44).bg, 0);
}

TEST(SelectionList, KeyMovesAndScrolling) {
  struct Case {
    const char* script;
    int count;
    int want;
    int topEntry;  // the entry shown in the first window line at the end
  } cases[] = {
      {"key PgDn\nkey Enter", 5, 5, 1},      {"key Down\nkey Down\nkey Up\nkey Enter", 5, 2, 1},
      {"key Up\nkey Enter", 5, 1, 1},  // beep at the top
      {"key End\nkey Enter", 50, 50, 31},    {"key End\nkey Home\nkey Enter", 50, 1, 1},
      {"key PgDn\nkey Enter", 50, 20, 20},   {"key End\nkey Down\nkey Enter", 50, 50, 31},
      {"key x\nkey F5\nkey Enter", 3, 1, 1},
  };
  for (const auto& c : cases) {
    HeadlessRig rig(c.script);
    auto r = RunList(rig, c.count);
    ASSERT_TRUE(r.done) << c.script;
    EXPECT_EQ(r.selection, c.want) << c.script;
    EXPECT_EQ(Line(rig, 1), "Eintrag " + std::to_string(c.topEntry)) << c.script;
  }
}

TEST(SelectionList, DownFromLastWindowLineScrollsByOne) {
  std::string script;
  for (int i = 0; i < 20; ++i) script += "key Down\n";
  script += "key Enter\n";
  HeadlessRig rig(script);
  auto r = RunList(rig, 50);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.selection, 21);
  EXPECT_EQ(Line(rig, 1), "Eintrag 2");
  EXPECT_EQ(Line(rig, 20), "Eintrag 21");
}

TEST(SelectionList, PgUpNearTop) {
  // 11 x Down from 1 reaches 12 with the window still at 1; End/Home-free
  // route to first 3: go to 22 (first 3) and back up to 12.
  std::string script;
  for (int i = 0; i < 21; ++i) script += "key Down\n";  // selection 22, first 3
  for (int i = 0; i < 10; ++i) script += "key Up\n";    // selection 12, first 3
  script += "key PgUp\nkey Enter\n";
  HeadlessRig rig(script);
  auto r = RunList(rig, 50);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.selection, 1);
  EXPECT_EQ(Line(rig, 1), "Eintrag 1");
}

TEST(SelectionList, MouseStepsAndChooses) {
  // The pointer sits at row 12, column 10 after each step: moving it up or
  // down by any amount is one step; a left click chooses.
  HeadlessRig rig("move 15 10\nmove 20 10\nmove 3 10\nclick 12 10");
  auto r = RunList(rig, 10);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.selection, 2);
}

// What a script sends after a key reaches the list's next poll, once the key
// was acted on: a snapshot shows the moved highlight, a click chooses the
// entry the key moved to.
TEST(SelectionList, EventsAfterAKeyReachTheNextPoll) {
  {
    HeadlessRig rig("key Down\nscreen\nkey Enter");
    auto r = RunList(rig, 5);
    ASSERT_TRUE(r.done);
    const auto& shot = rig.backend().snapshots().at(0);
    EXPECT_EQ(shot.at(5, 44).bg, 7);  // entry 2 highlighted
    EXPECT_EQ(shot.at(4, 44).bg, 0);
  }
  const struct {
    const char* script;
    int want;
  } cases[] = {
      {"key Down\nclick 12 10", 2},
      {"key Down\nkey Down\nclick 12 10", 3},
      {"key End\nclick 12 10", 5},
      {"key Down\nmove 3 10\nkey Enter", 1},
  };
  for (const auto& c : cases) {
    HeadlessRig rig(c.script);
    auto r = RunList(rig, 5);
    ASSERT_TRUE(r.done) << c.script;
    EXPECT_EQ(r.selection, c.want) << c.script;
  }
}

TEST(SelectionList, RightButtonNeitherChoosesNorEnds) {
  HeadlessRig rig("rclick 12 10\nkey Down\nkey Enter");
  auto r = RunList(rig, 10);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.selection, 2);
}

TEST(SelectionList, LongEntriesAreCut) {
  HeadlessRig rig("key Enter");
  rig.state().ListItems[1] = std::string(40, 'x');
  ASSERT_TRUE(rig.Run([&] { SelectionList(rig.con(), rig.state(), 1, 10); }));
  EXPECT_EQ(rig.Text(4, 43, 11), " xxxxxxxxx\xBA");
  EXPECT_EQ(rig.state().ListItems[1].size(), 40u);
}

TEST(SelectionList, ClearsOnlyTheTextWindow) {
  // The editors print the realm in row 1 and let the list use the rows below.
  HeadlessRig rig("key Enter");
  rig.con().PrintAt(1, 1, "Reich A");
  rig.con().PrintAt(2, 1, "alt");
  rig.con().SetTextWindow(2, 25);
  auto r = RunList(rig, 3);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(rig.Text(1, 1, 7), "Reich A");
  EXPECT_EQ(rig.Text(2, 1, 3), "   ");
  EXPECT_EQ(rig.At(4, 42).ch, 0xBA);
}

}  // namespace
}  // namespace vardun
