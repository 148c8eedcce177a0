#include "movement/teleport.h"

#include <optional>
#include <string>

#include "console/file_exists.h"
#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/hex.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "gamefiles/teleport_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/army_marks.h"
#include "rules/hex_steps.h"
#include "rules/realm_listing.h"
#include "rules/realm_range.h"
#include "rules/register_sight.h"
#include "rules/teleport_walk.h"
#include "rules/territory_list.h"

namespace vardun {

namespace {

// The teleport file the answer names, or nullptr for any other answer.
const char* ChosenFile(Console& con) {
  con.Color(colour::kText);
  con.Cls();
  con.Color(colour::kPrompt);
  con.PrintAt(5, 5, " Teleport vor oder nach der Bewegung (1/2) ? ");
  con.Color(colour::kText);
  con.Print(" ");
  // The answer starts as 0, which chooses neither file.
  std::string answer = "0";
  LineEditor(con, answer, 1);
  const double choice = WordValue(answer);
  if (choice == 1) return kTeleportBeforeFile;
  if (choice == 2) return kTeleportAfterFile;
  return nullptr;
}

std::string FieldOf(const OpenMap& map, int r) {
  // A record that cannot be read shows as field number 0.
  auto rec = map.Read(MapRecordNo(r));
  return FieldNo4(rec ? rec->fieldNumber.value() : 0);
}

// One order: the walk, the reports, the army's new field and its sight.
// Returns false when the order names no realm, no army or no target field;
// the line is then only shown.
bool CarryOut(Session& s, OpenMap& map, const TeleportOrder& order) {
  // The realm, target and army checks all come before the first report and the first write, so an
  // order refused by them leaves no trace in the realm's report or army record.
  auto realm = RealmLetter::Parse(order.realmWord);
  if (!realm || !FileExists(s.dir, ArmyFileName(*realm))) return false;
  auto targetRecord = map.index().RecordOf(FieldNumber(ToInt32(order.targetField)));
  if (!targetRecord || !targetRecord->onMap()) return false;
  const int target = targetRecord->value();
  const int n = ToInt16(order.armyNumber);
  ArmyFile armies(s.dir, *realm);
  // FindLast gives 0 when no record carries the number, and Read is then skipped. The index is
  // kept because the changed record goes back to the same place.
  const int i = armies.FindLast(n);
  auto army = i ? armies.Read(i) : std::nullopt;
  if (!army || !army->mapRecord.onMap()) return false;
  const int from = army->mapRecord.value();

  Console& con = s.con;
  const std::string start = FieldOf(map, from);
  const auto walk = TeleportWalk(from, target);
  for (int p : walk) con.Print(FieldNo4(p) + "  ");
  con.PrintLine();
  con.PrintLine();
  // back() needs at least one field in the walk, even when start and target are the same.
  const int landing = walk.back();
  const std::string wizard = "Dein Zauberer" + NumText(n);

  auto field = map.Read(MapRecordNo(landing));
  if (field && (field->terrain == kTerrainWater || field->terrain == kTerrainVolcano)) {
    const std::string lines[2] = {wizard + " wollte auf " + FieldNo4(field->fieldNumber.value()) +
                                      " landen. Leider ist hier " +
                                      (field->terrain == kTerrainWater ? "Wasser." : "Vulkan."),
                                  "                  Er blieb deshalb auf ...."};
    AppendReport(s.dir, *realm, {lines[0], lines[1]});
    con.PrintLine(lines[0]);
    con.PrintLine(lines[1]);
    WaitKey(con);
  }
  if (landing != target) {
    const std::string far = "                  Das ist weiter als sechs Gemarken! Er landete auf " +
                            FieldOf(map, landing) + ".";
    AppendReport(s.dir, *realm,
                 {wizard + " wollte von " + start + " nach " +
                      FieldNo4(ToInt32(order.targetField)) + " teleportieren -",
                  far});
    con.PrintLine(far);
    con.PrintLine("Zu weit!");
    WaitKey(con);
  }

  army->mapRecord = MapRecordNo(landing);
  // A failed write ends the order here, before any sight is registered.
  if (!armies.Write(i, *army)) return false;
  // What the wizard sees around the landing enters the realm's list.
  TerritoryList territory(s.dir, *realm);
  for (int r : SightPattern(landing)) {
    // A 0 in the pattern stands for no field.
    if (r == 0) continue;
    const SightRegistration seen = RegisterSight(territory, map.land(), r);
    if (seen.onMap) con.PrintAt(con.CursorRow(), 7, "S: " + NumScreen(seen.fieldNumber));
  }
  con.PrintLine();
  return true;
}

// The army letters of the whole map renewed from the army files, as
// " Heere auf Karte aktualisieren " does: the realm range becomes A up to the
// last army file.
void RebuildArmyMarks(Session& s, LandFile& land) {
  const auto last = ListRealmFiles(s.dir, "heere").LastRealm();
  s.st.realmRange.Set(last ? 'A' : ' ', last ? last->value() : ' ');
  // The letters are renewed in memory: a field is written only when its
  // letters end up different from what it held.
  ArmyLetterChanges marks(land);
  ClearAllArmyMarks(marks);
  for (RealmLetter realm : RealmRange(s.st)) {
    if (!FileExists(s.dir, ArmyFileName(realm))) continue;
    SetArmyMarks(marks, ArmyFile(s.dir, realm, FileAccess::kReadOnly), realm);
  }
  marks.Write();
}

}  // namespace

void Teleport(Session& s) {
  const char* name = ChosenFile(s.con);
  if (name == nullptr) {
    // Neither before nor after the movement: no step ran.
    s.st.commandCancelled = true;
    return;
  }
  auto orders = ReadTeleportFile(s.dir, name);
  if (!orders) return;
  Console& con = s.con;
  OpenMap map(s.dir);
  con.PrintLine();
  con.PrintLine();
  for (const TeleportOrder& order : *orders) {
    con.PrintLine();
    con.PrintLine(order.line);
    if (!CarryOut(s, map, order)) con.PrintLine("Befehl übersprungen."_cp);
  }
  WaitKey(con);
  RebuildArmyMarks(s, map.land());
}

}  // namespace vardun
