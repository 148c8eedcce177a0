// The number rules of the whole program: how a number looks as text, how a
// typed or stored word is read as a number, how values are rounded, and what
// happens to a value that does not fit the field it is stored in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vardun {

// Decimal text of a number: a leading blank for a value that is not
// negative, a minus sign otherwise (" 5", "-5").
std::string NumText(long long value);

// The form the screen shows: the decimal text followed by one blank (" 5 ").
std::string NumScreen(long long value);

// Right-aligned in n: the decimal text preceded by blanks and cut to its last
// n characters.
std::string RightAligned(long long value, int n);
std::string RightAlignedText(std::string_view text, int n);

// The same texts appended to `out`, for lines built from many numbers.
void AppendNumText(std::string& out, long long value);
void AppendRightAligned(std::string& out, long long value, int n);

// The value of a word: leading blanks skipped, then an optional sign, digits,
// an optional point and fraction. Reading stops at the first character that is
// not part of the number; a word without a number is 0.
double WordValue(std::string_view word);

// Nearest integer, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// A value taken to an integer field: rounded as above and then held inside
// the field's range (a typed 99999 for a 16-bit field becomes 32767, -99999
// becomes -32768). Not-a-number becomes 0.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// The value of a word taken to an integer field.
int16_t WordInt16(std::string_view word);
int32_t WordInt32(std::string_view word);

// Single-precision arithmetic where the game rules compute in it.
inline float Single(double value) {
  return static_cast<float>(value);
}

}  // namespace vardun
