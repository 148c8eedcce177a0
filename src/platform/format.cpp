#include "platform/format.h"

#include <charconv>

#include "platform/numbers.h"

namespace vardun {
namespace {

std::string LastChars(const std::string& s, std::size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

// The three-digit group: the decimal text without its first character (the
// sign position), so a negative middle group loses its sign.
std::string Group3(long long v) {
  return LastChars("000" + NumText(v).substr(1), 3);
}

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
  // The last four characters of "000" and the decimal text.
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
  auto v = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  return FieldNo4(static_cast<long long>(v));
}

std::string Num3(long long number) {
  std::string s = LastChars("   " + NumText(number), 3);
  return s == "  0" ? "  -" : s;
}

std::string FormatThousands(int32_t n) {
  long long millions = n / 1000000;
  long long thousands = (n - millions * 1000000) / 1000;
  long long units = n - millions * 1000000 - thousands * 1000;
  if (millions == 0 && thousands == 0) return LastChars(std::string(12, ' ') + NumText(units), 12);
  if (millions == 0)
    return LastChars(std::string(8, ' ') + NumText(thousands), 8) + "." + Group3(units);
  return LastChars(std::string(4, ' ') + NumText(millions), 4) + "." + Group3(thousands) + "." +
         Group3(units);
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string TrimBlank(std::string_view s) {
  std::string t = Trim(s);
  while (!t.empty() && static_cast<uint8_t>(t.back()) <= 32) t.pop_back();
  std::size_t b = 0;
  while (b < t.size() && static_cast<uint8_t>(t[b]) <= 32) ++b;
  return t.substr(b);
}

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

Words SplitLine(std::string_view line) {
  // The words of the extended form without making it: the blank-separated
  // words of the line, and "-" (the padding's) for those it lacks.
  Words words;
  std::size_t p = 0;
  for (int k = 1; k <= 10; ++k) {
    while (p < line.size() && line[p] == ' ') ++p;
    if (p >= line.size()) {
      words[k] = "-";
      continue;
    }
    std::size_t e = line.find(' ', p);
    if (e == std::string_view::npos) e = line.size();
    words[k].assign(line.substr(p, e - p));
    p = e;
  }
  return words;
}

void SplitWords(std::string& lineBuffer, Words& lineWords) {
  lineBuffer = ExtendedLine(lineBuffer);
  lineWords = SplitExtended(lineBuffer);
}

}  // namespace vardun
