#include "devices/psf_font.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/cp437.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {
using test::TempDir;

bool FontsInstalled() {
  return std::filesystem::exists(kConsoleFontDir / "Uni2-VGA16.psf.gz") &&
         std::filesystem::exists(kConsoleFontDir / "FullGreek-VGA16.psf.gz");
}

int SetPixels(const std::array<uint8_t, 16>& g) {
  int n = 0;
  for (uint8_t row : g) n += __builtin_popcount(row);
  return n;
}

TEST(PsfFont, CellFontHasAGlyphForEveryCodePage437Character) {
  if (!FontsInstalled()) GTEST_SKIP() << "console fonts not installed";
  std::string problem;
  auto font = LoadCellFont(kConsoleFontDir, problem);
  ASSERT_TRUE(font) << problem;
  // Blanks are empty; every visible character has pixels, also the two
  // triangles that come from their stand-in code points and the characters
  // that only the Greek font has.
  for (int ch : {0x00, 0x20, 0xFF}) EXPECT_EQ(SetPixels(font->glyphs[ch]), 0) << ch;
  for (int ch : {0x01, 0x10, 0x11, 0x41, 0x81, 0xB2, 0xC4, 0xDB, 0xE1, 0xFE})
    EXPECT_GT(SetPixels(font->glyphs[ch]), 0) << ch;
  // The full block is solid; the two triangles point opposite ways.
  for (uint8_t row : font->glyphs[0xDB]) EXPECT_EQ(row, 0xFF);
  EXPECT_NE(font->glyphs[0x10], font->glyphs[0x11]);
  // The letter A is the one of the Unicode font.
  auto uni = ReadPsfFont(kConsoleFontDir / "Uni2-VGA16.psf.gz", problem);
  ASSERT_TRUE(uni) << problem;
  const auto* a = FindGlyph(*uni, U'A');
  ASSERT_NE(a, nullptr);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(font->glyphs['A'][r], (*a)[r]);
  EXPECT_EQ(FindGlyph(*uni, U'\u25BA'), nullptr);
}

TEST(PsfFont, MissingOrBrokenFontsAreReportedInGerman) {
  TempDir dir;
  std::string problem;
  EXPECT_FALSE(LoadCellFont(dir.path(), problem));
  EXPECT_NE(problem.find("console-setup-linux"), std::string::npos);
  EXPECT_NE(problem.find("Schriftdatei fehlt"), std::string::npos);

  // A plain file that is not a font, and a PSF1 header cut short.
  std::ofstream(dir.path() / "Uni2-VGA16.psf.gz") << "not a font";
  EXPECT_FALSE(LoadCellFont(dir.path(), problem));
  EXPECT_NE(problem.find("Keine PSF1-Schrift"), std::string::npos);
  std::ofstream(dir.path() / "Uni2-VGA16.psf.gz", std::ios::binary) << "\x36\x04\x02\x10xx";
  EXPECT_FALSE(LoadCellFont(dir.path(), problem));
  EXPECT_EQ(problem.find("Schriftdatei besch"_cp), 0u) << problem;
}

TEST(PsfFont, TableMapsCodePointsButNotSequences) {
  // A small PSF1 font of 256 glyphs with 2 rows each: glyph 1 stands for U+0041
  // and for the sequence U+0042 U+0301; glyph 2 for U+263A.
  TempDir dir;
  std::string bytes = {'\x36', '\x04', '\x02', '\x02'};
  for (int g = 0; g < 256; ++g) {
    bytes += static_cast<char>(g);
    bytes += static_cast<char>(0xFF - g);
  }
  auto u16 = [&](unsigned v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  };
  u16(0xFFFF);
  u16(0x41), u16(0xFFFE), u16(0x42), u16(0x301), u16(0xFFFF);
  u16(0x263A), u16(0xFFFF);
  std::ofstream(dir.path() / "small.psf", std::ios::binary) << bytes;
  std::string problem;
  auto font = ReadPsfFont(dir.path() / "small.psf", problem);
  ASSERT_TRUE(font) << problem;
  EXPECT_EQ(font->height, 2);
  ASSERT_NE(FindGlyph(*font, U'A'), nullptr);
  EXPECT_EQ((*FindGlyph(*font, U'A'))[0], 1);
  EXPECT_EQ(FindGlyph(*font, U'B'), nullptr);
  EXPECT_EQ(FindGlyph(*font, 0x301), nullptr);
  ASSERT_NE(FindGlyph(*font, 0x263A), nullptr);
  EXPECT_EQ((*FindGlyph(*font, 0x263A))[1], 0xFD);
}

}  // namespace
}  // namespace vardun
