#include "turn/monster_orders.h"

#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/monster_route.h"

namespace vardun {
namespace {

// The fixed end of a monster's order line: no leaders, attacking, no
// carrier, against every realm.
constexpr const char* kMonsterOrderTail = "  -   A  -  *";

// The value of the last character of the old route; 0 when it is no digit.
int LastDirection(const std::string& route) {
  const char c = route.empty() ? '-' : route.back();
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void MonsterOrders(Session& s) {
  Console& con = s.con;
  auto old = ReadOrderFile(s.dir, kMonsterListFile);
  if (!old) {
    con.Color(colour::kText);
    con.ResetTextWindow();
    con.Cls();
    con.PrintLine("Keine Datei monster.q: die Monster bekommen keine Befehle.");
    WaitKey(con);
    return;
  }
  OpenMap map(s.dir, FileAccess::kReadOnly);
  std::optional<ArmyFile> monsters;
  if (s.dir.Exists(kMonsterArmyFile))
    monsters.emplace(s.dir, kMonsterArmyFile, FileAccess::kReadOnly);
  s.rng.Randomize(con.Timer());

  std::vector<std::string> list = {old->heading1, old->heading2};
  std::vector<std::string> orders = list;
  for (const std::string& line : old->lines) {
    if (!IsOrderLine(line)) continue;
    const Words w = SplitLine(line);
    // A line that is no order (a remark) is passed over.
    if (WordValue(w[1]) <= 0) continue;
    const auto field = MonsterField(monsters ? &*monsters : nullptr, map, WordValue(w[1]));
    if (!field) {
      // A monster gone from heere.q gets no order; its line is kept.
      list.push_back(line);
      continue;
    }
    const std::string route = MonsterRoute(LastDirection(w[3]), s.rng);
    const std::string order =
        w[1] + " " + FieldNo4(*field) + " " + route + " " + w[4] + " " + w[5] + kMonsterOrderTail;
    list.push_back(order);
    orders.push_back(order);
  }
  // monster.bak holds the old orders until both new files are written.
  RewriteWithBackup(s.dir, kMonsterListFile, kMonsterListBackup, list);
  WriteTextFile(s.dir, kMonsterOrderFile, orders);
  RemoveGameFile(s.dir, kMonsterListBackup);
}

}  // namespace vardun
