#include "console/line_editor.h"

#include <gtest/gtest.h>

#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Edits `start` at row 5, column 10 with the given keys and returns the answer.
std::string Edit(const std::string& script, std::string start, int max) {
  HeadlessRig rig(script);
  rig.con().Locate(5, 10);
  bool done = rig.Run([&] { LineEditor(rig.con(), start, max); });
  EXPECT_TRUE(done) << "editor still waiting";
  return start;
}

TEST(LineEditor, Answers) {
  struct Case {
    const char* script;
    const char* start;
    int max;
    const char* want;
  } cases[] = {
      {"type abc\nkey Enter", "", 5, "abc"},
      {"key Enter", "  12  ", 6, "12"},           // default confirmed, trimmed
      {"key Enter", "   ", 3, ""},                // only spaces
      {"type xy\nkey Enter", "abcd", 4, "xycd"},  // typing overwrites
      {"type abcdef\nkey Enter", "", 3, "abc"},   // stops at maxLength
      {"key Right\nkey Del\nkey Enter", "abcd", 4, "acd"},
      {"key Right\nkey Right\nkey Backspace\nkey Enter", "abcd", 4, "acd"},
      {"key Backspace\nkey Left\nkey Enter", "ab", 2, "ab"},  // beeps at position 1
      {"type 5\nkey Esc", "12", 2, "\x1b"},
      {"type ü\nkey Enter", "", 2, "\x81"},
      {"key Tab\nkey F1\nkey Enter", "ab", 2, "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Edit(c.script, c.start, c.max), c.want) << c.script << " | " << c.start;
  }
}

TEST(LineEditor, BeepsAndScreen) {
  HeadlessRig rig("key Backspace\ntype abc\nkey Right\nkey Enter");
  rig.con().Locate(3, 20);
  std::string text = "xy";
  ASSERT_TRUE(rig.Run([&] { LineEditor(rig.con(), text, 3); }));
  EXPECT_EQ(text, "abc");
  // Backspace at position 1, the fourth character and Right past the field beep.
  EXPECT_EQ(rig.backend().bells(), 2);
  EXPECT_EQ(rig.Text(3, 20, 3), "abc");
  EXPECT_EQ(rig.At(3, 20).fg, 7);
  EXPECT_EQ(rig.At(3, 20).bg, 0);
}

TEST(BlinkKey, BlinksUntilKeyAndRestoresCursor) {
  // No key for a while: the character alternates between inverse and normal.
  HeadlessRig rig("key Left");
  rig.con().Locate(7, 7);
  std::string ch = "Q";
  ASSERT_TRUE(rig.Run([&] { BlinkKey(rig.con(), ch); }));
  EXPECT_EQ(ch, std::string("\0K", 2));
  EXPECT_EQ(rig.con().CursorRow(), 7);
  EXPECT_EQ(rig.con().CursorCol(), 7);
  EXPECT_EQ(rig.At(7, 7).ch, 'Q');
  // The key came in the first (inverse) phase, which stays on screen.
  EXPECT_EQ(rig.At(7, 7).fg, 0);
  EXPECT_EQ(rig.At(7, 7).bg, 7);
}

TEST(WaitKey, PromptsAndBlanksRow) {
  HeadlessRig rig("screen\nkey x");
  rig.con().Locate(10, 1);
  ASSERT_TRUE(rig.Run([&] { WaitKey(rig.con()); }));
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  EXPECT_EQ(rig.backend().snapshots()[0].at(10, 1).ch, '-');
  EXPECT_EQ(rig.Row(10).substr(0, 24), std::string(24, ' '));
  EXPECT_EQ(rig.con().CursorCol(), 1);
  EXPECT_EQ(rig.backend().bells(), 1);
}

}  // namespace
}  // namespace vardun
