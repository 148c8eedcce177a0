// The check of the monsters' list monster.q as " (2) Monster " reads it:
// each monster must still be in heere.q to get its orders.
#include "gamefiles/army_file.h"
#include "gamefiles/order_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/monster_route.h"
#include "turn/input_check_parts.h"

namespace vardun {

void CheckMonsterList(CheckContext& c) {
  auto lines = ReadHeadedFile(c.dir, kMonsterListFile);
  if (!lines) return;
  CheckHeadings(c, kMonsterListFile, *lines);
  std::optional<ArmyFile> monsters;
  if (c.dir.Exists(kMonsterArmyFile))
    monsters.emplace(c.dir, kMonsterArmyFile, FileAccess::kReadOnly);
  for (const auto& [n, line] : lines->body) {
    if (!IsOrderLine(line)) continue;
    const Words w = SplitLine(line);
    if (WordValue(w[1]) <= 0) continue;
    if (!MonsterField(monsters ? &*monsters : nullptr, c.map, WordValue(w[1])))
      c.Add(kMonsterListFile, n, Severity::kHint,
            "Monster" + NumText(WordInt16(w[1])) +
                " steht nicht in heere.q (getötet?): es bekommt keinen Befehl"_cp);
  }
}

}  // namespace vardun
