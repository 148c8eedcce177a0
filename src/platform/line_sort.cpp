#include "platform/line_sort.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/text_file.h"

namespace vardun {

bool LineBefore(std::string_view a, std::string_view b) {
  // The character traits of char compare as unsigned char: the bytes' order.
  return a.compare(b) < 0;
}

namespace {

// Bytes from..from+7 of a line as a big-endian number, zeros past its end:
// two lines differing there are ordered as their bytes are; on equal
// numbers the whole lines decide.
uint64_t Word(std::string_view s, std::size_t from) {
  if (s.size() >= from + 8) {
    // All eight bytes there: read at once, in big-endian order.
    uint64_t w = 0;
    std::memcpy(&w, s.data() + from, 8);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
  }
  uint64_t w = 0;
  for (std::size_t i = from; i < from + 8; ++i)
    w = w << 8 | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
  return w;
}

// A line with its first 16 bytes as two numbers; `at` is the line's place
// before the sort (needed only where the lines themselves are moved).
struct KeyedView {
  uint64_t first, second;
  std::string_view line;
};
struct Keyed : KeyedView {
  std::size_t at;
};

// A function object, so that the sort inlines the comparison.
constexpr auto KeyedBefore = [](const KeyedView& a, const KeyedView& b) {
  if (a.first != b.first) return a.first < b.first;
  if (a.second != b.second) return a.second < b.second;
  return LineBefore(a.line, b.line);
};

// The lines' places in sorted order. Equal lines are the same bytes, so
// which of them comes first changes nothing.
std::vector<Keyed> SortedOrder(const std::vector<std::string>& lines) {
  std::vector<Keyed> keyed;
  keyed.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    keyed.push_back({{Word(line, 0), Word(line, 8), line}, i});
  }
  std::sort(keyed.begin(), keyed.end(), KeyedBefore);
  return keyed;
}

}  // namespace

void SortLines(std::vector<std::string>& lines) {
  const std::vector<Keyed> order = SortedOrder(lines);
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (const Keyed& k : order) sorted.push_back(std::move(lines[k.at]));
  lines = std::move(sorted);
}

void SortLineViews(std::vector<std::string_view>& lines) {
  // The views themselves are sorted: no places are kept.
  std::vector<KeyedView> keyed;
  keyed.reserve(lines.size());
  for (const std::string_view line : lines) keyed.push_back({Word(line, 0), Word(line, 8), line});
  std::sort(keyed.begin(), keyed.end(), KeyedBefore);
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
