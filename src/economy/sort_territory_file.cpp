#include "economy/sort_territory_file.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console/session.h"
#include "economy/territory_file.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "records/realm.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

// The sort line of an entry: the map record shifted into 0..65535 and written
// with five digits, so that the byte order of the lines is the numeric order
// of the map records (also for a negative value in a damaged file), then the
// seen owner and the mark.
std::string SortKey(const TerritoryRecord& e) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", e.mapRecord.stored() + 32768);
  return std::string(digits) + e.seenOwner + e.reportMark;
}

TerritoryRecord FromSortKey(const std::string& line) {
  TerritoryRecord e;
  e.mapRecord = MapRecordNo(std::stoi(line.substr(0, 5)) - 32768);
  e.seenOwner = line[5];
  e.reportMark = line[6];
  return e;
}

// The entry as the game master sees it while the list is sorted: the map
// record right-aligned in 4, the seen owner and the mark.
std::string ShownLine(const TerritoryRecord& e) {
  return RightAligned(e.mapRecord.value(), 4) + e.seenOwner + e.reportMark;
}

}  // namespace

void SortTerritoryFile(Session& s) {
  Console& con = s.con;
  for (RealmLetter realm : RealmRange(s.st)) {
    con.ResetTextWindow();
    con.Cls();
    con.PrintLine("Reich " + realm.text());
    con.SetTextWindow(2, kScreenRows);
    TerritoryList list(s.dir, realm);
    std::vector<std::string> lines;
    for (const TerritoryRecord& entry : list.entries()) {
      con.PrintLine(ShownLine(entry));
      lines.push_back(SortKey(entry));
    }
    SortLines(lines);
    std::vector<TerritoryRecord> sorted;
    for (const std::string& line : lines) sorted.push_back(FromSortKey(line));
    list.Reorder(std::move(sorted));
  }
  con.ResetTextWindow();
}

}  // namespace vardun
