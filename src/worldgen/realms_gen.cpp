/*
 * Places the realms on a finished terrain map and furnishes them. MainLand marks the largest
 * connected land, ChooseCapitals spreads the capitals over it, and GrowRegions writes the owner of
 * each claimed field into the world. The coast test and the placing of buildings read those
 * owners, so they have to come after the growth. One random stream runs through all the steps, so
 * a change to an early draw alters everything after it.
 */
#include "worldgen/realms_gen.h"

#include <algorithm>
#include <deque>

#include "rules/capacity.h"
#include "worldgen/map_search.h"
#include "worldgen/moves.h"
#include "worldgen/size_plan.h"
#include "worldgen/terrain_gen.h"

namespace vardun::worldgen {
namespace {

std::size_t At(int r) {
  return static_cast<std::size_t>(r);
}

struct KindInfo {
  char kind;
  int months;
};
constexpr KindInfo kKinds[] = {{'H', 18}, {'F', 12}, {'S', 8}, {'B', 4}};

// A kind that is not in the table gets the last entry, 'B'.
const KindInfo& Info(char kind) {
  for (const KindInfo& k : kKinds)
    if (k.kind == kind) return k;
  return kKinds[3];
}

bool Buildable(const World& w, int r) {
  const int16_t t = w.at(r).terrain;
  return IsPlayable(r) && t != kWater && t != kVolcano;
}

// Capitals far from each other on good land of the main area.
std::vector<int> ChooseCapitals(const World& w, const std::vector<bool>& main, WorldRng& rng) {
  std::vector<int> suitable;
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!main[At(r)]) continue;
    const int16_t t = w.at(r).terrain;
    if (t != kLowland && t != kHighland) continue;
    // Open country: most of the 61 fields within four steps are main land,
    // so that the realm has room to grow.
    int land = 0;
    for (int dr = -4; dr <= 4; ++dr)
      for (int dc = -5; dc <= 5; ++dc) {
        // A row is 100 records, so this box is wider than needed and can run over a row's end into
        // the next row. The Distance test drops those records and the corners.
        const int x = r + dr * 100 + dc;
        if (x >= 1 && x <= kMapRecords && main[At(x)] && Distance(r, x) <= 4) ++land;
      }
    // The 61 fields are 1 + 6 + 12 + 18 + 24, the field itself included, so up to 11 of them may
    // be something else.
    if (land >= 50) suitable.push_back(r);
  }
  std::vector<int> chosen;
  if (suitable.empty()) return chosen;
  chosen.push_back(rng.Pick(suitable));
  while (static_cast<int>(chosen.size()) < kRealmCount) {
    int best = 0, bestScore = -1;
    for (int r : suitable) {
      int nearest = 1 << 20;
      for (int c : chosen) nearest = std::min(nearest, Distance(r, c));
      // The factor 4 leaves the random part to decide only between equal distances: 9 scores 36 to
      // 39, 10 at least 40.
      const int score = nearest * 4 + rng.Below(4);
      if (score > bestScore) {
        bestScore = score;
        best = r;
      }
    }
    chosen.push_back(best);
  }
  // Letters are given out in this order, so realm A has the capital with the lowest record.
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

// Every realm claims one field a round, breadth first from its capital.
void GrowRegions(World& w, const std::vector<bool>& main, int target, WorldRng& rng) {
  std::vector<std::deque<int>> frontier(w.realms.size());
  std::vector<int> size(w.realms.size(), 0);
  // Takes field r for realm i and queues its free neighbours. The random first direction keeps
  // regions from leaning to one side. As first + k can reach 11, Neighbour has to accept
  // directions beyond 6.
  auto claim = [&](std::size_t i, int r) {
    w.at(r).owner = w.realms[i].letter;
    ++size[i];
    int first = rng.Between(1, 6);
    for (int k = 0; k < 6; ++k) {
      const int n = Neighbour(r, first + k);
      if (main[At(n)] && w.at(n).owner == ' ' && LandStep(w, r, n)) frontier[i].push_back(n);
    }
  };
  // All capitals are claimed before any growth, so no region can swallow another realm's capital.
  for (std::size_t i = 0; i < w.realms.size(); ++i) claim(i, w.realms[i].capital);
  bool grew = true;
  while (grew) {
    grew = false;
    for (std::size_t i = 0; i < w.realms.size(); ++i) {
      // A target of 0 or less means no limit: the realms then grow until their queues are empty.
      if (target > 0 && size[i] >= target) continue;
      while (!frontier[i].empty()) {
        const int r = frontier[i].front();
        frontier[i].pop_front();
        // A queued field may have been taken since, by another realm or through a second entry in
        // this queue. Such entries are dropped until a free field turns up, so a stale one does
        // not cost the realm its round.
        if (w.at(r).owner != ' ') continue;
        claim(i, r);
        grew = true;
        break;
      }
    }
  }
}

bool Coastal(const World& w, const std::vector<bool>& ocean, char letter) {
  for (int r = 1; r <= kMapRecords; ++r) {
    if (w.at(r).owner != letter) continue;
    for (int d = 1; d <= 6; ++d) {
      const int n = Neighbour(r, d);
      if (IsPlayable(n) && ocean[At(n)]) return true;
    }
  }
  return false;
}

// Armament booked in one to three earlier months at some finished buildings.
void BookEarlierArmament(WorldBuilding& b, int month, WorldRng& rng) {
  if (!b.finished || !rng.Percent(55)) return;
  const int capacity = BuildingCapacity(b.kind);
  const int slots = rng.Between(1, 3);
  for (int k = 0; k < slots; ++k) {
    // Adds 1 to 11 months with wrap-around: from month 12, adding 1 gives 1; from month 1, adding
    // 11 gives 12.
    const int m = (month - 1 + rng.Between(1, 11)) % 12 + 1;  // never the current month
    // Two to eleven percent of the capacity, rounded down to a multiple of 50: 7 percent of 2000
    // is 140 and becomes 100. Small capacities can come out as 0.
    const int value = capacity * rng.Between(2, 11) / 100 / 50 * 50;
    // The same month can be drawn twice, so the amounts are added up.
    b.armament[static_cast<std::size_t>(m - 1)] += static_cast<float>(value);
  }
}

char FurtherKind(GameSize size, std::size_t index, WorldRng& rng) {
  // Outside large games the first further building is a 'F' or 'S', never a 'B'.
  if (size != GameSize::kLarge && index == 0) return rng.Percent(50) ? 'F' : 'S';
  const int x = rng.Below(100);
  return x < 15 ? 'F' : x < 50 ? 'S' : 'B';
}

void PlaceBuildings(World& w, WorldRealm& realm, NameBook& names, WorldRng& rng) {
  const SizePlan& plan = PlanFor(w.size);
  // The month of the year from a turn counted from 1: turn 12 gives 12, turn 13 gives 1.
  const int month = (w.turn - 1) % 12 + 1;
  WorldBuilding capital;
  capital.mapRecord = realm.capital;
  capital.kind = 'H';
  capital.name = names.BuildingName('H');
  capital.finished = true;
  BookEarlierArmament(capital, month, rng);
  // The capital goes in before the sites are chosen, because the spacing test measures against
  // realm.buildings.
  realm.buildings.push_back(capital);

  std::vector<int> own;
  for (int r = 1; r <= kMapRecords; ++r)
    if (w.at(r).owner == realm.letter && r != realm.capital && Buildable(w, r)) own.push_back(r);
  rng.Shuffle(own);
  const int wanted = rng.Between(plan.furtherBuildingsMin, plan.furtherBuildingsMax);
  std::vector<int> sites;
  // Spread them out first; a large realm then fills its remaining fields.
  for (int spacing : {3, 2, 1}) {
    // Each later pass runs over the same fields with a smaller spacing, and only a large game may
    // build on adjacent ones. A field already chosen is at distance 0 from itself and so is not
    // taken twice. A cramped realm can end up with fewer sites than wanted.
    if (spacing == 1 && w.size != GameSize::kLarge) break;
    for (int r : own) {
      if (static_cast<int>(sites.size()) >= wanted) break;
      bool near = false;
      for (const WorldBuilding& b : realm.buildings) near |= Distance(b.mapRecord, r) < spacing;
      for (int s : sites) near |= Distance(s, r) < spacing;
      if (!near) sites.push_back(r);
    }
  }
  for (std::size_t i = 0; i < sites.size(); ++i) {
    WorldBuilding b;
    b.mapRecord = sites[i];
    b.kind = FurtherKind(w.size, i, rng);
    // The last further building of a small realm is a building site; a large
    // realm has a share of them.
    const bool site = w.size == GameSize::kLarge
                          ? (i == sites.size() - 1 || (i >= 3 && rng.Percent(plan.sitePercent)))
                          : i == sites.size() - 1;
    b.finished = !site;
    // A site still lacks at least two months of its kind's building time: a 'B' with 4 months gets
    // 0 to 2.
    if (site) b.months = static_cast<int16_t>(rng.Between(0, Info(b.kind).months - 2));
    b.name = names.BuildingName(b.kind);
    BookEarlierArmament(b, month, rng);
    realm.buildings.push_back(b);
  }
  for (const WorldBuilding& b : realm.buildings) w.at(b.mapRecord).building = 1;
}

}  // namespace

std::vector<bool> MainLand(const World& world) {
  int count = 0;
  const auto area =
      Areas([&](int r) { return world.at(r).terrain != kWater && world.at(r).terrain != kVolcano; },
            [&](int a, int b) { return LandStep(world, a, b); }, &count);
  // Element 0 gathers the records that belong to no area.
  std::vector<int> sizes(static_cast<std::size_t>(count) + 1, 0);
  for (int r = 1; r <= kMapRecords; ++r) ++sizes[At(area[At(r)])];
  int best = 0;
  // The test for best == 0 lets area 1 win over element 0 whatever their sizes. Between equal
  // areas the lower number stays.
  for (int a = 1; a <= count; ++a)
    if (sizes[At(a)] > sizes[At(best)] || best == 0) best = a;
  std::vector<bool> main(kMapRecords + 1, false);
  // Without any land all flags stay false; ChooseCapitals then returns nothing and no realm is
  // founded.
  for (int r = 1; r <= kMapRecords; ++r) main[At(r)] = best != 0 && area[At(r)] == best;
  return main;
}

void FoundRealms(World& world, NameBook& names, WorldRng rng) {
  const std::vector<bool> main = MainLand(world);
  const std::vector<int> capitals = ChooseCapitals(world, main, rng);
  world.realms.clear();
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    WorldRealm realm;
    realm.letter = static_cast<char>('A' + i);
    realm.capital = capitals[i];
    world.realms.push_back(realm);
  }
  GrowRegions(world, main, PlanFor(world.size).regionFields, rng);
  const std::vector<bool> ocean = OceanFields(world);
  for (WorldRealm& realm : world.realms) {
    realm.coastal = Coastal(world, ocean, realm.letter);
    PlaceBuildings(world, realm, names, rng);
    // For example 60 * 1000 + 19 * 50 = 60950; the highest possible is 420950.
    realm.treasury = rng.Between(60, 420) * 1000.0 + rng.Between(0, 19) * 50.0;
  }
  world.monsters.letter = kMonsterLetter;
}

}  // namespace vardun::worldgen
