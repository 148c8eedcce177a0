/*
 * Builds one armament file per realm of a generated world, together with the list of head counts
 * added to existing armies. For each realm ArmamentOrders creates a RealmArmament, which hands out
 * army numbers, keeps account of the capacity used at each building and collects the order lines.
 * Orders meant to pass go through Order, which drops those that do not fit; the deliberate rejects
 * go through AddRejected and Raw, which bypass that account. The random choices share one
 * generator, so adding or moving a draw changes the ones after it.
 */
#include "worldgen/armament_gen.h"

#include <map>

#include "gamefiles/army_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "rules/capacity.h"

namespace vardun::worldgen {
namespace {

enum class Rejection { kNone, kNoArmingPlace, kSite, kCapacity, kForeign, kArmyElsewhere };

class RealmArmament {
 public:
  RealmArmament(const World& w, const WorldRealm& realm) : w_(w), realm_(realm.letter) {
    for (const WorldArmy& a : realm.armies) used_[a.number] = existing_[a.number] = true;
  }

  // The next army number of a class that the realm does not use.
  int FreeNumber(int cls) {
    // Class 2, for example, tries 201 to 298. The number is marked at once, so it stays taken even
    // if Order then drops the order. The 0 returned for a full class makes Order and Raw do
    // nothing.
    for (int n = cls * 100 + 1; n < cls * 100 + 99; ++n)
      if (!used_[n]) {
        used_[n] = true;
        return n;
      }
    return 0;
  }

  // An order that passes, if the building's remaining capacity allows it.
  void Order(const WorldBuilding& at, int fieldRecord, int number, int count, const char* kind,
             int leaders) {
    if (number == 0 || count <= 0) return;
    const long long cost =
        1LL * count * ArmamentRate(armyClass(number)) + 1LL * leaders * kLeaderArmamentRate;
    double& booked = booked_[&at];
    // A zero entry means the building has not been read yet, so its first order starts from what
    // is already booked there. A building with nothing booked is just read again, with the same
    // result.
    if (booked == 0) booked = BookedArmament(at.armament);
    // An order that would exceed the capacity is dropped whole, without a line or a booking; one
    // that fills it exactly passes.
    if (booked + static_cast<double>(cost) > BuildingCapacity(at.kind)) return;
    booked += static_cast<double>(cost);
    lines_.push_back(Text(number, fieldRecord, count, kind, leaders));
    if (existing_[number]) reinforced_.push_back({realm_, number, count, leaders});
  }

  // Writes the line without checking or booking capacity and without a Reinforcement, so the
  // rejected orders do not enter the head counts reported to the caller.
  void Raw(int number, int fieldRecord, int count, const char* kind, int leaders) {
    if (number != 0 && fieldRecord != 0)
      lines_.push_back(Text(number, fieldRecord, count, kind, leaders));
  }

  // A water field next to a finished building of the realm.
  int HarbourOf(const WorldBuilding& b) const {
    for (int d = 1; d <= 6; ++d) {
      const int n = Neighbour(b.mapRecord, d);
      if (IsPlayable(n) && w_.at(n).terrain == kWater) return n;
    }
    return 0;
  }

  std::vector<std::string>& lines() { return lines_; }
  std::vector<Reinforcement>& reinforced() { return reinforced_; }

 private:
  // The leaders are left out when there are none: "201 0512 300 K" as against "201 0512 300 K 1".
  static std::string Text(int number, int fieldRecord, int count, const char* kind, int leaders) {
    std::string s = std::to_string(number) + " " + FieldNo4(FieldNumberOf(fieldRecord)) + " " +
                    std::to_string(count) + " " + kind;
    if (leaders > 0) s += " " + std::to_string(leaders);
    return s;
  }

  const World& w_;
  char realm_;
  std::map<int, bool> used_, existing_;
  std::vector<Reinforcement> reinforced_;
  // Keyed by address, so callers must pass the buildings stored in the realm itself and not
  // copies, or the orders at one building would not add up.
  std::map<const WorldBuilding*, double> booked_;
  std::vector<std::string> lines_;
};

// Adds an order of the kind that the check rejects; false when the realm
// offers no place for one.
bool AddRejected(const World& w, const WorldRealm& realm, RealmArmament& arm, Rejection kind,
                 WorldRng& rng) {
  switch (kind) {
    case Rejection::kNoArmingPlace:
      for (int r = 1; r <= kMapRecords; ++r)
        if (w.at(r).owner == realm.letter && w.at(r).building == 0 && w.at(r).terrain != kWater) {
          arm.Raw(arm.FreeNumber(1), r, 300, "A", 0);
          return true;
        }
      return false;
    case Rejection::kSite:
      for (const WorldBuilding& b : realm.buildings)
        if (!b.finished) {
          arm.Raw(arm.FreeNumber(2), b.mapRecord, 500, "K", 1);
          return true;
        }
      return false;
    case Rejection::kCapacity:
      for (const WorldBuilding& b : realm.buildings)
        if (b.finished && b.kind != 'H') {
          // The head count comes from the room left before the orders of this run, cut down to a
          // multiple of ten, plus 100: 3450 left gives 172, then 170, then 270.
          const double left = BuildingCapacity(b.kind) - BookedArmament(b.armament);
          arm.Raw(arm.FreeNumber(3), b.mapRecord, static_cast<int>(left / 20) / 10 * 10 + 100, "R",
                  0);
          return true;
        }
      return false;
    case Rejection::kForeign: {
      std::vector<int> foreign;
      for (const TerritoryEntry& e : realm.territory)
        if (e.seenOwner != realm.letter && IsPlayable(e.mapRecord) &&
            w.at(e.mapRecord).terrain != kWater)
          foreign.push_back(e.mapRecord);
      if (foreign.empty()) return false;
      arm.Raw(arm.FreeNumber(2), rng.Pick(foreign), 400, "K", 0);
      return true;
    }
    case Rejection::kArmyElsewhere:
      for (const WorldArmy& a : realm.armies)
        if (a.number / 100 == 2 && a.mapRecord != realm.capital) {
          arm.Raw(a.number, realm.capital, 200, "K", 0);
          return true;
        }
      return false;
    case Rejection::kNone:
      break;
  }
  return false;
}

}  // namespace

ArmamentPlan ArmamentOrders(const World& world, WorldRng rng) {
  // Some realms get one order that the check turns down, one kind after the
  // other.
  const Rejection kinds[] = {Rejection::kNoArmingPlace, Rejection::kSite, Rejection::kCapacity,
                             Rejection::kForeign, Rejection::kArmyElsewhere};
  ArmamentPlan out;
  int nextRejection = rng.Below(5);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < world.realms.size(); ++i) order.push_back(i);
  rng.Shuffle(order);
  const std::size_t wrong = world.size == GameSize::kSmall      ? 3
                            : world.size == GameSize::kStandard ? 5
                                                                : 8;
  std::vector<bool> rejectIn(world.realms.size(), false);
  for (std::size_t k = 0; k < wrong && k < order.size(); ++k) rejectIn[order[k]] = true;
  std::size_t index = 0;
  for (const WorldRealm& realm : world.realms) {
    RealmArmament arm(world, realm);
    // Takes the first building as the capital, so the list must not be empty and the capital must
    // come first in it.
    const WorldBuilding& capital = realm.buildings.front();
    // Reinforcement of the capital's guard, new warriors at the capital.
    for (const WorldArmy& a : realm.armies)
      if (a.number / 100 == 2 && a.mapRecord == realm.capital) {
        arm.Order(capital, realm.capital, a.number, rng.Between(2, 8) * 50, "K", rng.Between(0, 1));
        break;
      }
    arm.Order(capital, realm.capital, arm.FreeNumber(2), rng.Between(3, 9) * 100, "K",
              rng.Between(1, 2));
    if (rng.Percent(25)) arm.Order(capital, realm.capital, arm.FreeNumber(6), 1, "Z", 0);
    // At most three buildings besides the capital are considered, and an unfinished one uses up
    // its place among them.
    for (std::size_t i = 1; i < realm.buildings.size() && i < 4; ++i) {
      const WorldBuilding& b = realm.buildings[i];
      if (!b.finished) continue;
      if (!rng.Percent(60)) continue;
      const bool riders = rng.Percent(50);
      arm.Order(b, b.mapRecord, arm.FreeNumber(riders ? 3 : 1), rng.Between(1, 4) * 100,
                riders ? "R" : "A", 0);
    }
    // A new ship on the water next to a finished building.
    if (realm.coastal) {
      for (const WorldBuilding& b : realm.buildings) {
        const int harbour = b.finished ? arm.HarbourOf(b) : 0;
        if (harbour == 0) continue;
        const bool war = rng.Percent(40);
        arm.Order(b, harbour, arm.FreeNumber(war ? 5 : 4), rng.Between(1, 3), war ? "KS" : "TS",
                  war ? 1 : 0);
        // The search ends at the first finished building with a harbour, even if Order dropped the
        // ship for lack of capacity.
        break;
      }
    }
    if (rejectIn[index++]) {
      // Five tries go through each kind once. The kind moves on after a failure as well: starting
      // at 3, if 3 finds no place and 4 does, the next chosen realm starts at 0.
      for (int tries = 0; tries < 5; ++tries) {
        const bool added = AddRejected(world, realm, arm, kinds[nextRejection], rng);
        nextRejection = (nextRejection + 1) % 5;
        if (added) break;
      }
    }
    TextFileData t;
    t.name = std::string(kArmamentFileBase) + "." + realm.letter;
    t.lines.push_back(Utf8ToCp437("Rüstung Reich ") + std::string(1, realm.letter));
    t.lines.push_back("Spielzug " + std::to_string(world.turn));
    for (std::string& line : arm.lines()) t.lines.push_back(std::move(line));
    out.files.push_back(std::move(t));
    for (const Reinforcement& r : arm.reinforced()) out.reinforced.push_back(r);
  }
  return out;
}

}  // namespace vardun::worldgen
