#include "economy/sort_territory_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/session.h"
#include "gamefiles/realm.h"
#include "gamefiles/territory_file.h"
#include "rules/realm_range.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

// The order of the sorted list: by the map record as its file stores it
// (16 bits, signed, so a negative value of a damaged file comes first), then
// the seen owner and the mark as unsigned bytes. That is the byte order of
// the lines "nnnnnoM" with the stored map record shifted into 0..65535 and
// written with five digits, the order this command has always sorted by.
// The three make one 32-bit key in that order; the key holds the whole
// entry, so entries of equal keys are equal and the sort need not be stable.
uint32_t SortKey(const TerritoryRecord& e) {
  const auto shifted = static_cast<uint16_t>(static_cast<uint16_t>(e.mapRecord.stored()) ^ 0x8000u);
  return uint32_t{shifted} << 16 | uint32_t{static_cast<unsigned char>(e.seenOwner)} << 8 |
         uint32_t{static_cast<unsigned char>(e.reportMark)};
}

TerritoryRecord FromSortKey(uint32_t key) {
  TerritoryRecord e;
  e.mapRecord = MapRecordNo(static_cast<int16_t>(static_cast<uint16_t>((key >> 16) ^ 0x8000u)));
  e.seenOwner = static_cast<char>((key >> 8) & 0xFF);
  e.reportMark = static_cast<char>(key & 0xFF);
  return e;
}

// The entry as the game master sees it while the list is sorted: the map
// record right-aligned in 4, the seen owner and the mark.
std::string ShownLine(const TerritoryRecord& e) {
  // RightAligned(value, 4) written in place: the last four characters of
  // the signed-number form (a blank or "-", then the digits) behind blanks.
  char text[24];
  char* end = text;
  const int value = e.mapRecord.value();
  if (value >= 0) *end++ = ' ';
  end = std::to_chars(end, text + sizeof text, value).ptr;
  const auto length = static_cast<std::size_t>(end - text);
  std::string line(length < 4 ? 4 - length : 0, ' ');
  line.append(length < 4 ? text : end - 4, std::min<std::size_t>(length, 4));
  line += e.seenOwner;
  line += e.reportMark;
  return line;
}

}  // namespace

void SortTerritoryFile(Session& s) {
  Console& con = s.con;
  for (RealmLetter realm : RealmRange(s.st)) {
    con.ResetTextWindow();
    con.Cls();
    con.PrintLine("Reich " + realm.text());
    con.SetTextWindow(2, kScreenRows);
    // No territory file, nothing to sort: none is made.
    if (!s.dir.Exists(TerritoryFileName(realm))) continue;
    TerritoryList list(s.dir, realm);
    std::vector<std::string> shown;
    std::vector<uint32_t> keys;
    shown.reserve(list.entries().size());
    keys.reserve(list.entries().size());
    for (const TerritoryRecord& entry : list.entries()) {
      shown.push_back(ShownLine(entry));
      keys.push_back(SortKey(entry));  // the map record as the file keeps it
    }
    con.PrintLines(shown);
    // The list is sorted up to the entries appended since its last sort:
    // only those are sorted and merged in.
    const auto tail = std::is_sorted_until(keys.begin(), keys.end());
    std::sort(tail, keys.end());
    std::inplace_merge(keys.begin(), tail, keys.end());
    std::vector<TerritoryRecord> sorted;
    sorted.reserve(keys.size());
    for (uint32_t key : keys) sorted.push_back(FromSortKey(key));
    list.Reorder(std::move(sorted));
  }
  con.ResetTextWindow();
}

}  // namespace vardun
