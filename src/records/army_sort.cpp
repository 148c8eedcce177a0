#include "records/army_sort.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "rules/realm_range.h"

namespace vardun {

std::string ArmySortLine(const ArmyRecord& a) {
  // Built in one string: the number's digits (and sign), then the columns.
  char digits[24];
  std::string line;
  line.reserve(32);
  line.append(digits, std::to_chars(digits, digits + sizeof digits, a.number).ptr);
  AppendFieldNo4(line, a.mapRecord.value());
  AppendRightAligned(line, a.count, 6);
  line += a.kind;
  AppendRightAligned(line, a.leaders, 3);
  AppendRightAligned(line, a.movePoints, 3);
  AppendRightAligned(line, a.stepCounter, 3);
  AppendRightAligned(line, a.bonus, 3);
  return line;
}

int SortArmyFile(ArmyFile& armies) {
  struct Entry {
    std::string line;
    ArmyRecord army;
  };
  const int n = armies.lastRecord();
  std::vector<Entry> kept, dropped;
  for (int i = 2; i <= n; ++i) {
    auto a = armies.Read(i);
    if (!a) continue;
    (a->number == kDroppedArmy ? dropped : kept).push_back({ArmySortLine(*a), *a});
  }
  // The sort line decides the order; the records themselves are written back,
  // so no member is cut to the width of its column. Equal lines keep their
  // order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Entry& x, const Entry& y) { return LineBefore(x.line, y.line); });
  int t = 2;
  for (const Entry& e : kept) armies.WriteOrThrow(t++, e.army);
  // The dropped armies stay in the records after lastRecord.
  for (const Entry& e : dropped) armies.WriteOrThrow(t++, e.army);
  armies.SetLastRecord(1 + static_cast<int>(kept.size()));
  return static_cast<int>(dropped.size());
}

void SortArmies(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  for (RealmLetter realm : RealmRange(s.st)) {
    con.PrintLine("Reich " + realm.text());
    // No army file, nothing to sort: none is made.
    if (!s.dir.Exists(ArmyFileName(realm))) continue;
    ArmyFile armies(s.dir, realm);
    SortArmyFile(armies);
  }
}

}  // namespace vardun
