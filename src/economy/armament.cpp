#include "economy/armament.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// The files of one realm's run. `stored` holds the army file's records 2 to
// lastRecord as the run leaves them, so that an order finds its army without
// reading the file anew.
struct RealmFiles {
  RealmLetter realm;
  OpenMap& map;
  ArmyFile& armies;
  BuildingFile& buildings;
  std::vector<ArmyRecord>& stored;
};

void Reject(Console& con, const std::string& text) {
  con.PrintLine(text);
  WaitKey(con);
}

// Checks one order and, when `automatic`, carries it out. `month` is the
// slot booked.
void ProcessOrder(Session& s, const RealmFiles& f, const Words& w, bool automatic, int month) {
  Console& con = s.con;
  const ArmamentVerdict v = CheckArmamentOrder(f.map, f.stored, f.buildings, f.realm, w);
  if (!v.rejection.empty() && !v.rejectedLate) return Reject(con, v.rejection);
  if (v.kindMismatch) {
    con.PrintLine(kArmamentKindMismatch);
    WaitKey(con);
  }
  if (!v.rejection.empty()) return Reject(con, v.rejection);
  if (!automatic) return;
  BuildingRecord place = *f.buildings.Read(v.building);

  // 8. Carried out.
  const ArmyRecord armed = ArmedArmy(v, w);
  if (v.army) {
    // The kept record is the one read back, as the file holds it.
    f.armies.WriteOrThrow(v.armyRecord, armed);
    f.stored[static_cast<std::size_t>(v.armyRecord - 2)] =
        f.armies.Read(v.armyRecord).value_or(ArmyRecord{});
  } else {
    const int n = f.armies.Append(armed);
    f.stored.push_back(f.armies.Read(n).value_or(ArmyRecord{}));
    MapRecord m = *f.map.Read(v.target);
    if (m.armies.find(f.realm.value()) == std::string::npos) {
      m.armies = TrimBlank(m.armies) + f.realm.text();
      if (!f.map.Write(v.target, m)) ThrowRefusedWrite(f.map.land().name(), v.target.value());
    }
  }
  float* slot = place.Slot(month);
  *slot = Single(static_cast<double>(*slot) + static_cast<double>(v.cost));
  f.buildings.WriteOrThrow(v.building, place);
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
    std::vector<ArmyRecord> stored;
    stored.reserve(static_cast<std::size_t>(std::max(armies.lastRecord() - 1, 0)));
    for (int i = 2; i <= armies.lastRecord(); ++i)
      stored.push_back(armies.Read(i).value_or(ArmyRecord{}));
    const RealmFiles files{realm, map, armies, buildings, stored};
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
