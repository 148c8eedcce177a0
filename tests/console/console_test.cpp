#include "console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/file_exists.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using test::HeadlessRig;

TEST(FileExists, FilesOnlyReadOnlyOrNot) {
  testing::TempGameDir t;
  t.WriteText("zug.A", "x\r\n");
  t.WriteText("ruest.B", "x\r\n");
  std::filesystem::permissions(t.Path("ruest.B"), std::filesystem::perms::owner_read);
  std::filesystem::create_directory(t.Path("kampf.log"));
  struct Case {
    const char* name;
    bool exists;
  } cases[] = {{"zug.A", true},        {"ZUG.a", true},      {"ruest.B", true},
               {"zug.B", false},       {"kampf.log", false}, {"fehlt/zug.A", false},
               {"kampf.log/x", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(FileExists(t.dir(), c.name), c.exists) << c.name;
}

// Clearing and scrolling blank their rows in the colours of the moment, as
// the colours change back and forth.
TEST(Console, BlanksTakeTheColoursOfTheMoment) {
  HeadlessRig rig("");
  Console& con = rig.con();
  const auto expectRow = [&](int row, int fg, int bg, const char* what) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = rig.At(row, c);
      ASSERT_EQ(cell.ch, ' ') << what << ", column " << c;
      ASSERT_EQ(cell.fg, fg) << what << ", column " << c;
      ASSERT_EQ(cell.bg, bg) << what << ", column " << c;
      ASSERT_FALSE(cell.blink) << what << ", column " << c;
    }
  };
  con.Color(14 + 16, 1);
  con.ClearScreen();
  expectRow(1, 14, 1, "cleared, blinking colour");
  expectRow(25, 14, 1, "cleared, blinking colour");
  con.Color(2, 3);
  con.SetTextWindow(10, 12);
  for (int i = 0; i < 4; ++i) con.PrintLine("x");
  expectRow(12, 7, 3, "scrolled in");
  con.Color(5, 6);
  con.Cls();
  expectRow(10, 5, 6, "window cleared");
  expectRow(9, 14, 1, "above the window");
  con.Color(14, 1);
  con.ClearScreen();
  expectRow(11, 14, 1, "cleared again in the first colours");
}

TEST(Console, PrintWrapsAndScrollsInsideTheWindow) {
  HeadlessRig rig("");
  Console& con = rig.con();
  con.SetTextWindow(20, 22);
  con.Color(14, 1);
  con.PrintLine("eins");
  con.PrintLine("zwei");
  con.PrintLine("drei");
  con.Print("vier");
  EXPECT_EQ(rig.Text(20, 1, 4), "zwei");
  EXPECT_EQ(rig.Text(21, 1, 4), "drei");
  EXPECT_EQ(rig.Text(22, 1, 4), "vier");
  EXPECT_EQ(rig.At(22, 1).fg, 14);
  EXPECT_EQ(rig.At(22, 1).bg, 1);
  // A full bottom row does not scroll until the next character comes.
  con.ResetTextWindow();
  con.Locate(25, 1);
  con.Print(std::string(80, 'x'));
  EXPECT_EQ(rig.At(25, 80).ch, 'x');
  EXPECT_EQ(rig.At(24, 1).ch, ' ');
  con.Print("y");
  EXPECT_EQ(rig.At(24, 80).ch, 'x');
  EXPECT_EQ(rig.At(25, 1).ch, 'y');
}

// Scrolling turns the window's rows in place; every way of writing, reading,
// saving and re-windowing the screen must still see the rows in screen order.
TEST(Console, AWindowScrolledManyTimesKeepsItsRowsInOrder) {
  HeadlessRig rig("");
  Console& con = rig.con();
  con.PrintAt(2, 1, "oben");
  con.PrintAt(8, 1, "unten");
  con.SetTextWindow(3, 7);
  for (int i = 1; i <= 13; ++i) con.PrintLine("L" + std::to_string(i));
  con.Print("end");
  con.PrintAt(4, 10, "X");
  con.Locate(7, 4);  // back behind "end"
  const char* const shown[] = {"L10", "L11", "L12", "L13", "end"};
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(rig.Text(r, 1, 3), shown[r - 3]) << r;
  EXPECT_EQ(rig.At(4, 10).ch, 'X');
  EXPECT_EQ(rig.Text(2, 1, 4), "oben");
  EXPECT_EQ(rig.Text(8, 1, 5), "unten");

  const TextScreen saved = con.SaveScreen();
  con.PrintLine();
  con.PrintLine("neu");  // two more turns of the window
  EXPECT_EQ(rig.Text(5, 1, 3), "end");
  con.RestoreScreen(saved);
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(rig.Text(r, 1, 3), shown[r - 3]) << r;

  con.PrintLine();
  con.PrintLine("neu");
  con.ResetTextWindow();  // the new window starts from the rows as shown
  EXPECT_EQ(rig.Text(5, 1, 3), "end");
  EXPECT_EQ(rig.Text(6, 1, 3), "neu");
  con.Locate(25, 1);
  con.PrintLine("z");
  EXPECT_EQ(rig.Text(1, 1, 4), "oben");
  EXPECT_EQ(rig.Text(4, 1, 3), "end");
  EXPECT_EQ(rig.Text(24, 1, 1), "z");
}

// Printing many lines at once leaves out what scrolls away unseen; the
// screen and the cursor must come out as after printing line by line, from
// any cursor position, on any old content, with lines that wrap.
TEST(Console, PrintLinesEndsAsPrintingEachLine) {
  const std::vector<std::string> lines = {
      "a", "", std::string(80, 'b'), std::string(81, 'c'), std::string(200, 'd'), "e", "f", "g"};
  struct Case {
    int top, bottom, row, col;
    std::size_t count;  // lines printed, from the cycle above
  } cases[] = {{1, 25, 1, 1, 3},    {1, 25, 25, 1, 40}, {1, 25, 10, 7, 40}, {20, 22, 22, 1, 9},
               {20, 22, 5, 3, 9},   {24, 24, 24, 1, 5}, {3, 7, 7, 80, 11},  {1, 25, 25, 1, 26},
               {2, 25, 25, 1, 300}, {10, 12, 11, 1, 4}};
  for (const Case& c : cases) {
    std::vector<std::string> batch;
    for (std::size_t i = 0; i < c.count; ++i)
      batch.push_back(lines[i % lines.size()] + std::to_string(i));
    HeadlessRig oneByOne(""), atOnce("");
    for (HeadlessRig* rig : {&oneByOne, &atOnce}) {
      Console& con = rig->con();
      for (int r = 1; r <= kScreenRows; ++r) con.PrintAt(r, 1, std::string(80, 'a' + r % 26));
      con.SetTextWindow(c.top, c.bottom);
      con.Locate(c.row, c.col);
      con.Color(14, 1);
    }
    for (const std::string& line : batch) oneByOne.con().PrintLine(line);
    atOnce.con().PrintLines(batch);
    const std::string what = "window " + std::to_string(c.top) + "-" + std::to_string(c.bottom) +
                             ", " + std::to_string(c.count) + " lines";
    EXPECT_TRUE(oneByOne.con().screen() == atOnce.con().screen()) << what;
    EXPECT_EQ(oneByOne.con().CursorRow(), atOnce.con().CursorRow()) << what;
    EXPECT_EQ(oneByOne.con().CursorCol(), atOnce.con().CursorCol()) << what;
  }
}

TEST(Console, ZonesBlinkAndClear) {
  HeadlessRig rig("");
  Console& con = rig.con();
  con.PrintAt(3, 1, std::string(20, 'x'));
  con.Locate(3, 1);
  con.Print("Gemark");
  con.NextZone();
  EXPECT_EQ(con.CursorCol(), 15);
  EXPECT_EQ(rig.Text(3, 1, 16), "Gemark        xx");  // blanks up to the zone
  con.Print(std::string(14, 'a'));
  con.NextZone();
  EXPECT_EQ(con.CursorCol(), 43);
  con.Color(12 + 16, 2);
  con.PrintAt(5, 5, "M");
  EXPECT_TRUE(rig.At(5, 5).blink);
  EXPECT_EQ(rig.At(5, 5).fg, 12);
  con.SetTextWindow(5, 6);
  con.Color(7, 4);
  con.Cls();
  EXPECT_EQ(rig.At(5, 5).ch, ' ');
  EXPECT_EQ(rig.At(5, 5).bg, 4);
  EXPECT_EQ(rig.At(3, 1).ch, 'G');  // outside the window
  EXPECT_EQ(con.CursorRow(), 5);
}

TEST(Console, MouseDriverCalls) {
  HeadlessRig rig("move 10 20\nclick 3 3");
  Console& con = rig.con();
  con.MouseMoveTo(4, 41);
  EXPECT_EQ(con.mouseX, 320);
  EXPECT_EQ(con.mouseY, 24);
  con.MouseStatus();
  EXPECT_EQ(con.mouseX, 152);
  EXPECT_EQ(con.mouseY, 72);
  // Ranges clamp what the status reports: a click anywhere lands in row 3.
  con.MouseRangeY(16, 16);
  con.MouseRangeX(80, 200);
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 1);
  EXPECT_EQ(con.mouseY, 16);
  EXPECT_EQ(con.mouseX, 80);
  // A wait for release right after a status without buttons asks nothing.
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 0);
  con.MouseWaitRelease();
}

TEST(HeadlessBackend, EventsReachTheProgramInOrder) {
  // A key typed while the program polls only the mouse is read by its next
  // keyboard read; a click is seen although the keyboard is polled between.
  // The read right after the one that took an event, on the other device,
  // belongs to the same poll: the next event waits for the poll after it.
  HeadlessRig rig("key a\nclick 2 2\nkey b");
  Console& con = rig.con();
  con.MouseStatus();  // takes "a" into the keyboard buffer
  EXPECT_EQ(con.mouseButtons, 0);
  EXPECT_EQ(con.Inkey(), "a");
  con.MouseStatus();  // the poll that read "a": the press is not handed over
  EXPECT_EQ(con.mouseButtons, 0);
  EXPECT_EQ(con.Inkey(), "");  // the press is delivered, not a key
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 1);
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 0);
  EXPECT_EQ(con.Inkey(), "");  // the poll that saw the release
  EXPECT_EQ(con.Inkey(), "b");
}

// A click the program does not look at stays queued, press and release, for
// the next mouse status calls, however many keyboard reads come between; the
// keys after it are handed over meanwhile.
TEST(HeadlessBackend, AClickWaitsForAMouseRead) {
  HeadlessRig rig("click 3 4\nkey b");
  Console& con = rig.con();
  std::string key;
  for (int i = 0; i < 500 && key.empty(); ++i) key = con.Inkey();
  EXPECT_EQ(key, "b");
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 1);
  EXPECT_EQ(con.mouseX, 24);
  EXPECT_EQ(con.mouseY, 16);
  con.MouseStatus();
  EXPECT_EQ(con.mouseButtons, 0);
}

TEST(HeadlessBackend, SnapshotWaitsForEarlierInput) {
  HeadlessRig rig("type ab\nscreen");
  Console& con = rig.con();
  std::string got;
  rig.Run([&] {
    for (;;) {
      std::string k = con.Inkey();
      if (!k.empty()) {
        got += k;
        con.Print(k);
      }
    }
  });
  EXPECT_EQ(got, "ab");
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  EXPECT_EQ(rig.backend().snapshots()[0].at(1, 2).ch, 'b');
}

TEST(HeadlessBackend, VirtualClockAndExhaustion) {
  HeadlessRig rig("");
  Console& con = rig.con();
  double t0 = con.Timer();
  con.Sleep(2.5);
  EXPECT_DOUBLE_EQ(con.Timer() - t0, 2.5);
  EXPECT_FALSE(rig.Run([&] { con.WaitForKey(); }));
}

TEST(EventScript, ParsesAndRejects) {
  auto ev = ParseEventScript("# x\n\nkey F10\nkey enter\ntype  ä \npclick 639 479\nrclick 25 80\n");
  ASSERT_EQ(ev.size(), 2u + 3u + 2u + 2u);
  EXPECT_EQ(ev[0].key, std::string("\0D", 2));
  EXPECT_EQ(ev[1].key, "\r");
  EXPECT_EQ(ev[2].key, " ");
  EXPECT_EQ(ev[3].key, "\x84");
  EXPECT_EQ(ev[4].key, " ");
  EXPECT_EQ(ev[5].x, 639);
  EXPECT_EQ(ev[7].buttons, 2);
  EXPECT_EQ(ev[7].x, 632);
  EXPECT_EQ(ev[7].y, 192);
  for (const char* bad : {"key Nix", "click 0 5", "click 5", "move 26 1", "pmove 640 0", "foo",
                          "click a b", "click 822222222 2", "move 3 -999999999"}) {
    try {
      ParseEventScript(std::string("key a\n") + bad + "\n");
      ADD_FAILURE() << bad;
    } catch (const EventScriptError& e) {
      EXPECT_EQ(e.line, 2) << bad;
    }
  }
}

}  // namespace
}  // namespace vardun
