/*
 * Maps a file name to its kind by searching one constant table of whole names and per-realm base
 * names. The lookup lowers the name, notes whether it ends in a point and a single letter, and
 * returns a copy of the first row that fits. Both yes-or-no tests go through that lookup, so a new
 * row reaches them too.
 */
#include "platform/game_names.h"

#include <array>
#include <string>

#include "platform/game_dir.h"

namespace vardun {
namespace {

using F = GameFileFormat;

// Names must be lower case here, since only the name asked for is lowered. The count must equal
// the rows: one too high leaves an entry with a null name, which the lookup would make a
// string_view of.
constexpr std::array<GameFileKind, 33> kKinds = {{
    {kLandFile, false, F::kLand},
    {kIndexFile, false, F::kIndex},
    {kMineFile, false, F::kMine},
    {kTurnFile, false, F::kText},
    {kWizardListFile, false, F::kText},
    {kTeleportBeforeFile, false, F::kText},
    {kTeleportAfterFile, false, F::kText},
    {kBattleFile, false, F::kText},
    {kBattleLogFile, false, F::kText},
    {kConquestFile, false, F::kConquest},
    {kCrossingFile, false, F::kText},
    {kScanFile, false, F::kText},
    {kStatisticsFile, false, F::kText},
    {kMonsterListFile, false, F::kText},
    {kMonsterListBackup, false, F::kText},
    {kOrderFileBackup, false, F::kText},
    {kBuildingOrderFile, false, F::kText},
    {kBuildingOrderOriginal, false, F::kText},
    {kBuildingOrderBackup, false, F::kText},
    {kBuildingOrderErrors, false, F::kText},
    {kMailRecordFile, false, F::kText},
    {kArmyFileBase, true, F::kArmy},
    {kBuildingFileBase, true, F::kBuilding},
    {kTerritoryFileBase, true, F::kTerritory},
    {kOrderFileBase, true, F::kText},
    {kArmamentFileBase, true, F::kText},
    {kReportFileBase, true, F::kText},
    {kLetterFileBase, true, F::kText},
    {kSightingFileBase, true, F::kText},
    {kTaxFileBase, true, F::kText},
    {kSightReportFileBase, true, F::kText},
    {kArmyListFileBase, true, F::kText},
    {kBearingFileBase, true, F::kText},
}};

}  // namespace

std::span<const GameFileKind> GameFileKinds() {
  return kKinds;
}

std::optional<GameFileKind> GameFileKindOf(std::string_view name) {
  const std::string lower = LowerAscii(name);
  const std::size_t dot = lower.find('.');
  // "heere.a" has its point at 5 and size 7, so it passes; "zug.alt" does not and can only match
  // as a whole name. Without the npos test a one-letter name would pass, as npos + 2 wraps to 1.
  // Letters up to z count, not just those of realms.
  const bool realmName = dot != std::string::npos && dot + 2 == lower.size() &&
                         lower[dot + 1] >= 'a' && lower[dot + 1] <= 'z';
  for (const GameFileKind& k : kKinds) {
    const std::string_view n = k.name;
    if (!k.perRealm && lower == n) return k;
    if (k.perRealm && realmName && lower.compare(0, dot, n) == 0 && n.size() == dot) return k;
  }
  return std::nullopt;
}

bool IsWholeGameFileName(std::string_view name) {
  const std::optional<GameFileKind> k = GameFileKindOf(name);
  return k && !k->perRealm;
}

bool IsGameFileName(std::string_view name) {
  return GameFileKindOf(name).has_value();
}

}  // namespace vardun
