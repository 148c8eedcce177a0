#include "economy/sighting_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vardun {
namespace {

// Every sighting line is taken as exactly 128 characters: a longer one is cut,
// a shorter one reads as padded with blanks. The lines are read in place.
constexpr std::size_t kStoredWidth = 128;

class Stored {
 public:
  explicit Stored(std::string_view line) : line_(line.substr(0, kStoredWidth)) {}
  // The character at column i (counted from 1, up to 128).
  char Col(std::size_t i) const { return i <= line_.size() ? line_[i - 1] : ' '; }
  // Writes columns a..b over out[at...], returning the position after them.
  std::size_t PutCols(std::string& out, std::size_t at, std::size_t a, std::size_t b) const {
    const std::string_view have = Cols(a, b);
    const auto to = out.begin() + static_cast<std::ptrdiff_t>(at);
    std::fill(std::copy(have.begin(), have.end(), to), to + static_cast<std::ptrdiff_t>(b - a + 1),
              ' ');
    return at + (b - a + 1);
  }

 private:
  // The stored part of columns a..b (shorter where the line ends first).
  std::string_view Cols(std::size_t a, std::size_t b) const {
    if (a > line_.size()) return {};
    return line_.substr(a - 1, std::min(b, line_.size()) - a + 1);
  }

  std::string_view line_;
};

// The group of a line: columns 2-4, 6 and 9-11.
using GroupKey = std::array<char, 7>;

GroupKey KeyOf(const Stored& s) {
  return {s.Col(2), s.Col(3), s.Col(4), s.Col(6), s.Col(9), s.Col(10), s.Col(11)};
}

// The week of a line when it fills a column: 1 to 4, else 0.
int WeekColumn(const Stored& s) {
  const char c = s.Col(13);
  return c >= '1' && c <= '4' ? c - '0' : 0;
}

std::string WeekSlots() {
  std::string slots;
  for (int i = 0; i < 4; ++i) slots += "|" + std::string(14, ' ');
  return slots;
}

}  // namespace

std::vector<std::string> SightingTableHeading() {
  return {"SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche",
          "Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf",
          "---------------+--------------+--------------+--------------+--------------"};
}

std::vector<std::string> SightingGroupLines(const std::vector<std::string>& sortedLines,
                                            const GameTables& names) {
  const std::vector<std::string_view> views(sortedLines.begin(), sortedLines.end());
  return SightingGroupLines(views, names);
}

std::vector<std::string> SightingGroupLines(std::span<const std::string_view> sortedLines,
                                            const GameTables& names) {
  // Both lines of a group start as these and are filled in place: the
  // watching army in columns 11-13 of the first, the seen realm's letter and
  // name (cut or padded to 13) at the start of the second.
  const std::string slots = WeekSlots();
  const std::string ownStart = "Dein Heer    : " + slots;
  const std::string seenStart = std::string(15, ' ') + slots;
  std::vector<std::string> out;
  GroupKey key{};
  std::string own, seen;
  bool open = false;
  for (std::size_t i = 0; i < sortedLines.size(); ++i) {
    const Stored s(sortedLines[i]);
    if (static_cast<unsigned char>(s.Col(13)) <= '0') continue;
    if (open && KeyOf(s) == key) continue;  // filled when the group began
    if (open) {
      out.push_back(std::move(own));
      out.push_back(std::move(seen));
    }
    open = true;
    key = KeyOf(s);
    own = ownStart;
    s.PutCols(own, 10, 2, 4);
    seen = seenStart;
    seen[0] = s.Col(6);
    const std::string& name = names.RealmNameOf(s.Col(6));
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 13), seen.begin() + 2);
    std::size_t j = i;
    for (; j < sortedLines.size(); ++j) {
      const Stored e(sortedLines[j]);
      if (KeyOf(e) != key) break;
      const int q = WeekColumn(e);
      if (q == 0) continue;
      const std::size_t at = static_cast<std::size_t>(q) * 15 + 1;
      e.PutCols(own, e.PutCols(own, e.PutCols(own, at, 27, 30), 15, 22), 24, 25);
      e.PutCols(seen, e.PutCols(seen, e.PutCols(seen, at, 33, 36), 37, 44), 46, 47);
    }
    // The lines up to j belong to the group just filled: the loop goes on
    // after them (each of them would be passed over there anyway).
    i = j - 1;
  }
  if (open) {
    out.push_back(std::move(own));
    out.push_back(std::move(seen));
  }
  return out;
}

}  // namespace vardun
