#include "devices/terminal_look.h"

#include <array>

namespace vardun {

ShownCell ShowCell(const Cell& cell, bool blinkLit, bool pointerHere) {
  ShownCell s{cell.ch, cell.fg, cell.bg};
  if (pointerHere) {
    s.fg = static_cast<uint8_t>((cell.fg & 7) ^ 7);
    s.bg = static_cast<uint8_t>((cell.bg & 7) ^ 7);
  } else if (cell.blink && !blinkLit) {
    s.ch = ' ';
  }
  return s;
}

int AnsiColour(int dosColour) {
  // DOS counts blue, green, cyan, red; ANSI counts red, green, yellow, blue.
  static constexpr std::array<int, 8> kBase = {0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[dosColour & 7] + (dosColour & 8);
}

char AsciiStandIn(uint8_t b) {
  if (b >= 0x20 && b < 0x7F) return static_cast<char>(b);
  // 0x00-0x1F: the graphic symbols of the control range.
  static constexpr char kLow[] = " @@*****#o#mfdd*><|!PS_|^v><L-^v";
  if (b < 0x20) return kLow[b];
  if (b == 0x7F) return '^';
  // 0x80-0xFF: accented letters, symbols, box drawing, Greek and maths.
  static constexpr char kHigh[] =
      "CueaaaaceeeiiiAA"   // 80
      "EaAooouuyOUcLYPf"   // 90
      "aiounNao?--24!<>"   // A0
      "###|++++++|+++++"   // B0
      "++++-++++++++-++"   // C0
      "+++++++++++#####"   // D0
      "aBGpSsmtFTOd8feU"   // E0
      "=+><()/=o..vn2# ";  // F0
  return kHigh[b - 0x80];
}

}  // namespace vardun
