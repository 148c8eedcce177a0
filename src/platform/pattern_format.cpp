/*
 * Walks the pattern once from left to right, copying plain characters and replacing each field by
 * the next value. Values are used up in order whatever their type: a number in a text field is
 * written as a whole number, and a text in a number field is read with WordValue. Values left over
 * at the end are ignored.
 */
#include "platform/pattern_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/numbers.h"

namespace vardun {
namespace {

std::string NumberText(double value, int decimals) {
  if (!std::isfinite(value)) return "?";
  char buf[64];
  if (decimals == 0) {
    // Rounding first leaves printf nothing to round and also turns -0.3 into "0", where printf
    // alone would write "-0".
    std::snprintf(buf, sizeof buf, "%.0f", RoundHalfEven(value));
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  }
  return buf;
}

std::string AsText(const PatternValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return NumberText(std::get<double>(v), 0);
}

double AsNumber(const PatternValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return WordValue(std::get<std::string>(v));
}

}  // namespace

std::string FormatPattern(std::string_view pattern, std::initializer_list<PatternValue> values) {
  std::vector<PatternValue> left(values);
  std::size_t next = 0;
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\\') {
      std::size_t j = pattern.find('\\', i + 1);
      // A backslash without a partner is an ordinary character and uses up no value.
      if (j == std::string_view::npos) {
        out += c;
        ++i;
        continue;
      }
      // Both backslashes belong to the field, so the narrowest one is two bytes wide. Padding and
      // cutting count bytes.
      const std::size_t width = j - i + 1;
      std::string text = next < left.size() ? AsText(left[next++]) : std::string();
      text.resize(width, ' ');
      out += text;
      i = j + 1;
    } else if (c == '#') {
      std::size_t j = i;
      while (j < pattern.size() && pattern[j] == '#') ++j;
      int decimals = 0;
      // The point joins the field only when another "#" follows; in "##." it is plain text.
      // "###.##" is 6 wide with 2 decimals, so 3.14159 gives "  3.14".
      if (j + 1 < pattern.size() && pattern[j] == '.' && pattern[j + 1] == '#') {
        ++j;
        while (j < pattern.size() && pattern[j] == '#') {
          ++j;
          ++decimals;
        }
      }
      const std::size_t width = j - i;
      std::string text =
          next < left.size() ? NumberText(AsNumber(left[next++]), decimals) : std::string();
      if (text.size() < width) text.insert(0, width - text.size(), ' ');
      out += text;
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace vardun
