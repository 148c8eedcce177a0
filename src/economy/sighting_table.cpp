#include "economy/sighting_table.h"

#include <array>
#include <cstddef>

namespace vardun {
namespace {

// Every sighting line is taken as exactly 128 characters: a longer one is cut,
// a shorter one padded with blanks. The lines are read in place through this
// view rather than copied.
constexpr std::size_t kStoredWidth = 128;

class Stored {
 public:
  explicit Stored(const std::string& line) : line_(line) {}
  // The character at column i (counted from 1).
  char Col(std::size_t i) const {
    return i <= line_.size() && i <= kStoredWidth ? line_[i - 1] : ' ';
  }
  // Appends columns a..b to `out`.
  void AppendCols(std::string& out, std::size_t a, std::size_t b) const {
    for (std::size_t i = a; i <= b; ++i) out += Col(i);
  }
  // Writes columns a..b over out[at...], returning the position after them.
  std::size_t PutCols(std::string& out, std::size_t at, std::size_t a, std::size_t b) const {
    for (std::size_t i = a; i <= b; ++i) out[at++] = Col(i);
    return at;
  }

 private:
  const std::string& line_;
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
  const std::string slots = WeekSlots();
  std::vector<std::string> out;
  GroupKey key{};
  std::string own, seen;
  bool open = false;
  for (std::size_t i = 0; i < sortedLines.size(); ++i) {
    const Stored s(sortedLines[i]);
    if (static_cast<unsigned char>(s.Col(13)) <= '0') continue;
    if (open && KeyOf(s) == key) continue;  // filled when the group began
    if (open) {
      out.push_back(own);
      out.push_back(seen);
    }
    open = true;
    key = KeyOf(s);
    std::string name = names.RealmNameOf(s.Col(6)).substr(0, 13);
    name.resize(13, ' ');
    own = "Dein Heer ";
    s.AppendCols(own, 2, 4);
    own += ": " + slots;
    seen.assign(1, s.Col(6));
    seen += " " + name + slots;
    for (std::size_t j = i; j < sortedLines.size(); ++j) {
      const Stored e(sortedLines[j]);
      if (KeyOf(e) != key) break;
      const int q = WeekColumn(e);
      if (q == 0) continue;
      const std::size_t at = static_cast<std::size_t>(q) * 15 + 1;
      e.PutCols(own, e.PutCols(own, e.PutCols(own, at, 27, 30), 15, 22), 24, 25);
      e.PutCols(seen, e.PutCols(seen, e.PutCols(seen, at, 33, 36), 37, 44), 46, 47);
    }
  }
  if (open) {
    out.push_back(own);
    out.push_back(seen);
  }
  return out;
}

}  // namespace vardun
