/*
 * Turns numbers into fixed-width text and cuts input lines into ten words. The number formatters
 * pad on the left and, where a text is too wide, keep its last characters, so columns hold their
 * width. Words are cut in two ways with the same result: SplitWords searches a padded copy of the
 * line and hands that copy back, while SplitLineViews walks the line itself and fills in the
 * dashes.
 */
#include "platform/format.h"

#include <charconv>

#include "platform/numbers.h"

namespace vardun {
namespace {

std::string LastChars(const std::string& s, std::size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

// The blanks in front let SplitExtended find the first word by the blank before it; the twelve
// dashes behind fill all ten words even for an empty line.
std::string ExtendedLine(std::string_view line) {
  std::string buf = "     ";
  buf += line;
  buf += " - - - - - - - - - - - -";
  return buf;
}

Words SplitExtended(const std::string& buf) {
  Words words;
  std::size_t p = 0;
  for (int k = 1; k <= 10; ++k) {
    // A word starts where a blank is followed by a non-blank. For the line "ab c" the search stops
    // at index 4, the next blank is at 7 and "ab" lies between; that blank then also marks the
    // start of "c".
    std::size_t i = p;
    while (i + 1 < buf.size() && !(buf[i] == ' ' && buf[i + 1] != ' ')) ++i;
    if (i + 1 >= buf.size()) {
      words[k] = "-";
      p = buf.size();
      continue;
    }
    std::size_t j = buf.find(' ', i + 1);
    if (j == std::string::npos) j = buf.size();
    words[k] = Trim(std::string_view(buf).substr(i, j - i));
    p = j;
  }
  return words;
}

}  // namespace

void AppendFieldNo4(std::string& out, long long number) {
  // The last four characters of "000" and the decimal text: for the field
  // numbers of a map, 0 to 9999, the four digits.
  if (number >= 0 && number <= 9999) {
    const auto n = static_cast<int>(number);
    const char digits[4] = {static_cast<char>('0' + n / 1000),
                            static_cast<char>('0' + n / 100 % 10),
                            static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
    out.append(digits, 4);
    return;
  }
  // Room for the longest 64-bit number with its sign. -42 has three characters, so one zero goes
  // before the sign ("0-42"); 10500 keeps "0500".
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  const auto len = static_cast<std::size_t>(end - buf);
  // Pointer and length, not a pair of iterators (see AppendNumText).
  if (len >= 4) {
    out.append(end - 4, 4);
  } else {
    out.append(4 - len, '0');
    out.append(buf, len);
  }
}

std::string FieldNo4(long long number) {
  std::string out;
  AppendFieldNo4(out, number);
  return out;
}

std::string FieldNo4(uint8_t low, uint8_t high) {
  // The bytes 0xFE 0xFF make 0xFFFE, which is -2 as a signed value and gives "00-2".
  auto v = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  return FieldNo4(static_cast<long long>(v));
}

std::string Num3(long long number) {
  std::string s = LastChars("   " + NumText(number), 3);
  // The whole result is compared, so only a lone zero becomes a dash; a cut-off number ending in
  // "000" stays as it is.
  return s == "  0" ? "  -" : s;
}

std::string FormatThousands(int32_t n) {
  // Division truncates toward zero, so all parts carry the sign of n: -1234567 gives -1, -234 and
  // -567. Only the leading part shows it: "  -1.234.567".
  const long long millions = n / 1000000;
  const long long thousands = (n - millions * 1000000) / 1000;
  const long long units = n - millions * 1000000 - thousands * 1000;
  // Built in one string: the leading part right-aligned (its last
  // characters when it is longer), each further group as three digits
  // without a sign.
  std::string out;
  out.reserve(12);
  const auto group3 = [&out](long long v) {
    const auto d = static_cast<int>(v < 0 ? -v : v);
    const char digits[3] = {static_cast<char>('0' + d / 100), static_cast<char>('0' + d / 10 % 10),
                            static_cast<char>('0' + d % 10)};
    out.append(digits, 3);
  };
  if (millions == 0 && thousands == 0) {
    AppendRightAligned(out, units, 12);
  } else if (millions == 0) {
    AppendRightAligned(out, thousands, 8);
    out += '.';
    group3(units);
  } else {
    AppendRightAligned(out, millions, 4);
    out += '.';
    group3(thousands);
    out += '.';
    group3(units);
  }
  return out;
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string TrimBlank(std::string_view s) {
  // Spaces go first, then any other low codes. The casts matter where char is signed: bytes from
  // 128 up would be negative there and be cut as well.
  std::string t = Trim(s);
  while (!t.empty() && static_cast<uint8_t>(t.back()) <= 32) t.pop_back();
  std::size_t b = 0;
  while (b < t.size() && static_cast<uint8_t>(t[b]) <= 32) ++b;
  return t.substr(b);
}

// A k outside 1 to 10 gives "-" too. The view is valid only as long as the text behind `line`.
std::string_view LineWord(std::string_view line, int k) {
  std::size_t p = 0;
  for (int n = 1; n <= 10; ++n) {
    while (p < line.size() && line[p] == ' ') ++p;
    if (p >= line.size()) break;
    std::size_t e = line.find(' ', p);
    if (e == std::string_view::npos) e = line.size();
    if (n == k) return line.substr(p, e - p);
    p = e;
  }
  return "-";
}

WordViews SplitLineViews(std::string_view line) {
  // The words of the extended form without making it: the blank-separated
  // words of the line, and "-" (the padding's) for those it lacks.
  WordViews words;
  std::size_t p = 0;
  for (std::size_t k = 1; k <= 10; ++k) {
    while (p < line.size() && line[p] == ' ') ++p;
    if (p >= line.size()) {
      words[k] = "-";
      continue;
    }
    std::size_t e = p;
    while (e < line.size() && line[e] != ' ') ++e;
    words[k] = line.substr(p, e - p);
    p = e;
  }
  return words;
}

// Copies the words, so the result may outlive the line.
Words SplitLine(std::string_view line) {
  const WordViews views = SplitLineViews(line);
  Words words;
  for (std::size_t k = 1; k <= 10; ++k) words[k].assign(views[k]);
  return words;
}

void SplitWords(std::string& lineBuffer, Words& lineWords) {
  lineBuffer = ExtendedLine(lineBuffer);
  lineWords = SplitExtended(lineBuffer);
}

}  // namespace vardun
