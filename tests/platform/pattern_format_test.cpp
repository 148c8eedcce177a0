#include "platform/pattern_format.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(PatternFormat, Fields) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      // Whole numbers right-aligned in 7, halves to the even neighbour.
      {FormatPattern("#######", {99999.0}), "  99999"},
      {FormatPattern("#######", {12.5}), "     12"},
      {FormatPattern("#######", {13.5}), "     14"},
      {FormatPattern("#######", {-40.0}), "    -40"},
      {FormatPattern("#######", {0.0}), "      0"},
      // Two decimals in 10 positions.
      {FormatPattern("#######.##", {1234.5678}), "   1234.57"},
      {FormatPattern("#######.##", {0.0}), "      0.00"},
      {FormatPattern("#######.##", {-2.5}), "     -2.50"},
      // Too wide: shown in full.
      {FormatPattern("###", {123456.0}), "123456"},
      {FormatPattern("#######.##", {123456789.0}), "123456789.00"},
      // Text fields of two characters, filled or cut.
      {FormatPattern("\\\\", {std::string("A")}), "A "},
      {FormatPattern("\\\\", {std::string("TS")}), "TS"},
      {FormatPattern("\\\\", {std::string("XYZ")}), "XY"},
      {FormatPattern("\\  \\|", {std::string("ab")}), "ab  |"},
      // Literal characters, and fields without a value stay blank.
      {FormatPattern("\\\\ | ####", {std::string("K")}), "K  |     "},
      {FormatPattern("a.b # c", {7.0}), "a.b 7 c"},
      {FormatPattern("##.", {5.0}), " 5."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(PatternFormat, TheStatisticsLine) {
  EXPECT_EQ(
      FormatPattern("\\\\    #######  #######.##  ########   |   #######  #######.##  ########",
                    {std::string("TS"), 12.0, 33.3333, 60.0, 0.0, 71.428571, 480.0}),
      "TS         12       33.33        60   |         0       71.43       480");
}

}  // namespace
}  // namespace vardun
