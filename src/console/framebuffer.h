// The 640 x 480 graphics screen of 16 colours (the standard VGA palette): one
// colour index per pixel. Drawing primitives and text in 8 x 16 cells work on
// it; a backend shows it in a window or writes it as a picture.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vardun {

// One colour of the palette as red, green and blue (0-255).
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of the VGA palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 to 15 their light forms.
extern const std::array<Rgb, 16> kVgaPalette;

// An 8 x 16 font for the 256 code page 437 characters: 16 rows of 8 pixels per
// glyph, the leftmost pixel in the highest bit.
struct CellFont {
  std::array<std::array<uint8_t, 16>, 256> glyphs{};
};

class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  // Text in graphics mode: 80 columns x 30 rows of 8 x 16 pixels.
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 16;
  static constexpr int kTextCols = kWidth / kCellWidth;
  static constexpr int kTextRows = kHeight / kCellHeight;

  Framebuffer() : pixels_(kWidth * kHeight, 0) {}

  // Pixels outside the screen read as 0 and are not drawn.
  uint8_t Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
    return pixels_[static_cast<std::size_t>(y) * kWidth + x];
  }
  void SetPixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    pixels_[static_cast<std::size_t>(y) * kWidth + x] = static_cast<uint8_t>(colour & 15);
  }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Fills the rectangle from (x1, y1) to (x2, y2), both corners included, in
  // either order; the part outside the screen is cut off.
  void FillRect(int x1, int y1, int x2, int y2, int colour);
  void Clear(int colour = 0) { FillRect(0, 0, kWidth - 1, kHeight - 1, colour); }

  // One character into the text cell at row 1..30, column 1..80: the glyph's
  // set pixels in the foreground, the others in the background colour. A
  // cell outside the screen is not drawn.
  void PutChar(int row, int col, uint8_t ch, int fg, int bg, const CellFont& font);
  // A text of code page 437 bytes from that cell on, to the right; what passes
  // column 80 is cut off.
  void PutText(int row, int col, std::string_view text, int fg, int bg, const CellFont& font);

  bool operator==(const Framebuffer&) const = default;

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace vardun
