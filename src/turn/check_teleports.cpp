// The check of the teleport orders tele1.dat and tele2.dat: the realm, the
// wizard, the target field and where the jump of at most six fields lands,
// found as the teleport command finds them.
#include "gamefiles/army_file.h"
#include "gamefiles/hex.h"
#include "gamefiles/teleport_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/teleport_walk.h"
#include "turn/input_check_parts.h"

namespace vardun {

namespace {

constexpr int kWizardClass = 6;

// The tests run from the realm word to the landing field, and each error ends the order, since the
// later tests need what the earlier ones found. Warnings let it go on, so one order can collect
// several.
void CheckOrder(CheckContext& c, const std::string& file, int lineNo, const TeleportOrder& o) {
  auto realm = RealmLetter::Parse(o.realmWord);
  if (!realm) {
    c.Add(file, lineNo, Severity::kError,
          "\"" + o.realmWord +
              "\" ist kein Reich (ein Buchstabe A bis Z); der Befehl wird übergangen"_cp);
    return;
  }
  // Comes after the parse, so an unreadable realm word is reported whichever realms were asked
  // for, while an order of a realm not asked for is passed over in silence.
  if (!c.Checks(*realm)) return;
  const int n = ToInt16(o.armyNumber);
  const int target = ToInt32(o.targetField);
  const std::string armyName = "Heer" + NumText(n);
  if (!c.dir.Exists(ArmyFileName(*realm))) {
    c.Add(file, lineNo, Severity::kError, "Reich " + realm->text() + " hat keine Heeresdatei");
    return;
  }
  ArmyFile armies(c.dir, *realm, FileAccess::kReadOnly);
  // When a number occurs twice in the army file, the last record counts, and its position is where
  // the jump starts. Index 0 means not found and is never read.
  const int i = armies.FindLast(n);
  auto army = i ? armies.Read(i) : std::nullopt;
  if (!army) {
    c.Add(
        file, lineNo, Severity::kError,
        armyName + " gibt es in Reich " + realm->text() + " nicht; der Befehl wird übergangen"_cp);
    return;
  }
  if (armyClass(army->number) != kWizardClass)
    c.Add(file, lineNo, Severity::kWarning, armyName + " ist kein Zauberer");
  // The range is tested before a FieldNumber is made. A target such as 0 or 40000 becomes nullopt
  // and ends in the same error as a field the map does not know.
  const auto to =
      target >= 1 && target <= 32767 ? c.map.RecordOfField(FieldNumber(target)) : std::nullopt;
  if (!to || !to->onMap() || !c.map.Read(*to)) {
    c.Add(file, lineNo, Severity::kError,
          "die Zielgemark " + FieldNo4(target) + " gibt es nicht; der Befehl wird übergangen"_cp);
    return;
  }
  // Without a readable field of its own the army has no start for the walk, so the order ends here
  // without a finding.
  if (!army->mapRecord.onMap() || !c.map.Read(army->mapRecord)) return;
  // The last step of the walk is the landing field. It equals the target when the target is within
  // reach; for one nine fields away it is the sixth field of the way.
  const MapRecordNo landing(TeleportWalk(army->mapRecord.value(), to->value()).back());
  if (landing != *to)
    c.Add(file, lineNo, Severity::kWarning,
          "die Zielgemark " + FieldNo4(target) + " ist " +
              std::to_string(HexDistance(army->mapRecord, *to)) + " Gemarken von " +
              c.Field4(army->mapRecord) + " entfernt: der Zauberer landet nach sechs auf " +
              c.Field4(landing));
  // Looks at the terrain of the landing field, not of the target, so a jump that falls short can
  // draw this warning as well as the one above.
  auto field = c.map.Read(landing);
  if (field && (field->terrain == kTerrainWater || field->terrain == kTerrainVolcano))
    c.Add(file, lineNo, Severity::kWarning,
          "der Zauberer landet auf " + c.Field4(landing) + ", und dort ist " +
              (field->terrain == kTerrainWater ? "Wasser" : "ein Vulkan"));
}

}  // namespace

void CheckTeleportFiles(CheckContext& c) {
  for (const char* file : {kTeleportBeforeFile, kTeleportAfterFile}) {
    // The file is read twice: once as numbered lines for the findings, once as parsed orders. Both
    // start after the headings, so entry i of one belongs to entry i of the other.
    auto lines = ReadHeadedFile(c.dir, file);
    auto orders = ReadTeleportFile(c.dir, file);
    if (!lines || !orders) continue;
    CheckHeadings(c, file, *lines);
    // The orders are the lines after the headings up to the first empty one.
    for (std::size_t i = 0; i < orders->size() && i < lines->body.size(); ++i)
      CheckOrder(c, file, lines->body[i].first, (*orders)[i]);
    if (orders->size() < lines->body.size()) {
      // With three orders and six body lines, index 3 is the empty line that ended the reading and
      // the search for lost text starts at index 4. Blank lines alone at the end give no warning.
      const std::size_t rest = orders->size() + 1;
      for (std::size_t j = rest; j < lines->body.size(); ++j)
        if (!Trim(lines->body[j].second).empty()) {
          c.Add(file, lines->body[orders->size()].first, Severity::kWarning,
                "die leere Zeile beendet die Befehle: ab Zeile " +
                    std::to_string(lines->body[j].first) + " wird nichts mehr gelesen");
          break;
        }
    }
  }
}

}  // namespace vardun
