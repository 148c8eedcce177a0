#include "economy/sighting_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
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
  // Writes columns A..B at out, returning the place after them. The columns
  // are fixed, so a line that holds them all is copied with a copy of known
  // length.
  template <std::size_t A, std::size_t B>
  char* PutCols(char* out) const {
    constexpr std::size_t n = B - A + 1;
    if (line_.size() >= B) {
      std::memcpy(out, line_.data() + (A - 1), n);
    } else {
      for (std::size_t c = 0; c < n; ++c) out[c] = Col(A + c);
    }
    return out + n;
  }
  std::size_t size() const { return line_.size(); }
  const char* data() const { return line_.data(); }

 private:
  std::string_view line_;
};

// The group of a line: columns 2-4, 6 and 9-11.
using GroupKey = std::array<char, 7>;

GroupKey KeyOf(const Stored& s) {
  if (s.size() >= 11) {
    const char* c = s.data();
    return {c[1], c[2], c[3], c[5], c[8], c[9], c[10]};
  }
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

namespace {

// Gives every group line, in order, to emit(std::string_view). The two
// lines of a group are filled in buffers that are reused from group to
// group.
template <class Emit>
void ForEachGroupLine(std::span<const std::string_view> sortedLines, const GameTables& names,
                      Emit emit) {
  // Both lines of a group start as these and are filled in place: the
  // watching army in columns 11-13 of the first, the seen realm's letter and
  // name (cut or padded to 13) at the start of the second.
  const std::string slots = WeekSlots();
  const std::string ownStart = "Dein Heer    : " + slots;
  const std::string seenStart = std::string(15, ' ') + slots;
  GroupKey key{};
  std::string own, seen;
  bool open = false;
  for (std::size_t i = 0; i < sortedLines.size(); ++i) {
    const Stored s(sortedLines[i]);
    if (static_cast<unsigned char>(s.Col(13)) <= '0') continue;
    if (open && KeyOf(s) == key) continue;  // filled when the group began
    if (open) {
      emit(std::string_view(own));
      emit(std::string_view(seen));
    }
    open = true;
    key = KeyOf(s);
    own = ownStart;
    s.PutCols<2, 4>(own.data() + 10);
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
      e.PutCols<24, 25>(e.PutCols<15, 22>(e.PutCols<27, 30>(own.data() + at)));
      e.PutCols<46, 47>(e.PutCols<37, 44>(e.PutCols<33, 36>(seen.data() + at)));
    }
    // The lines up to j belong to the group just filled: the loop goes on
    // after them (each of them would be passed over there anyway).
    i = j - 1;
  }
  if (open) {
    emit(std::string_view(own));
    emit(std::string_view(seen));
  }
}

}  // namespace

std::vector<std::string> SightingGroupLines(std::span<const std::string_view> sortedLines,
                                            const GameTables& names) {
  std::vector<std::string> out;
  ForEachGroupLine(sortedLines, names, [&out](std::string_view line) { out.emplace_back(line); });
  return out;
}

void AppendSightingGroupLines(std::span<const std::string_view> sortedLines,
                              const GameTables& names, std::string& text) {
  ForEachGroupLine(sortedLines, names, [&text](std::string_view line) {
    text += line;
    text += "\r\n";
  });
}

}  // namespace vardun
