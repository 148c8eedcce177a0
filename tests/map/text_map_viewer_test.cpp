#include "map/text_map_viewer.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/format.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Field 4950 is record 5051, which becomes the centre; its cell is the
// middle one of text rows 11 and 12, at column 31.
constexpr const char* kJumpTo5051 = "type 4950\nkey Enter\n";

std::string CentreNumber(const TextScreen& screen) {
  std::string out;
  for (int c = 32; c <= 35; ++c) out += static_cast<char>(screen.at(11, c).ch);
  return out;
}

std::string Shown(const HeadlessRig& rig, int row, int col, int n) {
  return Cp437ToUtf8(rig.Text(row, col, n));
}

TEST(TextMapViewer, EmptyAnswerShowsField6000AndEnterLeaves) {
  HeadlessRig rig("key Enter\nscreen\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  // Field 6000 is record 4001, already in an even row: it is the centre.
  EXPECT_EQ(CentreNumber(rig.backend().snapshots()[0]), "6000");
  EXPECT_EQ(rig.con().mouseX, 32 * 8);
  EXPECT_EQ(rig.con().mouseY, 11 * 8);
}

TEST(TextMapViewer, FieldNumberPutsTheCentreIntoAnEvenRow) {
  HeadlessRig rig("type 1234\nkey Enter\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  // Field 1234 is record 8767 in row 87; the centre is 8667.
  EXPECT_EQ(rig.Text(11, 32, 4), FieldNo4(test::FixtureFieldNumber(8667)));
}

TEST(TextMapViewer, ArrowPadMovesTheCentre) {
  struct Case {
    int row, col, delta;
  } cases[] = {{20, 77, -600}, {21, 77, -200}, {21, 76, -202}, {21, 78, -198}, {22, 75, -6},
               {22, 76, -2},   {22, 77, 0},    {22, 78, 2},    {22, 79, 6},    {23, 76, 198},
               {23, 77, 200},  {23, 78, 202},  {24, 77, 600}};
  for (const Case& c : cases) {
    HeadlessRig rig(std::string(kJumpTo5051) + "click " + std::to_string(c.row) + " " +
                    std::to_string(c.col) + "\nmove 12 33\nkey Enter\n");
    test::WriteFixtureMap(rig.dir());
    ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); })) << c.row << "," << c.col;
    EXPECT_EQ(rig.Text(11, 32, 4), FieldNo4(test::FixtureFieldNumber(5051 + c.delta)))
        << c.row << "," << c.col;
  }
}

TEST(TextMapViewer, EditModeSetsRiversAndRedrawsTheCell) {
  HeadlessRig rig(std::string(kJumpTo5051) +
                  "move 12 33\n"
                  "key 3\n"        // edit mode is off: nothing
                  "click 12 75\n"  // the switch
                  "move 12 33\n"
                  "key Tab\nkey Tab\n"  // S -> B -> F
                  "key 3\n"
                  "screen\n"
                  "key Enter\n");
  test::WriteFixtureMap(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  MapRecord m = test::ReadField(rig.dir(), 5051);
  EXPECT_EQ(m.rivers, 3);
  EXPECT_EQ(m.roads, 0);
  EXPECT_EQ(m.bridges, 0);
  EXPECT_EQ(rig.state().edgeEditLayer, "F");
  EXPECT_EQ(Shown(rig, 9, 72, 7), "S  B  F");
  EXPECT_EQ(rig.At(9, 78).bg, 4);
  EXPECT_EQ(rig.At(12, 75).bg, 4);  // the switch shows edit mode
  EXPECT_EQ(Shown(rig, 11, 31, 1), "│");
  EXPECT_EQ(Shown(rig, 12, 32, 2), "──");
}

TEST(TextMapViewer, EditModeKeysChangeTheLayersAndTheOwner) {
  struct Case {
    const char* keys;
    int16_t rivers, roads, bridges;
    char owner;
  } cases[] = {
      {"key 5\n", 0, 5, 0, ' '},                 // layer S: roads
      {"key Tab\nkey 6\n", 0, 0, 6, ' '},        // layer B: bridges
      {"key c\n", 0, 0, 0, 'C'},                 // letters are upper-cased
      {"key p\n", 0, 0, 0, 'P'},                 // in edit mode p is a letter
      {"key c\nkey Space\n", 0, 0, 0, ' '},      // a space: no owner
      {"key ü\nkey -\nkey F1\n", 0, 0, 0, ' '},  // other keys: nothing
  };
  for (const Case& c : cases) {
    HeadlessRig rig(std::string(kJumpTo5051) + "click 12 75\nmove 12 33\n" + c.keys +
                    "key Enter\n");
    test::WriteFixtureMap(rig.dir());
    ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); })) << c.keys;
    MapRecord m = test::ReadField(rig.dir(), 5051);
    EXPECT_EQ(m.rivers, c.rivers) << c.keys;
    EXPECT_EQ(m.roads, c.roads) << c.keys;
    EXPECT_EQ(m.bridges, c.bridges) << c.keys;
    EXPECT_EQ(m.owner, c.owner) << c.keys;
    if (c.owner != ' ') {
      EXPECT_EQ(rig.Text(11, 36, 1), std::string(1, c.owner));
    }
  }
}

TEST(TextMapViewer, NothingIsWrittenOffTheMapOrOutsideIt) {
  HeadlessRig rig(
      // A negative number moves the centre off the map without a redraw.
      "type -700\nkey Enter\n"
      "click 12 75\nmove 12 33\n"
      "key 3\nkey A\nkey Esc\nkey p\n"
      // Down by 600: the upper half of the view is off the map.
      "click 24 77\n"
      "click 12 75\nmove 1 10\n"
      "key 3\nkey A\nkey Esc\nkey p\nkey Tab\nkey 4\n"
      "move 3 2\nkey 3\n"  // the blank before a shifted row
      // Clicks and keys outside the map.
      "click 25 1\nclick 25 80\nclick 1 80\nclick 13 75\nclick 19 72\nrclick 12 75\n"
      "key 3\nkey Esc\n"
      "move 1 10\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  const std::string before = test::FileBytes(rig.dir(), "land.dat");
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), before);
  EXPECT_EQ(rig.dir().List(), (std::vector<std::string>{"index.dat", "land.dat"}));
  EXPECT_EQ(rig.Text(1, 1, 6), "++++++");
}

// Esc at the field-number prompt leaves the view where it was and writes
// nothing; Ctrl keys are no digits.
TEST(TextMapViewer, EscAtTheNumberPromptKeepsTheView) {
  const char* cases[] = {
      "key Esc\n",
      "type 12\nkey Esc\n",
      "type \x15\x0b\nkey Esc\n",
  };
  for (const char* keys : cases) {
    HeadlessRig rig(std::string(kJumpTo5051) + "click 18 73\n" + keys + "move 12 33\nkey Enter\n");
    test::WriteFixtureMap(rig.dir());
    const std::string land = test::FileBytes(rig.dir(), "land.dat");
    const std::string index = test::FileBytes(rig.dir(), "index.dat");
    ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); })) << keys;
    EXPECT_EQ(rig.Text(11, 32, 4), FieldNo4(test::FixtureFieldNumber(5051))) << keys;
    EXPECT_EQ(Shown(rig, 18, 72, 8), " Nummer ") << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land) << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "index.dat"), index) << keys;
  }
}

// A key typed with the pointer beside the map is dropped, not applied to the
// field the pointer reaches later.
TEST(TextMapViewer, KeysOffTheMapAreDropped) {
  HeadlessRig rig(std::string(kJumpTo5051) +
                  "click 12 75\nmove 15 75\nkey 3\nkey c\nmove 12 33\nmove 12 34\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  const std::string land = test::FileBytes(rig.dir(), "land.dat");
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land);
}

// Without a mouse the cursor keys move the view as the arrow pad does, and
// Enter leaves wherever the pointer is.
TEST(TextMapViewer, CursorKeysMoveTheView) {
  struct Case {
    const char* key;
    int delta;
  } cases[] = {{"Up", -200},   {"Down", 200}, {"Left", -2}, {"Right", 2},
               {"PgUp", -600}, {"PgDn", 600}, {"Home", -6}, {"End", 6}};
  for (const Case& c : cases) {
    HeadlessRig rig(std::string(kJumpTo5051) + "move 15 75\nkey " + c.key + "\nkey Enter\n");
    test::WriteFixtureMap(rig.dir());
    ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); })) << c.key;
    EXPECT_EQ(rig.Text(11, 32, 4), FieldNo4(test::FixtureFieldNumber(5051 + c.delta))) << c.key;
  }
}

TEST(TextMapViewer, BearingWithoutARulerSaysSo) {
  HeadlessRig rig(std::string(kJumpTo5051) + "move 12 33\nkey p\nscreen\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  std::string row;
  for (int c = 1; c <= 54; ++c)
    AppendUtf8(row, Cp437ToUnicode(rig.backend().snapshots()[0].at(25, c).ch));
  EXPECT_EQ(row, "Auf dieser Gemark steht kein Herrscher: keine Peilung.");
  EXPECT_EQ(rig.dir().List(), (std::vector<std::string>{"index.dat", "land.dat"}));
}

// Without land.dat or index.dat the viewer says that the map is missing and
// creates nothing.
TEST(TextMapViewer, AMissingMapIsReportedAndNotCreated) {
  for (const char* missing : {"land.dat", "index.dat"}) {
    HeadlessRig rig("screen\nkey x\n");
    test::WriteFixtureMap(rig.dir());
    std::filesystem::remove(rig.dir().root() / missing);
    const auto files = rig.dir().List();
    ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); })) << missing;
    EXPECT_EQ(rig.dir().List(), files) << missing;
    std::string row;
    for (int c = 1; c <= 60; ++c)
      AppendUtf8(row, Cp437ToUnicode(rig.backend().snapshots()[0].at(12, c).ch));
    EXPECT_EQ(row.substr(0, 17 + std::string(missing).size()),
              std::string("Die Karte fehlt: ") + missing)
        << missing;
  }
}

// In a script, clicks on the arrow pad sent while the field editor waits for
// its key stay queued: the viewer takes them when it polls the mouse again,
// after the key ended the field editor.
TEST(TextMapViewer, ClicksDuringTheFieldEditorWaitForTheView) {
  HeadlessRig rig(std::string(kJumpTo5051) +
                  "move 12 33\nkey Esc\nclick 22 79\nclick 22 79\nkey x\nmove 12 33\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  EXPECT_EQ(rig.Text(11, 32, 4), FieldNo4(test::FixtureFieldNumber(5051 + 2 * 6)));
}

}  // namespace
}  // namespace vardun
