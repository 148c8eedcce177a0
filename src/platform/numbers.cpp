#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vardun {

namespace {

// NumText into buf (24 bytes); returns its end.
char* NumTextInto(char* buf, long long value) {
  // The longest text has 20 characters, either a minus sign or a blank with 19 digits, so 24 bytes
  // suffice. No terminating zero is written; callers must use the returned end.
  char* start = buf;
  if (value >= 0) *start++ = ' ';
  return std::to_chars(start, buf + 24, value).ptr;
}

}  // namespace

std::string NumText(long long value) {
  char buf[24];
  return std::string(buf, NumTextInto(buf, value));
}

void AppendNumText(std::string& out, long long value) {
  // Appended as a pointer and a length: the pair of iterators would take
  // the string's general replace path, several times slower for a few bytes.
  char buf[24];
  out.append(buf, static_cast<std::size_t>(NumTextInto(buf, value) - buf));
}

std::string NumScreen(long long value) {
  return NumText(value) + " ";
}

std::string RightAlignedText(std::string_view text, int n) {
  if (n <= 0) return {};
  const auto width = static_cast<std::size_t>(n);
  // Text that is too long loses its front: "12345" in 3 gives "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  std::string s(width - text.size(), ' ');
  s += text;
  return s;
}

void AppendRightAligned(std::string& out, long long value, int n) {
  if (n <= 0) return;
  char buf[24];
  char* end = NumTextInto(buf, value);
  const auto len = static_cast<std::size_t>(end - buf);
  const auto width = static_cast<std::size_t>(n);
  if (len >= width) {
    out.append(end - width, width);
  } else {
    out.append(width - len, ' ');
    out.append(buf, len);
  }
}

std::string RightAligned(long long value, int n) {
  std::string out;
  AppendRightAligned(out, value, n);
  return out;
}

double WordValue(std::string_view word) {
  std::size_t i = 0;
  while (i < word.size() && word[i] == ' ') ++i;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) {
    negative = word[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  // The whole part's value is gathered as it is read (its first 15 digits
  // are used only where no more follow).
  long long whole = 0;
  while (i < word.size() && word[i] >= '0' && word[i] <= '9') {
    if (i - start < 15) whole = whole * 10 + (word[i] - '0');
    ++i;
  }
  bool any = i > start;
  if (i < word.size() && word[i] == '.') {
    const std::size_t point = i++;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
    any = any || i > point + 1;
  } else if (any && i - start <= 15) {
    // A whole number of up to 15 digits (every army number, count and field
    // number) is exact as a double: no string is made for it.
    const double value = static_cast<double>(whole);
    return negative ? -value : value;
  }
  if (!any) return 0;
  // The digits found are read in one go, so that the value is the double
  // nearest to the decimal number (12.3 reads as 12.3, not as 12 + 3 x 0.1).
  std::string digits(word.substr(start, i - start));
  if (digits.back() == '.') digits.pop_back();
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) value = HUGE_VAL;  // held by the field rules
  return negative ? -value : value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  // Exactly half way: the even one of the two neighbours wins. For -2.5 the floor is -3, which is
  // odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

namespace {
template <typename T>
T Saturate(double value) {
  // NaN compares false with both limits and would otherwise reach the cast.
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  // The limits are tested before the cast because converting a double outside the range of T is
  // undefined. Rounding comes first: 32767.5 rounds to 32768 and is then held at 32767. Infinities
  // pass the rounding unchanged and end at a limit as well.
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}
}  // namespace

int16_t ToInt16(double value) {
  return Saturate<int16_t>(value);
}
int32_t ToInt32(double value) {
  return Saturate<int32_t>(value);
}
int16_t WordInt16(std::string_view word) {
  return ToInt16(WordValue(word));
}
int32_t WordInt32(std::string_view word) {
  return ToInt32(WordValue(word));
}

}  // namespace vardun
