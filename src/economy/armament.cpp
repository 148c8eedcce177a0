#include "economy/armament.h"

#include <optional>
#include <string>

#include "console/line_editor.h"
#include "console/session.h"
#include "map/building_lookup.h"
#include "map/hex.h"
#include "map/map_store.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "records/army_file.h"
#include "records/building_file.h"
#include "rules/capacity.h"
#include "rules/economy_files.h"

namespace vardun {
namespace {

const std::string kNoTerritory = "Kein Reichsgebiet!"_cp;
const std::string kNoArmingPlace = "Kein Rüstort!"_cp;
const std::string kNotFinished = "Rüstort noch nicht fertig!"_cp;
const std::string kKindMismatch = "Rüstgüter passen nicht zur Nummer!"_cp;
const std::string kOverCapacity = "Kapazität überschritten!"_cp;
const std::string kArmyElsewhere = "aufzurüstendes Heer steht nicht auf Rüstort!"_cp;
const std::string kNoWater = "Kein Wasser auf der Gemark!"_cp;
const std::string kNoHarbour = " --»  Kein Ruestort neben dem Wasser!"_cp;

// The files of one realm's run.
struct RealmFiles {
  RealmLetter realm;
  OpenMap& map;
  ArmyFile& armies;
  BuildingFile& buildings;
};

// The result of checking a candidate field: the building record of the
// arming place, or the text of the rejection.
struct PlaceCheck {
  int building = 0;
  std::string rejection;
};

// The tests of a field as arming place, in their order. A record outside
// the map is no territory of the realm and is not read.
PlaceCheck CheckPlace(const RealmFiles& f, MapRecordNo r) {
  const auto m = f.map.Read(r);
  if (!m || m->owner != f.realm.value()) return {0, kNoTerritory};
  if (m->building < 1) return {0, kNoArmingPlace};
  MapRecord buffer;
  const int k = FindBuildingRecord(f.buildings, f.map, r, buffer);
  // A building mark on the map without a building record: no arming place.
  if (k == 0) return {0, kNoArmingPlace};
  const auto b = f.buildings.Read(k);
  if (!b) return {0, kNoArmingPlace};
  if (!b->buildMonths.finished) return {0, kNotFinished};
  return {k, {}};
}

void Reject(Console& con, const std::string& text) {
  con.PrintLine(text);
  WaitKey(con);
}

// Ships are armed on the water next to an arming place, or on a river field
// that is one.
bool IsShipOrder(double number) {
  return number >= 400 && number < 600;
}

// Checks one order and, when `automatic`, carries it out. `month` is the
// slot booked.
void ProcessOrder(Session& s, const RealmFiles& f, const Words& w, bool automatic, int month) {
  Console& con = s.con;
  const double number = WordValue(w[1]);

  // 1. The army of that number, if the realm has one.
  int armyRecord = 0;
  std::optional<ArmyRecord> army;
  for (int i = 2; i <= f.armies.lastRecord() && !army; ++i) {
    auto a = f.armies.Read(i);
    if (a && a->number == number) {
      armyRecord = i;
      army = a;
    }
  }

  // 2. The target field; a field number that the map does not know is no
  // territory of the realm.
  const auto target = f.map.RecordOfField(FieldNumber(WordInt32(w[2])));
  if (!target) return Reject(con, kNoTerritory);
  const MapRecordNo t = *target;
  const MapRecord targetField = *f.map.Read(t);

  // 3. The arming place.
  int building = 0;
  if (IsShipOrder(number) && targetField.terrain == kTerrainWater) {
    std::string last;
    for (int d = 1; d <= 6 && building == 0; ++d) {
      const MapRecordNo n = HexNeighbourAt(t, d);
      const PlaceCheck c = n.onMap() ? CheckPlace(f, n) : PlaceCheck{0, kNoTerritory};
      building = c.building;
      last = c.rejection;
    }
    if (building == 0) return Reject(con, last + kNoHarbour);
  } else {
    if (IsShipOrder(number) && targetField.rivers < 1) return Reject(con, kNoWater);
    const PlaceCheck c = CheckPlace(f, t);
    if (c.building == 0) return Reject(con, c.rejection);
    building = c.building;
  }

  // 4. The cost; a kind that does not fit the number is only a warning.
  const int64_t cost = ArmamentCost(w);
  if (!KindMatchesClass(OrderArmyClass(w), Trim(w[4]))) {
    con.PrintLine(kKindMismatch);
    WaitKey(con);
  }

  // 5. The capacity left at the arming place, counted with what this run
  // has booked already.
  BuildingRecord place = *f.buildings.Read(building);
  if (BookedArmament(place.armamentByMonth) + static_cast<double>(cost) >
      BuildingCapacity(place.kind))
    return Reject(con, kOverCapacity);

  // 6. An army that is reinforced must stand on the target field.
  if (army && army->mapRecord != t) return Reject(con, kArmyElsewhere);

  if (!automatic) return;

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
