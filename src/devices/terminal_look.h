// What a screen cell looks like on a terminal: the blink phase, the program's
// mouse pointer drawn over it, the terminal's colour numbers, and the ASCII
// stand-ins for terminals that cannot show the code page 437 glyphs.
#pragma once

#include <cstdint>

#include "console/screen.h"

namespace vardun {

// A cell as it is drawn: glyph byte and colours 0-15 (no blinking left).
struct ShownCell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool operator==(const ShownCell&) const = default;
};

// A blinking cell shows its background only in the dark phase. The pointer
// cell looks like the text-mode mouse cursor of a DOS driver: blink and
// intensity dropped, both colours inverted.
ShownCell ShowCell(const Cell& cell, bool blinkLit, bool pointerHere);

// The ANSI colour number (0-7, 8-15 the bright forms) of a DOS text colour.
int AnsiColour(int dosColour);

// An ASCII character for a code page 437 byte: the byte itself for printable
// ASCII, a look-alike for the letters, lines and symbols above.
char AsciiStandIn(uint8_t byte);

}  // namespace vardun
