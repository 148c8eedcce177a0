#include "economy/sighting_table.h"

#include <string_view>

namespace vardun {
namespace {

// Every sighting line is taken as exactly 128 characters: a longer one is cut,
// a shorter one padded with blanks.
constexpr std::size_t kStoredWidth = 128;

std::string Stored(const std::string& line) {
  std::string s = line.substr(0, kStoredWidth);
  s.resize(kStoredWidth, ' ');
  return s;
}

// Columns a..b (counted from 1) of a stored line.
std::string Cols(const std::string& s, std::size_t a, std::size_t b) {
  return s.substr(a - 1, b - a + 1);
}

std::string GroupKey(const std::string& s) {
  return Cols(s, 2, 4) + Cols(s, 6, 6) + Cols(s, 9, 11);
}

// The week of a line when it fills a column: 1 to 4, else 0.
int WeekColumn(const std::string& s) {
  const char c = s[12];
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
  std::vector<std::string> stored;
  stored.reserve(sortedLines.size());
  for (const std::string& line : sortedLines) stored.push_back(Stored(line));

  std::vector<std::string> out;
  std::string key, own, seen;
  bool open = false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const std::string& s = stored[i];
    if (static_cast<unsigned char>(s[12]) <= '0') continue;
    if (open && GroupKey(s) == key) continue;  // filled when the group began
    if (open) {
      out.push_back(own);
      out.push_back(seen);
    }
    open = true;
    key = GroupKey(s);
    std::string name = names.RealmNameOf(s[5]).substr(0, 13);
    name.resize(13, ' ');
    own = "Dein Heer " + Cols(s, 2, 4) + ": " + WeekSlots();
    seen = Cols(s, 6, 6) + " " + name + WeekSlots();
    for (std::size_t j = i; j < stored.size() && GroupKey(stored[j]) == key; ++j) {
      const std::string& e = stored[j];
      const int q = WeekColumn(e);
      if (q == 0) continue;
      const std::size_t at = static_cast<std::size_t>(q) * 15 + 1;
      own.replace(at, 14, Cols(e, 27, 30) + Cols(e, 15, 22) + Cols(e, 24, 25));
      seen.replace(at, 14, Cols(e, 33, 36) + Cols(e, 37, 44) + Cols(e, 46, 47));
    }
  }
  if (open) {
    out.push_back(own);
    out.push_back(seen);
  }
  return out;
}

}  // namespace vardun
