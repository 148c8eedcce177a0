/*
 * Turns text screens into plain text, one line per row; DumpScreens picks the glyph or the colour
 * form for a whole dump.
 */
#include "devices/screen_dump.h"

#include "platform/cp437.h"

namespace vardun {

std::string ScreenText(const TextScreen& screen) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) AppendUtf8(out, Cp437ToUnicode(screen.at(r, c).ch));
    out += '\n';
  }
  return out;
}

std::string ScreenColours(const TextScreen& screen) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = screen.at(r, c);
      // Blinking becomes bit 4: a blinking fg 14 on bg 1 gives 30, written as 1E1. cell.fg must
      // lie in 0 to 15, since fg >> 4 indexes hex unmasked.
      int fg = cell.fg + (cell.blink ? 16 : 0);
      out += hex[fg >> 4];
      out += hex[fg & 15];
      out += hex[cell.bg & 15];
    }
    out += '\n';
  }
  return out;
}

std::string DumpScreens(const std::vector<TextScreen>& snapshots, const TextScreen& final,
                        bool colours) {
  std::string out;
  // With no snapshots the output is the final screen alone, without a heading.
  for (std::size_t i = 0; i < snapshots.size(); ++i) {
    out += "--- screen " + std::to_string(i + 1) + " ---\n";
    out += colours ? ScreenColours(snapshots[i]) : ScreenText(snapshots[i]);
  }
  out += colours ? ScreenColours(final) : ScreenText(final);
  return out;
}

}  // namespace vardun
