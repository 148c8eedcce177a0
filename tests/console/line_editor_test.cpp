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

// A number field takes the characters of a number only, and Enter on a text
// that is no number beeps and stays in the field.
TEST(LineEditor, NumberFields) {
  struct Case {
    const char* script;
    const char* start;
    int max;
    const char* want;
    int bells;
  } cases[] = {
      {"type abc\nkey Enter", "1930", 6, "1930", 3},
      {"type 12abc\nkey Enter", "", 6, "12", 3},
      {"type -5\nkey Enter", "1930", 4, "-530", 0},
      {"type 1.5\nkey Enter", "", 4, "1.5", 0},
      {"key Del\nkey Del\nkey Enter", "12", 2, "", 0},  // nothing typed: no number, 0
      {"type 1-2\nkey Enter\nkey Backspace\nkey Backspace\nkey Enter", "", 4, "1", 1},
      {"type 1 2\nkey Enter\nkey Left\nkey Left\nkey Del\nkey Enter", "", 4, "12", 1},
      {"type x\nkey Esc", "12", 2, "\x1b", 1},
      {"type 99999\nkey Enter", "", 5, "99999", 0},  // the field's range is the caller's
  };
  for (const auto& c : cases) {
    HeadlessRig rig(c.script);
    rig.con().Locate(5, 10);
    std::string text = c.start;
    ASSERT_TRUE(rig.Run([&] { LineEditor(rig.con(), text, c.max, FieldKind::kNumber); }))
        << c.script;
    EXPECT_EQ(text, c.want) << c.script;
    EXPECT_EQ(rig.backend().bells(), c.bells) << c.script;
  }
  for (const char* number : {"", "0", "-12", "+3", "1.5", ".5", "7."})
    EXPECT_TRUE(IsNumberText(number)) << number;
  for (const char* no : {"-", ".", "1-2", "1 2", "abc", "12a", "+-1"})
    EXPECT_FALSE(IsNumberText(no)) << no;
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
