/*
 * Checks the pixel screen of 640 by 480 through its public calls: filled rectangles, single
 * pixels, text cells and the palette. Each test draws on a fresh framebuffer and reads back pixels
 * on both sides of an expected edge, so a shape that is one pixel too large or too small shows up.
 */
#include "console/framebuffer.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(Framebuffer, FillRectCoversBothCornersAndClipsAtTheEdges) {
  Framebuffer fb;
  fb.FillRect(12, 8, 10, 5, 4);  // corners in either order
  // The loop goes one pixel beyond the rectangle on each side; 10 to 12 by 5 to 8 must be filled,
  // the ring around it must still be 0.
  for (int y = 4; y <= 9; ++y)
    for (int x = 9; x <= 13; ++x) {
      const bool inside = x >= 10 && x <= 12 && y >= 5 && y <= 8;
      EXPECT_EQ(fb.Pixel(x, y), inside ? 4 : 0) << x << "," << y;
    }
  fb.FillRect(630, 470, 700, 500, 19);  // colour taken modulo 16
  EXPECT_EQ(fb.Pixel(639, 479), 3);
  EXPECT_EQ(fb.Pixel(629, 479), 0);
  fb.FillRect(-5, -5, -1, -1, 7);  // wholly outside: nothing
  EXPECT_EQ(fb.Pixel(0, 0), 0);
}

TEST(Framebuffer, PixelsOutsideTheScreenAreIgnored) {
  Framebuffer fb;
  fb.SetPixel(-1, 0, 15);
  fb.SetPixel(640, 0, 15);
  fb.SetPixel(0, 480, 15);
  // Comparing the whole screen also catches a write that wraps, such as x = 640 landing at the
  // start of the next row.
  EXPECT_EQ(fb, Framebuffer());
  EXPECT_EQ(fb.Pixel(-1, -1), 0);
}

TEST(Framebuffer, TextCellsAreEightBySixteenFromRowAndColumnOne) {
  CellFont font;
  font.glyphs['A'].fill(0);
  font.glyphs['A'][0] = 0x80;   // top-left pixel
  font.glyphs['A'][15] = 0x01;  // bottom-right pixel
  Framebuffer fb;
  fb.Clear(2);
  fb.PutText(3, 79, "AAA", 14, 1, font);  // the third cell is past column 80
  // Row 3, column 79 counted from one: the cell's corner is at x = 624, y = 32.
  const int x0 = 78 * 8, y0 = 2 * 16;
  EXPECT_EQ(fb.Pixel(x0, y0), 14);
  EXPECT_EQ(fb.Pixel(x0 + 1, y0), 1);
  EXPECT_EQ(fb.Pixel(x0 + 7, y0 + 15), 14);
  EXPECT_EQ(fb.Pixel(x0 + 8, y0), 14);  // second cell, column 80
  EXPECT_EQ(fb.Pixel(x0 - 1, y0), 2);
  EXPECT_EQ(fb.Pixel(x0, y0 + 16), 2);
  // Row 31 would begin at y = 480, just below the screen.
  fb.PutChar(31, 1, 'A', 15, 15, font);  // row 31 does not exist
  fb.PutChar(1, 0, 'A', 15, 15, font);
  EXPECT_EQ(fb.Pixel(0, 0), 2);
}

TEST(Framebuffer, PaletteIsTheVgaOne) {
  EXPECT_EQ(kVgaPalette[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(kVgaPalette[6], (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(kVgaPalette[7], (Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(kVgaPalette[9], (Rgb{0x55, 0x55, 0xFF}));
  EXPECT_EQ(kVgaPalette[14], (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(kVgaPalette[15], (Rgb{0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace vardun
