#include "platform/line_sort.h"

#include <algorithm>

#include "platform/text_file.h"

namespace vardun {

bool LineBefore(std::string_view a, std::string_view b) {
  // The character traits of char compare as unsigned char: the bytes' order.
  return a.compare(b) < 0;
}

void SortLines(std::vector<std::string>& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return LineBefore(a, b); });
}

bool SortTextFile(const GameDir& dir, std::string_view name) {
  auto lines = ReadTextLines(dir, name);
  if (!lines) return false;
  SortLines(*lines);
  WriteTextFile(dir, name, *lines);
  return true;
}

}  // namespace vardun
