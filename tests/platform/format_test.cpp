/*
 * Tables of inputs and results fix how numbers are laid out in narrow fields, how lines are cut
 * into words and how words are read as numbers. Text too long for its field loses characters on
 * the left. The two line splitters and the single-word lookup are also compared with each other on
 * random lines.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "platform/numbers.h"

namespace vardun {
namespace {

// The number is padded with zeros and its last four characters are kept, the sign counting as one:
// -5 gives 00-5, but -1234 loses its sign.
TEST(FieldNo4, Table) {
  struct Case {
    long long n;
    const char* want;
  } cases[] = {
      {5, "0005"},     {123, "0123"},  {1234, "1234"},  {0, "0000"},
      {12345, "2345"}, {-5, "00-5"},   {-1234, "1234"}, {-9223372036854775807LL - 1, "5808"},
      {42, "0042"},    {9999, "9999"}, {10000, "0000"}, {-1, "00-1"}};
  for (const auto& c : cases) EXPECT_EQ(FieldNo4(c.n), c.want) << c.n;
  // The two bytes come low byte first and form a signed 16-bit number: 0x0200 is 512, 0xFFFB is
  // -5.
  EXPECT_EQ(FieldNo4(0x00, 0x02), "0512");
  EXPECT_EQ(FieldNo4(0xFB, 0xFF), "00-5");
}

TEST(Num3, Table) {
  struct Case {
    long long n;
    const char* want;
  } cases[] = {{0, "  -"}, {7, "  7"}, {42, " 42"}, {999, "999"}, {1234, "234"}, {-5, " -5"}};
  for (const auto& c : cases) EXPECT_EQ(Num3(c.n), c.want) << c.n;
}

// At most two dots are set, so billions stay with the millions. The lowest value would take 13
// characters, -2147.483.648, and loses its sign to the width of 12.
TEST(FormatThousands, Table) {
  struct Case {
    int32_t n;
    const char* want;
  } cases[] = {{0, "           0"},          {999, "         999"},
               {1000, "       1.000"},       {1234567, "   1.234.567"},
               {-1234, "      -1.234"},      {-5, "          -5"},
               {2147483647, "2147.483.647"}, {25000, "      25.000"},
               {1000001, "   1.000.001"},    {-2147483647 - 1, "2147.483.648"},
               {-1234567, "  -1.234.567"},   {-1000005, "  -1.000.005"},
               {-999999, "    -999.999"},    {999999, "     999.999"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatThousands(c.n), c.want) << c.n;
    EXPECT_EQ(FormatThousands(c.n).size(), 12u);
  }
}

TEST(TrimBlank, RecordFields) {
  EXPECT_EQ(TrimBlank(std::string(20, '\0')), "");
  EXPECT_EQ(TrimBlank(std::string(" A") + std::string(5, '\0')), "A");
  // 0x81 is negative where char is signed and so compares below a blank, yet it must stay.
  EXPECT_EQ(TrimBlank("\x81x\t"), "\x81x");
  EXPECT_EQ(Trim("  12  "), "12");
  EXPECT_EQ(Trim("\t1 "), "\t1");
}

TEST(SplitWords, FillsMissingWordsAndKeepsExtendedBuffer) {
  std::string line = "   101  0505 K   12";
  Words words;
  SplitWords(line, words);
  EXPECT_EQ(words[1], "101");
  EXPECT_EQ(words[2], "0505");
  EXPECT_EQ(words[3], "K");
  EXPECT_EQ(words[4], "12");
  for (int k = 5; k <= 10; ++k) EXPECT_EQ(words[k], "-") << k;
  // The caller's line itself is changed: five blanks go in front, and the dashes behind supply the
  // words a short line lacks.
  EXPECT_EQ(line, "        101  0505 K   12 - - - - - - - - - - - -");

  Words w = SplitLine("a,b\tc 1 2 3 4 5 6 7 8 9 10 11");
  EXPECT_EQ(w[1], "a,b\tc");
  EXPECT_EQ(w[10], "9");
  w = SplitLine("");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(w[k], "-");

  // The words of a line are those of the shared form's buffer.
  std::mt19937 rng(7);
  // The dash looks like the filler for missing words, and the tab must not separate words.
  const char alphabet[] = {' ', ' ', ' ', 'a', '-', '\t', '1'};
  for (int round = 0; round < 2000; ++round) {
    std::string line(rng() % 40, ' ');
    for (char& c : line) c = alphabet[rng() % sizeof alphabet];
    std::string buffer = line;
    Words shared;
    // SplitWords extends its buffer, so it gets a copy and the other two read the untouched line.
    SplitWords(buffer, shared);
    const Words split = SplitLine(line);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_EQ(split[k], shared[k]) << "[" << line << "] " << k;
      EXPECT_EQ(LineWord(line, k), shared[k]) << "[" << line << "] " << k;
    }
  }
}

TEST(Numbers, TextAndValues) {
  EXPECT_EQ(NumText(5), " 5");
  EXPECT_EQ(NumText(-5), "-5");
  EXPECT_EQ(NumScreen(12), " 12 ");
  EXPECT_EQ(RightAligned(42, 7), "     42");
  EXPECT_EQ(RightAligned(123456, 3), "456");
  EXPECT_EQ(RightAligned(-7, 2), "-7");
  EXPECT_EQ(RightAligned(7, 0), "");
  EXPECT_EQ(NumText(-9223372036854775807LL - 1), "-9223372036854775808");
  // The longest number at the start of the word counts, so 12.5.3 gives 12.5; with no digit there
  // the value is 0.
  struct Case {
    const char* word;
    double value;
  } cases[] = {{"12", 12},
               {"  12.5", 12.5},
               {"-3x", -3},
               {"", 0},
               {"abc", 0},
               {"0512", 512},
               {"+7", 7},
               {"1.", 1},
               {".5", 0.5},
               {"-", 0},
               {"0.3", 0.3},
               {"1234.56x", 1234.56},
               {"-.25", -0.25},
               {"12.5.3", 12.5},
               {"999999999999999", 999999999999999.0},
               {"12345678901234567890", 12345678901234567890.0},
               {"-0", -0.0},
               {".", 0},
               {"-.x", 0},
               {"1234567890123456", 1234567890123456.0},
               {"00000000000000012", 12},
               {"7 8", 7}};
  // Exactly the double nearest to the decimal number.
  for (const auto& c : cases) EXPECT_EQ(WordValue(c.word), c.value) << c.word;
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(ToInt16(99999), 32767);
  EXPECT_EQ(ToInt16(-99999), -32768);
  EXPECT_EQ(WordInt16("12.5"), 12);
  EXPECT_EQ(WordInt32("3000000000"), 2147483647);
  // 400 nines exceed even the range of a double, and the result must still be the 16-bit maximum.
  EXPECT_EQ(WordInt16(std::string(400, '9')), 32767);
}

}  // namespace
}  // namespace vardun
