#include "economy/armament.h"

#include <optional>
#include <string>

#include "console/line_editor.h"
#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/building_lookup.h"
#include "gamefiles/hex.h"
#include "gamefiles/map_store.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/armament_check.h"
#include "rules/capacity.h"
#include "rules/economy_files.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// The files of one realm's run.
struct RealmFiles {
  RealmLetter realm;
  OpenMap& map;
  ArmyFile& armies;
  BuildingFile& buildings;
};

void Reject(Console& con, const std::string& text) {
  con.PrintLine(text);
  WaitKey(con);
}

// Checks one order and, when `automatic`, carries it out. `month` is the
// slot booked.
void ProcessOrder(Session& s, const RealmFiles& f, const Words& w, bool automatic, int month) {
  Console& con = s.con;
  const double number = WordValue(w[1]);
  ArmamentVerdict v = CheckArmamentOrder(f.map, f.armies, f.buildings, f.realm, w);
  if (!v.rejection.empty() && !v.rejectedLate) return Reject(con, v.rejection);
  if (v.kindMismatch) {
    con.PrintLine(kArmamentKindMismatch);
    WaitKey(con);
  }
  if (!v.rejection.empty()) return Reject(con, v.rejection);
  if (!automatic) return;
  const MapRecordNo t = v.target;
  const int building = v.building;
  const int64_t cost = v.cost;
  BuildingRecord place = *f.buildings.Read(building);
  std::optional<ArmyRecord>& army = v.army;
  const int armyRecord = v.armyRecord;

  // 8. Carried out.
  if (army) {
    army->count = ToInt32(army->count + WordValue(w[3]));
    army->leaders = ToInt16(army->leaders + WordValue(w[5]));
    army->movePoints = 0;
    f.armies.WriteOrThrow(armyRecord, *army);
  } else {
    ArmyRecord a;
    a.number = ToInt16(number);
    a.mapRecord = t;
    a.count = WordInt32(w[3]);
    std::string kind = Trim(w[4]).substr(0, 2);
    if (!kind.empty() && kind[0] == 'Z') kind += "1";
    a.kind = kind;
    a.leaders = WordInt16(w[5]);
    f.armies.Append(a);
    MapRecord m = *f.map.Read(t);
    if (m.armies.find(f.realm.value()) == std::string::npos) {
      m.armies = TrimBlank(m.armies) + f.realm.text();
      if (!f.map.Write(t, m)) ThrowRefusedWrite(f.map.land().name(), t.value());
    }
  }
  float* slot = place.Slot(month);
  *slot = Single(static_cast<double>(*slot) + static_cast<double>(cost));
  f.buildings.WriteOrThrow(building, place);
}

}  // namespace

void Armament(Session& s, bool automatic) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.Cls();
  const int month = ArmamentMonth(s.st.turnNumber);
  OpenMap map(s.dir);
  for (RealmLetter realm : RealmRange(s.st)) {
    con.PrintLine();
    con.PrintLine();
    con.PrintLine("Reich " + realm.text());
    con.PrintLine();
    auto orders = TextReader::Open(s.dir, ArmamentOrderFileName(realm));
    if (!orders) continue;
    ArmyFile armies(s.dir, realm);
    BuildingFile buildings(s.dir, realm);
    const RealmFiles files{realm, map, armies, buildings};
    std::string text;
    for (int i = 0; i < 2 && orders->ReadItem(text); ++i) con.PrintLine(text);
    while (orders->ReadLine(text)) {
      con.PrintLine(text);
      const Words w = SplitLine(text);
      if (WordValue(w[1]) > 0) ProcessOrder(s, files, w, automatic, month);
    }
    // Record 1 gets the army count back in both runs.
    armies.SetLastRecord(armies.lastRecord());
  }
}

}  // namespace vardun
