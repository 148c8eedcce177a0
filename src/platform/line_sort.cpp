#include "platform/line_sort.h"

#include <algorithm>

#include "platform/text_file.h"

namespace vardun {

bool LineBefore(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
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
