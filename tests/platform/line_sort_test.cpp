#include "platform/line_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace vardun {
namespace {

TEST(LineSort, ByteOrderOfUnsignedCodePage437Bytes) {
  // The literals break after \x81 because a hex escape swallows all hex digits that follow, and b
  // and e are such digits.
  std::vector<std::string> lines = {
      "\x81"
      "ber",  // ü (129) after every ASCII letter
      "Zug 2",
      "zug",
      "Zug 1",
      "\xC9",  // a box character (201) after ü
      "Ab",
      "A",
      "\x81"
      "ber",
      " 12",
      "",
      "Zug 1",
      "\x7F",
  };
  SortLines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"", " 12", "A", "Ab", "Zug 1", "Zug 1", "Zug 2", "zug",
                                             "\x7F",
                                             "\x81"
                                             "ber",
                                             "\x81"
                                             "ber",
                                             "\xC9"}));
}

TEST(LineSort, LinesAndViewsComeOutInByteOrder) {
  // Lines of a few bytes (NUL and bytes above 127 among them) and lengths
  // around the 16 bytes compared as numbers: prefixes of one another, equal
  // lines and lines that differ only after the 16th byte.
  std::mt19937 random(7);
  const std::string alphabet("\0ab\x81\xff ", 6);
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) {
    std::string line(random() % 3 == 0 ? "0123456789abcdef" : "");
    const std::size_t length = random() % 21;
    for (std::size_t k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
    lines.push_back(line);
  }
  // The order the lines must come in: byte by byte, as LineBefore says.
  std::vector<std::string> want = lines;
  std::stable_sort(want.begin(), want.end(), LineBefore);
  std::vector<std::string_view> views(lines.begin(), lines.end());
  SortLineViews(views);
  std::vector<std::string> sorted = lines;
  SortLines(sorted);
  EXPECT_EQ(sorted, want);
  ASSERT_EQ(views.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(views[i], want[i]) << i;
}

TEST(LineSort, LineBeforeComparesBytesAsUnsigned) {
  struct Case {
    const char* a;
    const char* b;
    // Equal lines give false both ways round, as std::sort demands of a comparison.
    bool before;
  } cases[] = {
      {"a", "b", true},     {"b", "a", false},      {"a", "a", false},
      {"a", "ab", true},    {"ab", "a", false},     {"z", "\x84", true},  // ä
      {"\x84", "z", false}, {"\xE1", "\xFF", true},                       // ß before the last byte
      {"", "\x01", true},
  };
  for (const Case& c : cases) EXPECT_EQ(LineBefore(c.a, c.b), c.before) << c.a << " " << c.b;
}

TEST(LineSort, SortsATextFileInPlace) {
  test::TempDir tmp;
  // \x8E is 142 unsigned but negative as signed char, which would put it before a. The duplicate b
  // must survive.
  tmp.Write("s1", "b\r\n\x8E\r\na\r\nb\r\n");
  GameDir dir(tmp.path());
  EXPECT_TRUE(SortTextFile(dir, "s1"));
  EXPECT_EQ(tmp.Read("s1"), "a\r\nb\r\nb\r\n\x8E\r\n");
  EXPECT_FALSE(SortTextFile(dir, "missing"));
  EXPECT_FALSE(dir.Exists("missing"));
}

}  // namespace
}  // namespace vardun
