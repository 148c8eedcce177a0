/*
 * Places the armies of the realms and the monsters on the generated map and enters the wizards in
 * the world's list. RaiseArmies works out the ocean fields once, raises realm after realm and then
 * the monsters, all from one random generator, so the order of the draws decides the result. For
 * each realm, Quarters sorts the fields into home, abroad and coast, and Pick chooses among them
 * with CanLeave as the final test. MarkArmies derives the letters on the map from the finished
 * army lists and therefore has to run after RaiseArmies.
 */
#include "worldgen/armies_gen.h"

#include <algorithm>
#include <cctype>

#include "rules/wizard_level.h"
#include "worldgen/map_search.h"
#include "worldgen/moves.h"
#include "worldgen/realms_gen.h"
#include "worldgen/size_plan.h"
#include "worldgen/terrain_gen.h"

namespace vardun::worldgen {
namespace {

std::size_t At(int r) {
  return static_cast<std::size_t>(r);
}

// Rounds down for positive values: 1237 with step 10 gives 1230.
int Rounded(int value, int step) {
  return value / step * step;
}

}  // namespace

// Ages beyond the table take its last entry, so an age of 12 counts as 9; the dereference relies
// on every age from 0 to 9 having a level.
int WizardLevel(const WizardEntry& wizard, int turn) {
  // The level the new turn's level-ups give, held to the table's ends.
  const int age = WizardAge(wizard.number, turn, wizard.year, wizard.month);
  return *WizardLevelForAge(std::clamp(age, 0, 9));
}

namespace {

// Where the armies of one realm may stand, and which of those fields already
// carry one of its armies (so that they spread out).
class Quarters {
 public:
  Quarters(const World& w, const WorldRealm& realm, const std::vector<bool>& ocean, int roamRadius)
      : w_(w), realm_(realm), spread_(w.size == GameSize::kLarge ? 2 : 1) {
    std::vector<int> own;
    // Collects the realm's fields as starting points for the distance search below.
    for (int r = 1; r <= kMapRecords; ++r)
      if (w.at(r).owner == realm.letter) own.push_back(r);
    // Fields within reach of the realm's land, over land and sea (a roaming
    // army may have crossed to an island).
    const auto near = StepsFrom(
        own, [](int, int) { return true; }, roamRadius);
    for (int r = 1; r <= kMapRecords; ++r) {
      if (!IsPlayable(r)) continue;
      const WorldField& f = w.at(r);
      if (f.owner == realm.letter && f.terrain != kVolcano) home_.push_back(r);
      if (f.owner != realm.letter && f.terrain != kWater && f.terrain != kVolcano &&
          near[At(r)] > 0)
        abroad_.push_back(r);
      // A sea field is entered once, at the first neighbour that belongs to the realm, so fields
      // with a longer shore are not drawn more often.
      if (ocean[At(r)] && f.terrain == kWater) {
        for (int d = 1; d <= 6; ++d) {
          const int n = Neighbour(r, d);
          if (IsPlayable(n) && w.at(n).owner == realm.letter) {
            coast_.push_back(r);
            break;
          }
        }
      }
    }
  }

  // A field for an army of this number among `fields`: one that it can leave,
  // preferably away from the realm's other armies.
  int Pick(const std::vector<int>& fields, int number, WorldRng& rng) const {
    // Draws at random first, 90 times with a spread of 1 and 150 times with 2, and remembers the
    // first field that fits in case all are crowded. If no draw fits, the list is searched in
    // order, so a result of 0 means that no field in it suits this army.
    if (fields.empty()) return 0;
    int fallback = 0;
    for (int attempt = 0; attempt < 30 + 60 * spread_; ++attempt) {
      const int r = rng.Pick(fields);
      if (!Fits(r, number)) continue;
      if (fallback == 0) fallback = r;
      bool crowded = false;
      // realm_ refers to the realm being filled, so armies added a moment ago already count. With
      // a spread of 1 the field itself and its direct neighbours are crowded.
      for (const WorldArmy& a : realm_.armies) crowded |= Distance(a.mapRecord, r) <= spread_;
      if (!crowded) return r;
    }
    if (fallback != 0) return fallback;
    for (int r : fields)
      if (Fits(r, number)) return r;
    return 0;
  }

  const std::vector<int>& home() const { return home_; }
  const std::vector<int>& abroad() const { return abroad_; }
  const std::vector<int>& coast() const { return coast_; }

 private:
  // Classes 4 and 5 need water and all others need land; classes 3 and 6 also keep off mountains.
  // The costlier step test comes last.
  bool Fits(int r, int number) const {
    const int16_t t = w_.at(r).terrain;
    const bool ship = number / 100 == 4 || number / 100 == 5;
    if (ship != (t == kWater)) return false;
    if (t == kVolcano) return false;
    if ((number / 100 == 3 || number / 100 == 6) && t == kMountains) return false;
    return CanLeave(w_, number, r);
  }

  const World& w_;
  const WorldRealm& realm_;
  int spread_;  // steps that should lie between two armies of the realm
  std::vector<int> home_, abroad_, coast_;
};

WorldArmy MakeArmy(int number, int r, int count, const char* kind, int leaders) {
  WorldArmy a;
  a.number = static_cast<int16_t>(number);
  a.mapRecord = r;
  a.count = count;
  a.kind = kind;
  a.leaders = static_cast<int16_t>(leaders);
  return a;
}

void RaiseRealm(World& w, WorldRealm& realm, const std::vector<bool>& ocean, NameBook& names,
                WorldRng& rng) {
  const SizePlan& plan = PlanFor(w.size);
  Quarters q(w, realm, ocean, plan.roamRadius);
  // A field of 0 means that no place was found: the army is left out and its number stays unused.
  // About one land army in ten gets a bonus other than the default.
  auto add = [&](int number, int r, int count, const char* kind, int leaders) {
    if (r == 0) return;
    realm.armies.push_back(MakeArmy(number, r, count, kind, leaders));
    if (number / 100 != 4 && number / 100 != 5 && rng.Percent(10))
      realm.armies.back().bonus =
          static_cast<int16_t>(rng.Pick(std::vector<int>{50, 75, 125, 150}));
  };

  // Workers: at worked mines first, then at building sites, then anywhere at home.
  std::vector<int> workSites;
  // The order of this list is the priority, because worker group i takes entry i. With three
  // groups and four sites the last site goes without.
  for (const Deposit& d : w.deposits)
    if (d.finder == realm.letter) workSites.push_back(d.mapRecord);
  for (const WorldBuilding& b : realm.buildings)
    if (!b.finished) workSites.push_back(b.mapRecord);
  // One more group searches a deposit on the realm's land nobody has found.
  for (const Deposit& d : w.deposits)
    if (d.finder == ' ' && w.at(d.mapRecord).owner == realm.letter) {
      workSites.push_back(d.mapRecord);
      break;
    }
  for (int i = 0; i < plan.workers; ++i) {
    const int number = 101 + i;
    // A site is used even when another army stands near; the spreading in Pick applies only to
    // groups without a usable site.
    int r = i < static_cast<int>(workSites.size()) && CanLeave(w, number, workSites[At(i)])
                ? workSites[At(i)]
                : q.Pick(q.home(), number, rng);
    add(number, r, Rounded(rng.Between(200, 2000), 10), "A", rng.Between(0, 2));
  }

  const bool coastal = realm.coastal && !q.coast().empty();
  // Realms without ships get extra land armies instead. An odd number favours the riders: 5 extra
  // make 2 warriors and 3 riders.
  const int extra = coastal ? 0 : plan.extraLandArmies;
  const int warriors = plan.warriors + extra / 2;
  const int riders = plan.riders + (extra - extra / 2);
  for (int i = 0; i < warriors; ++i) {
    const int number = 201 + i;
    // The first warriors guard the capital and are strong enough to conquer.
    int r = i == 0 && CanLeave(w, number, realm.capital) ? realm.capital
            : rng.Percent(plan.roamPercent)              ? q.Pick(q.abroad(), number, rng)
                                                         : q.Pick(q.home(), number, rng);
    // Nothing suitable abroad, so the army stays at home rather than being lost.
    if (r == 0) r = q.Pick(q.home(), number, rng);
    const int count = i < 2 ? rng.Between(1000, 3200) : rng.Between(300, 2600);
    add(number, r, Rounded(count, 10), "K", rng.Between(1, 6));
  }
  for (int i = 0; i < riders; ++i) {
    const int number = 301 + i;
    int r = rng.Percent(plan.roamPercent) ? q.Pick(q.abroad(), number, rng)
                                          : q.Pick(q.home(), number, rng);
    if (r == 0) r = q.Pick(q.home(), number, rng);
    const int count = i == 0 ? rng.Between(500, 1600) : rng.Between(150, 1400);
    add(number, r, Rounded(count, 10), "R", rng.Between(1, 4));
  }
  if (coastal) {
    for (int i = 0; i < plan.transports; ++i)
      add(401 + i, q.Pick(q.coast(), 401 + i, rng), rng.Between(1, 8), "TS", rng.Between(0, 1));
    for (int i = 0; i < plan.warships; ++i)
      add(501 + i, q.Pick(q.coast(), 501 + i, rng), rng.Between(1, 4), "KS", rng.Between(1, 2));
  }
  const std::vector<std::string> schools = {"ZF", "ZW", "ZE", "ZL"};
  // Turn 1 is month 1 of year 1: turn 12 gives year 1, month 12, and turn 13 gives year 2, month
  // 1.
  const int year = (w.turn + 11) / 12, month = (w.turn - 1) % 12 + 1;
  for (int i = 0; i < plan.wizards; ++i) {
    const int number = 601 + i;
    // Wizards go round the buildings in turn, so with two buildings the third wizard is back at
    // the first. The remainder needs at least one building.
    const WorldBuilding& home = realm.buildings[At(i) % realm.buildings.size()];
    int r = CanLeave(w, number, home.mapRecord) && w.at(home.mapRecord).terrain != kMountains
                ? home.mapRecord
                : q.Pick(q.home(), number, rng);
    // Skipped before a name is drawn, so that the wizard list gets no entry without an army.
    if (r == 0) continue;
    // Created in this year or up to six years before (not before the first
    // year of the game), never after the present month.
    WizardEntry entry;
    entry.realm = realm.letter;
    entry.number = static_cast<int16_t>(number);
    entry.name = names.WizardName();
    entry.year = rng.Between(std::max(1, year - 6), year);
    // In the present year the month stops at the current one, which keeps the age from being
    // negative.
    entry.month = rng.Between(1, entry.year == year ? month : 12);
    // The level is computed from the entry, so year and month must be set before this line.
    const std::string kind = rng.Pick(schools) + std::to_string(WizardLevel(entry, w.turn));
    add(number, r, 1, kind.c_str(), 0);
    w.wizards.push_back(entry);
  }
  add(701, realm.capital, 1, "HS", 0);
}

void RaiseMonsters(World& w, const std::vector<bool>& ocean, WorldRng& rng) {
  const SizePlan& plan = PlanFor(w.size);
  std::vector<int> deepSea, wilds;
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!IsPlayable(r)) continue;
    const WorldField& f = w.at(r);
    if (f.terrain == kWater && ocean[At(r)]) {
      bool open = true;
      // Only ocean fields with water on all six sides count as deep sea, which keeps the sea
      // monsters off the shore at the start.
      for (int d = 1; d <= 6; ++d) open &= w.at(Neighbour(r, d)).terrain == kWater;
      if (open) deepSea.push_back(r);
    } else if ((f.terrain == kMountains || f.terrain == kHills) && f.owner == ' ') {
      wilds.push_back(r);
    }
  }
  // If all mountains and hills are owned, the dragons may start on a realm's land instead.
  if (wilds.empty())
    for (int r = 1; r <= kMapRecords; ++r)
      if (IsPlayable(r) && (w.at(r).terrain == kMountains || w.at(r).terrain == kHills))
        wilds.push_back(r);
  // One running number for both kinds: after three sea monsters, 901 to 903, the dragons begin at
  // 904.
  int number = 901;
  WorldRealm& q = w.monsters;
  for (int i = 0; i < plan.seaMonsters && !deepSea.empty(); ++i, ++number)
    q.armies.push_back(
        MakeArmy(number, rng.Pick(deepSea), Rounded(rng.Between(400, 1500), 10), "RK", 0));
  for (int i = 0; i < plan.dragons && !wilds.empty(); ++i, ++number)
    q.armies.push_back(
        MakeArmy(number, rng.Pick(wilds), Rounded(rng.Between(600, 2500), 10), "Dr", 0));
}

}  // namespace

// True as soon as one of the six directions allows a step. It needs only number and field, so it
// can be asked before the army exists.
bool CanLeave(const World& world, int armyNumber, int r) {
  for (int d = 1; d <= 6; ++d)
    if (StepPossible(world, armyNumber, false, r, d)) return true;
  return false;
}

void RaiseArmies(World& world, NameBook& names, WorldRng rng) {
  const std::vector<bool> ocean = OceanFields(world);
  for (WorldRealm& realm : world.realms) RaiseRealm(world, realm, ocean, names, rng);
  RaiseMonsters(world, ocean, rng);
}

void MarkArmies(World& world) {
  // Clearing first lets the marking be repeated after armies have changed. A realm's letter
  // appears once per field however many of its armies stand there, and the monsters' letter comes
  // last.
  for (int r = 1; r <= kMapRecords; ++r) world.at(r).armies.clear();
  auto mark = [&](const WorldRealm& realm) {
    for (const WorldArmy& a : realm.armies) {
      std::string& letters = world.at(a.mapRecord).armies;
      if (letters.find(realm.letter) == std::string::npos) letters += realm.letter;
    }
  };
  for (const WorldRealm& realm : world.realms) mark(realm);
  mark(world.monsters);
}

}  // namespace vardun::worldgen
