/*
 * Checks, without any terminal, how a text cell turns into what the terminal shows: blink phase
 * and pointer, the colour numbering, and the ASCII replacement for each byte. The functions are
 * called directly with fixed values.
 */
#include "devices/terminal_look.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(TerminalLook, BlinkAndPointer) {
  Cell blinking{'A', 14, 4, true};
  EXPECT_EQ(ShowCell(blinking, true, false), (ShownCell{'A', 14, 4}));
  EXPECT_EQ(ShowCell(blinking, false, false), (ShownCell{' ', 14, 4}));
  // The pointer: blink and intensity dropped, both colours inverted.
  EXPECT_EQ(ShowCell(blinking, false, true), (ShownCell{'A', 1, 3}));
  // Worked example: foreground 15 loses its intensity bit and becomes 7, then 7 ^ 7 = 0;
  // background 0 ^ 7 = 7.
  EXPECT_EQ(ShowCell(Cell{' ', 7, 1, false}, true, true), (ShownCell{' ', 0, 6}));
  EXPECT_EQ(ShowCell(Cell{'x', 15, 0, false}, true, true), (ShownCell{'x', 0, 7}));
}

TEST(TerminalLook, AnsiColours) {
  // Bits 0 and 2 change places and the intensity bit stays: 11 is 8 + 3 and becomes 8 + 6 = 14.
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(AnsiColour(i), want[i]) << i;
}

TEST(TerminalLook, AsciiStandIns) {
  struct Case {
    uint8_t byte;
    char want;
  } cases[] = {{'A', 'A'},  {0x00, ' '}, {0x10, '>'}, {0x11, '<'}, {0x18, '^'}, {0x19, 'v'},
               {0x1A, '>'}, {0x1B, '<'}, {0x81, 'u'}, {0x84, 'a'}, {0x94, 'o'}, {0x8E, 'A'},
               {0x99, 'O'}, {0x9A, 'U'}, {0xE1, 'B'}, {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'},
               {0xB0, '#'}, {0xDB, '#'}, {0xFF, ' '}};
  for (const auto& c : cases) EXPECT_EQ(AsciiStandIn(c.byte), c.want) << int(c.byte);
  // No byte may yield a control character or anything beyond ASCII.
  for (int b = 0; b < 256; ++b) {
    char c = AsciiStandIn(static_cast<uint8_t>(b));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
  }
}

}  // namespace
}  // namespace vardun
