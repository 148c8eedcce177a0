#include "rules/armament_check.h"

#include "gamefiles/building_lookup.h"
#include "gamefiles/hex.h"
#include "platform/cp437.h"
#include "platform/numbers.h"
#include "rules/capacity.h"

namespace vardun {

const std::string kArmamentNoTerritory = "Kein Reichsgebiet!"_cp;
const std::string kArmamentNoPlace = "Kein Rüstort!"_cp;
const std::string kArmamentNotFinished = "Rüstort noch nicht fertig!"_cp;
const std::string kArmamentKindMismatch = "Rüstgüter passen nicht zur Nummer!"_cp;
const std::string kArmamentOverCapacity = "Kapazität überschritten!"_cp;
const std::string kArmamentElsewhere = "aufzurüstendes Heer steht nicht auf Rüstort!"_cp;
const std::string kArmamentNoWater = "Kein Wasser auf der Gemark!"_cp;
const std::string kArmamentNoHarbour = " --»  Kein Ruestort neben dem Wasser!"_cp;

namespace {

struct PlaceCheck {
  int building = 0;
  std::string rejection;
};

// The tests of a field as arming place, in their order. A record outside
// the map is no territory of the realm and is not read.
PlaceCheck CheckPlace(const OpenMap& map, const BuildingFile& buildings, RealmLetter realm,
                      MapRecordNo r) {
  const auto m = r.onMap() ? ReadFieldHead(map.land(), r) : std::nullopt;
  if (!m || m->owner != realm.value()) return {0, kArmamentNoTerritory};
  if (m->building < 1) return {0, kArmamentNoPlace};
  MapRecord buffer;
  const int k = FindBuildingRecord(buildings, map, r, buffer);
  // A building mark on the map without a building record: no arming place.
  if (k == 0) return {0, kArmamentNoPlace};
  const auto b = buildings.Read(k);
  if (!b) return {0, kArmamentNoPlace};
  if (!b->buildMonths.finished) return {0, kArmamentNotFinished};
  return {k, {}};
}

// Ships are armed on the water next to an arming place, or on a river field
// that is one.
bool IsShipOrder(double number) {
  return number >= 400 && number < 600;
}

// Steps 2 to 6 of the check, for the order's army found in step 1 (v.army).
ArmamentVerdict CheckFoundArmy(ArmamentVerdict v, const OpenMap& map, const BuildingFile& buildings,
                               RealmLetter realm, const Words& w, double extraBooked) {
  const double number = WordValue(w[1]);

  // 2. The target field; a field number that the map does not know is no
  // territory of the realm.
  const auto target = map.RecordOfField(FieldNumber(WordInt32(w[2])));
  const auto targetField =
      target && target->onMap() ? ReadFieldHead(map.land(), *target) : std::nullopt;
  if (!targetField) {
    v.rejection = kArmamentNoTerritory;
    return v;
  }
  v.target = *target;

  // 3. The arming place.
  if (IsShipOrder(number) && targetField->terrain == kTerrainWater) {
    std::string last;
    for (HexDirection d : kHexDirections) {
      if (v.building != 0) break;
      const PlaceCheck c = CheckPlace(map, buildings, realm, HexNeighbour(v.target, d));
      v.building = c.building;
      last = c.rejection;
    }
    if (v.building == 0) {
      v.rejection = last + kArmamentNoHarbour;
      return v;
    }
  } else {
    if (IsShipOrder(number) && targetField->rivers < 1) {
      v.rejection = kArmamentNoWater;
      return v;
    }
    const PlaceCheck c = CheckPlace(map, buildings, realm, v.target);
    if (c.building == 0) {
      v.rejection = c.rejection;
      return v;
    }
    v.building = c.building;
  }

  // 4. The cost; a kind that does not fit the number is only a warning.
  v.cost = ArmamentCost(w);
  v.kindMismatch = !KindMatchesClass(OrderArmyClass(w), Trim(w[4]));

  // 5. The capacity left at the arming place.
  const BuildingRecord place = *buildings.Read(v.building);
  if (BookedArmament(place.armamentByMonth) + extraBooked + static_cast<double>(v.cost) >
      BuildingCapacity(place.kind)) {
    v.rejection = kArmamentOverCapacity;
    v.rejectedLate = true;
    return v;
  }

  // 6. An army that is reinforced must stand on the target field.
  if (v.army && v.army->mapRecord != v.target) {
    v.rejection = kArmamentElsewhere;
    v.rejectedLate = true;
  }
  return v;
}

}  // namespace

ArmamentVerdict CheckArmamentOrder(const OpenMap& map, const ArmyFile& armies,
                                   const BuildingFile& buildings, RealmLetter realm, const Words& w,
                                   double extraBooked) {
  // 1. The first army of that number, if the realm has one.
  ArmamentVerdict v;
  const double number = WordValue(w[1]);
  for (int i = 2; i <= armies.lastRecord() && !v.army; ++i) {
    auto a = armies.Read(i);
    if (a && a->number == number) {
      v.armyRecord = i;
      v.army = a;
    }
  }
  return CheckFoundArmy(std::move(v), map, buildings, realm, w, extraBooked);
}

ArmamentVerdict CheckArmamentOrder(const OpenMap& map, const std::vector<ArmyRecord>& armies,
                                   const BuildingFile& buildings, RealmLetter realm, const Words& w,
                                   double extraBooked) {
  ArmamentVerdict v;
  const double number = WordValue(w[1]);
  for (std::size_t i = 0; i < armies.size() && !v.army; ++i)
    if (armies[i].number == number) {
      v.armyRecord = static_cast<int>(i) + 2;
      v.army = armies[i];
    }
  return CheckFoundArmy(std::move(v), map, buildings, realm, w, extraBooked);
}

ArmyRecord ArmedArmy(const ArmamentVerdict& v, const Words& w) {
  if (v.army) {
    ArmyRecord a = *v.army;
    a.count = ToInt32(a.count + WordValue(w[3]));
    a.leaders = ToInt16(a.leaders + WordValue(w[5]));
    a.movePoints = 0;
    return a;
  }
  ArmyRecord a;
  a.number = ToInt16(WordValue(w[1]));
  a.mapRecord = v.target;
  a.count = WordInt32(w[3]);
  // The kind's first two characters; a wizard's gets its level 1 (Z1, ZF1).
  std::string kind = Trim(w[4]).substr(0, 2);
  if (!kind.empty() && kind[0] == 'Z') kind += "1";
  a.kind = kind;
  a.leaders = WordInt16(w[5]);
  return a;
}

}  // namespace vardun
