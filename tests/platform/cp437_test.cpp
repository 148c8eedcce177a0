// Code page 437 against Unicode: every byte comes back from its code point,
// the stand-ins for glyphs with two common forms, and what has no byte.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(Cp437, EveryByteComesBackFromItsCodePoint) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    // 0x00 shows as a blank, and a blank is 0x20.
    const uint8_t back = b == 0 ? 0x20 : byte;
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), back) << b;
    all += static_cast<char>(byte);
  }
  std::string expected = all;
  expected[0] = ' ';
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), expected);
}

TEST(Cp437, CodePointsWithoutAByteOfTheirOwn) {
  const struct {
    char32_t cp;
    uint8_t byte;
  } cases[] = {
      {0x03B2, 0xE1},                  // Greek beta: the glyph of sharp s
      {0x25B6, 0x10},                  // the other forms of the two triangles
      {0x25C0, 0x11}, {0x0000, 0x00},  // ASCII as it is
      {0x007F, 0x7F}, {0x20AC, '?'},   // the euro sign: none
      {0x0080, '?'},  {0x25A1, '?'},  {0x10FFFF, '?'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnicodeToCp437(c.cp), c.byte) << std::hex << static_cast<uint32_t>(c.cp);
  EXPECT_EQ(Utf8ToCp437("Wüste €"), "W\x81ste ?");
  EXPECT_EQ(Utf8ToCp437("\xC3"), "?");  // cut short
}

}  // namespace
}  // namespace vardun
