// ASCII case changes of code page 437 texts, as the game compares letters
// typed in orders and answers: only a to z and A to Z change.
#pragma once

#include <string>
#include <string_view>

namespace vardun {

inline char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

}  // namespace vardun
