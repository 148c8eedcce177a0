/*
 * Draws rectangles, lines and text by writing palette indices into one pixel vector stored row
 * after row. Lines are built from FillRect squares and text from SetPixel calls, so both are
 * clipped at the picture's edges.
 */
#include "console/indexed_image.h"

#include <algorithm>
#include <cstdlib>

namespace vardun {

// The pixel vector is sized from the clamped members, which are declared before it, so a width or
// height below 1 counts as 1.
IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> palette, uint8_t background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      background_(background),
      palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width_) * height_, background) {}

void IndexedImage::FillRect(int x, int y, int w, int h, uint8_t colour) {
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min(x + w, width_), y2 = std::min(y + h, height_);
  // std::fill needs a start that is not behind its end. With x = -3 and w = 5, columns 0 and 1
  // remain.
  if (x1 >= x2 || y1 >= y2) return;
  for (int row = y1; row < y2; ++row) {
    auto start = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_;
    std::fill(start + x1, start + x2, colour);
  }
}

void IndexedImage::Line(int x1, int y1, int x2, int y2, int thickness, uint8_t colour) {
  const int t = std::max(thickness, 1);
  // An even brush reaches further right and down: thickness 4 gives half 1 and covers x1 - 1 to x1
  // + 2.
  const int half = (t - 1) / 2;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    FillRect(x1 - half, y1 - half, t, t, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void IndexedImage::Text(int x, int y, std::string_view text, uint8_t colour, const CellFont& font) {
  for (char c : text) {
    // The cast keeps bytes from 128 up from becoming negative indices where char is signed.
    const auto& glyph = font.glyphs[static_cast<uint8_t>(c)];
    for (int dy = 0; dy < Framebuffer::kCellHeight; ++dy)
      for (int dx = 0; dx < Framebuffer::kCellWidth; ++dx)
        if (glyph[static_cast<std::size_t>(dy)] & (0x80 >> dx)) SetPixel(x + dx, y + dy, colour);
    x += Framebuffer::kCellWidth;
  }
}

}  // namespace vardun
