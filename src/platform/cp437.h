// Code page 437, the character set of every text inside the program and of
// every game file. Conversion to and from UTF-8 happens only at the edges:
// the terminal, the events script and UTF-8 output files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vardun {

// Unicode code point shown for a code page 437 byte (0x00 shows as a blank,
// the control range as the usual graphic glyphs, 0x7F as U+2302).
char32_t Cp437ToUnicode(uint8_t byte);

// Code page 437 byte for a code point; '?' when the code page has none.
uint8_t UnicodeToCp437(char32_t cp);

// Whole texts.
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// German texts written in the source as UTF-8 literals: "Wüste"_cp gives the
// code page 437 bytes of the program's own texts.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return Utf8ToCp437(std::string_view(s, n));
}

}  // namespace vardun
