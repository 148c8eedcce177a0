/*
 * Draws filled rectangles and font characters by writing colour indices into one row-by-row pixel
 * array. PutText hands each byte to PutChar, which sets the cell pixel by pixel through SetPixel.
 */
#include "console/framebuffer.h"

#include <algorithm>

namespace vardun {

const std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

void Framebuffer::FillRect(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The corners must be in order before this clipping: it limits x1 only from below and x2 only
  // from above, so a swap afterwards could leave x2 at 700, past the end of the row.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  const auto c = static_cast<uint8_t>(colour & 15);
  for (int y = y1; y <= y2; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
    std::fill(row + x1, row + x2 + 1, c);
  }
}

void Framebuffer::PutChar(int row, int col, uint8_t ch, int fg, int bg, const CellFont& font) {
  if (row < 1 || row > kTextRows || col < 1 || col > kTextCols) return;
  const int x0 = (col - 1) * kCellWidth;
  const int y0 = (row - 1) * kCellHeight;
  const auto& glyph = font.glyphs[ch];
  for (int dy = 0; dy < kCellHeight; ++dy) {
    const uint8_t bits = glyph[dy];
    // Bit 0x80 is the leftmost pixel, so a glyph row of 0x81 sets the first and last of the eight.
    for (int dx = 0; dx < kCellWidth; ++dx)
      SetPixel(x0 + dx, y0 + dy, (bits & (0x80 >> dx)) ? fg : bg);
  }
}

void Framebuffer::PutText(int row, int col, std::string_view text, int fg, int bg,
                          const CellFont& font) {
  for (char c : text) {
    if (col > kTextCols) break;
    PutChar(row, col++, static_cast<uint8_t>(c), fg, bg, font);
  }
}

}  // namespace vardun
