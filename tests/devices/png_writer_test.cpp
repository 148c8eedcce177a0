/*
 * Writes framebuffers to PNG files in a temporary directory and checks the result by decoding it
 * again or by comparing raw bytes. The tests cover the colours at several scales, the message text
 * for a refused scale or path, and which existing files may be replaced. Each failure must return
 * false and leave its German reason in the string passed as the last argument.
 */
#include "devices/png_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/png_read.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {
using test::Picture;
using test::ReadPng;
using test::TempDir;

TEST(PngWriter, RoundTripGivesTheVgaColoursAtEveryScale) {
  Framebuffer fb;
  // Sixteen bars of 40 columns fill the width of 640; colour 9, for example, covers x from 360 to
  // 399.
  for (int c = 0; c < 16; ++c) fb.FillRect(c * 40, 0, c * 40 + 39, 479, c);
  fb.SetPixel(1, 1, 15);
  fb.SetPixel(639, 479, 9);
  TempDir dir;
  for (int scale : {1, 3}) {
    const auto file = dir.path() / ("map" + std::to_string(scale) + ".png");
    std::string problem;
    ASSERT_TRUE(WritePng(file, fb, scale, problem)) << problem;
    Picture pic;
    ASSERT_TRUE(ReadPng(file, pic));
    ASSERT_EQ(pic.width, 640 * scale);
    ASSERT_EQ(pic.height, 480 * scale);
    // Samples a grid of source pixels and looks at the first and last copy in each enlarged block:
    // at scale 3, x = 5 must show at 15 and 17. At scale 1 both offsets are 0.
    for (int y = 0; y < 480; y += 7)
      for (int x = 0; x < 640; x += 5)
        for (int d : {0, scale - 1})
          ASSERT_EQ(pic.at(x * scale + d, y * scale + d), kVgaPalette[fb.Pixel(x, y)])
              << x << "," << y << " scale " << scale;
    // The grid above misses the two single pixels, since neither 1 nor 639 is a multiple of 5.
    EXPECT_EQ(pic.at(scale, scale), kVgaPalette[15]);
    EXPECT_EQ(pic.at(640 * scale - 1, 480 * scale - 1), kVgaPalette[9]);
  }
}

TEST(PngWriter, BadScaleOrPlaceIsReportedAndLeavesNoFile) {
  Framebuffer fb;
  TempDir dir;
  std::string problem;
  // The values lie just outside both ends of the allowed range.
  for (int scale : {0, -1, kMaxPictureScale + 1}) {
    EXPECT_FALSE(WritePng(dir.path() / "a.png", fb, scale, problem));
    EXPECT_NE(problem.find("zwischen 1 und"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
  // The parent directory does not exist, and WritePng must not create it.
  EXPECT_FALSE(WritePng(dir.path() / "missing" / "a.png", fb, 1, problem));
  EXPECT_NE(problem.find("kann nicht angelegt werden"), std::string::npos);
}

TEST(PngWriter, AFileThatIsNoPictureIsNotOverwritten) {
  Framebuffer fb;
  fb.SetPixel(0, 0, 12);
  TempDir dir;
  std::string picture;
  {
    std::string problem;
    ASSERT_TRUE(WritePng(dir / "old.png", fb, 1, problem)) << problem;
    // These bytes are both the sample of an earlier picture and the expected result below, so
    // equal framebuffers must give equal files.
    picture = dir.Read("old.png");
  }
  struct Case {
    std::string before;
    bool written;
  };
  const Case cases[] = {
      {std::string(36, 'x') + "land", false},  // a game file named by mistake
      {"\x89PN", false},                       // shorter than the PNG signature
      {"", true},                              // an empty file
      {picture.substr(0, 40), true},           // an earlier picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.size());
    dir.Write("out", c.before);
    std::string problem;
    EXPECT_EQ(WritePng(dir / "out", fb, 1, problem), c.written) << problem;
    if (c.written) {
      // The whole file is compared, so nothing of the former content may remain.
      EXPECT_EQ(dir.Read("out"), picture);
    } else {
      EXPECT_EQ(dir.Read("out"), c.before);
      EXPECT_NE(problem.find("kein PNG-Bild"), std::string::npos) << problem;
    }
  }
}

}  // namespace
}  // namespace vardun
