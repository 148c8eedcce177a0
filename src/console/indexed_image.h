// A picture of any size in a palette of its own (up to 256 colours): one
// palette index per pixel, with filled rectangles, thick lines and text in an
// 8 x 16 cell font. The players' maps are drawn on it and written as PNG.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/framebuffer.h"

namespace vardun {

class IndexedImage {
 public:
  IndexedImage(int width, int height, std::vector<Rgb> palette, uint8_t background = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgb>& palette() const { return palette_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Pixels outside the picture read as the background and are not drawn.
  uint8_t Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }
  void SetPixel(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
  }
  // The rectangle of `w` x `h` pixels from (x, y); the part outside is cut off.
  void FillRect(int x, int y, int w, int h, uint8_t colour);
  // A line from (x1, y1) to (x2, y2) drawn with a square brush of
  // `thickness` pixels.
  void Line(int x1, int y1, int x2, int y2, int thickness, uint8_t colour);
  // Code page 437 text from (x, y) to the right, the glyphs' set pixels in
  // `colour`, the others left as they are.
  void Text(int x, int y, std::string_view text, uint8_t colour, const CellFont& font);

 private:
  int width_;
  int height_;
  uint8_t background_;
  std::vector<Rgb> palette_;
  std::vector<uint8_t> pixels_;
};

}  // namespace vardun
