/*
 * Reads and appends the four-line battle groups and formats the figures of the battle log. The log
 * functions build only text: the head takes a strength already computed, and the survivors are a
 * separate piece because they end the line.
 */
#include "gamefiles/battle_file.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

std::vector<BattleGroup> ReadBattleGroups(const GameDir& dir) {
  std::vector<BattleGroup> groups;
  auto lines = ReadTextLines(dir, kBattleFile);
  if (!lines) return groups;
  // Only full groups pass the test: 9 lines give the groups at 0 and 4, and the ninth line is
  // ignored.
  for (std::size_t i = 0; i + 3 < lines->size(); i += 4)
    groups.push_back({(*lines)[i], (*lines)[i + 1], (*lines)[i + 2], (*lines)[i + 3]});
  return groups;
}

void AppendBattleGroup(const GameDir& dir, const BattleGroup& group) {
  TextAppender out(dir, kBattleFile);
  std::string text;
  for (const std::string* line :
       {&group.firstLine, &group.firstOrder, &group.secondLine, &group.secondOrder}) {
    text += *line;
    text += "\r\n";
  }
  out.Write(text);
  out.Close();
}

int32_t BattleStrength(int64_t count, float factor) {
  // Floor rounds halves upward for negative values too: 3 x 0.5 gives 2, and -5 x 0.5 gives -2.
  const double s = std::floor(static_cast<double>(count) * static_cast<double>(factor) + 0.5);
  // The negated comparison is also true for NaN, which must not reach the cast, where it would be
  // undefined behaviour.
  if (!(s > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (s >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(s);
}

std::string SingleText(float value) {
  if (std::isnan(value)) return " 0";
  char buf[32];
  // Seven digits hide the noise of widening a float: 1.2f prints as 1.2.
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string t = buf;
  std::string sign = " ";
  if (!t.empty() && t[0] == '-') {
    sign = "-";
    t.erase(0, 1);
  }
  // The sign is already off, so -0.5 becomes "-.5" as well; a plain "0" has no point and stays.
  if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
  return sign + t;
}

std::string BattleLogHead(int week, char realm, int fieldNumber, int armyNumber, int64_t count,
                          const std::string& kind, float factor, int32_t strength) {
  std::string k = kind;
  // Pads or cuts the kind to three characters so that the columns after it keep their place.
  k.resize(3, ' ');
  return NumText(week) + ". " + std::string(1, realm) + " " + FieldNo4(fieldNumber) + ": " +
         std::to_string(armyNumber) + " " + RightAligned(count, 7) + " " + k + " " +
         RightAlignedText(SingleText(factor), 7) + " -> " + RightAligned(strength, 7) + " ";
}

std::string BattleLogSurvivors(int64_t survivors) {
  return RightAligned(survivors, 7);
}

}  // namespace vardun
