#include "platform/line_sort.h"

#include <algorithm>
#include <cstdint>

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

void SortLineViews(std::vector<std::string_view>& lines) {
  // Bytes from..from+7 of a line as a big-endian number, zeros past its
  // end: two lines differing there are ordered as their bytes are; on equal
  // numbers the whole lines decide.
  const auto word = [](std::string_view s, std::size_t from) {
    uint64_t w = 0;
    for (std::size_t i = from; i < from + 8; ++i)
      w = w << 8 | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    return w;
  };
  struct Keyed {
    uint64_t first, second;
    std::string_view line;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(lines.size());
  for (std::string_view line : lines) keyed.push_back({word(line, 0), word(line, 8), line});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    return LineBefore(a.line, b.line);
  });
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = keyed[i].line;
}

bool SortTextFile(const GameDir& dir, std::string_view name) {
  auto lines = ReadTextLines(dir, name);
  if (!lines) return false;
  SortLines(*lines);
  WriteTextFile(dir, name, *lines);
  return true;
}

}  // namespace vardun
