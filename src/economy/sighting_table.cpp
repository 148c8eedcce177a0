#include "economy/sighting_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace vardun {
namespace {

// Every sighting line is taken as exactly 128 characters: a longer one is cut,
// a shorter one padded with blanks. The lines are read in place through this
// view rather than copied.
constexpr std::size_t kStoredWidth = 128;

class Stored {
 public:
  explicit Stored(const std::string& line) {
    if (line.size() >= kStoredWidth) {
      at_ = line.data();
    } else {
      std::copy(line.begin(), line.end(), padded_.begin());
      std::fill(padded_.begin() + static_cast<std::ptrdiff_t>(line.size()), padded_.end(), ' ');
      at_ = padded_.data();
    }
  }
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;
  // The character at column i (counted from 1, up to 128).
  char Col(std::size_t i) const { return at_[i - 1]; }
  // Appends columns a..b to `out`.
  void AppendCols(std::string& out, std::size_t a, std::size_t b) const {
    out.append(at_ + a - 1, b - a + 1);
  }
  // Writes columns a..b over out[at...], returning the position after them.
  std::size_t PutCols(std::string& out, std::size_t at, std::size_t a, std::size_t b) const {
    std::copy(at_ + a - 1, at_ + b, out.begin() + static_cast<std::ptrdiff_t>(at));
    return at + (b - a + 1);
  }

 private:
  const char* at_ = nullptr;
  std::array<char, kStoredWidth> padded_;  // a shorter line, padded with blanks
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
      out.push_back(std::move(own));
      out.push_back(std::move(seen));
    }
    open = true;
    key = KeyOf(s);
    std::string name = names.RealmNameOf(s.Col(6));
    name.resize(13, ' ');  // cut or padded to 13
    own.assign("Dein Heer ");
    s.AppendCols(own, 2, 4);
    own.append(": ").append(slots);
    seen.assign(1, s.Col(6));
    seen.append(" ").append(name).append(slots);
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
    out.push_back(std::move(own));
    out.push_back(std::move(seen));
  }
  return out;
}

}  // namespace vardun
