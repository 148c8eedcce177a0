// Text formatting helpers: the exact look of field numbers, small counts and
// large sums in every screen, report and letter, and the cutting of an input
// line into words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vardun {

// Four characters: "0005", "0123", "2345" for 12345, "00-5" for -5.
std::string FieldNo4(long long number);
void AppendFieldNo4(std::string& out, long long number);
// The same for a 2-byte record field, decoded as a little-endian signed integer.
std::string FieldNo4(uint8_t low, uint8_t high);

// Three characters, "  -" for 0.
std::string Num3(long long number);

// Twelve characters, right-aligned, "." between groups of three digits.
std::string FormatThousands(int32_t n);

// Without leading and trailing spaces.
std::string Trim(std::string_view s);

// Without leading and trailing characters of code 32 or less; bytes of code
// 128 and above remain.
std::string TrimBlank(std::string_view s);

// Words 1..10 of a line (index 0 unused); missing words are "-".
using Words = std::array<std::string, 11>;
Words SplitLine(std::string_view line);
// The same words as views into the line ("-" for those it lacks), for a
// reader that copies none of them.
using WordViews = std::array<std::string_view, 11>;
WordViews SplitLineViews(std::string_view line);
// Word k (1..10) of a line as SplitLine has it, without cutting the others:
// a view into the line, or "-" when the line has fewer words.
std::string_view LineWord(std::string_view line, int k);

// The shared form: cuts the line buffer into its words. The buffer keeps the
// extended form (five blanks, the line, twelve " -" pairs) afterwards.
void SplitWords(std::string& lineBuffer, Words& lineWords);

}  // namespace vardun
