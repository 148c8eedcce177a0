/*
 * Scatters deposits over the land and later gives some of them a finder. The first step reads
 * terrain and writes both the deposit list and the `mine` number of each chosen field. The second
 * reads field owners, so it needs that list and the realms' land to be in place.
 */
#include "worldgen/deposits.h"

#include <algorithm>
#include <cctype>

namespace vardun::worldgen {
namespace {

struct OreInfo {
  char kind;
  int low, high;  // yield range in gold pieces per month
};
constexpr OreInfo kOres[] = {{'E', 80, 300},  {'Z', 100, 350},  {'K', 150, 450},
                             {'S', 300, 800}, {'G', 600, 1500}, {'D', 1000, 2500}};

// Chance in 100 that a field of the terrain holds a deposit, out of a pass
// over the land.
int Richness(int16_t terrain) {
  switch (terrain) {
    case kMountains:
      return 9;
    case kHills:
      return 7;
    case kHighland:
      return 3;
    case kVolcano:
    case kWater:
      return 0;
    default:
      return 1;
  }
}

// Precious kinds lie deeper in the mountains.
const OreInfo& KindFor(int16_t terrain, WorldRng& rng) {
  // The limits are cumulative: the first one above x picks the kind at the same index in kOres, so
  // both lists must keep the same order. With x = 50 a hill field passes 20 and 35 and stops at
  // 53, giving 'K'; a field of other terrain stops at 56, giving 'Z'.
  const int x = rng.Below(100);
  const bool high = terrain == kMountains || terrain == kHills;
  const int table[6] = {high ? 20 : 34, high ? 35 : 56, high ? 53 : 80,
                        high ? 73 : 92, high ? 90 : 98, 100};
  for (int i = 0; i < 6; ++i)
    if (x < table[i]) return kOres[i];
  return kOres[0];
}

}  // namespace

void PlaceDeposits(World& world, WorldRng rng) {
  std::vector<int> land;
  for (int r = 1; r <= kMapRecords; ++r)
    if (IsPlayable(r) && Richness(world.at(r).terrain) > 0) land.push_back(r);
  rng.Shuffle(land);
  const int wanted = rng.Between(142, 158);
  std::vector<int> chosen;
  for (int round = 0; round < 20 && static_cast<int>(chosen.size()) < wanted; ++round) {
    // Taken by reference, so that setting r to 0 strikes the field from `land` and later rounds
    // cannot give it a second deposit.
    for (int& r : land) {
      if (static_cast<int>(chosen.size()) >= wanted) break;
      if (r == 0 || !rng.Percent(Richness(world.at(r).terrain))) continue;
      chosen.push_back(r);
      r = 0;
    }
  }
  std::sort(chosen.begin(), chosen.end());
  world.deposits.clear();
  for (int r : chosen) {
    const OreInfo& ore = KindFor(world.at(r).terrain, rng);
    Deposit d;
    d.mapRecord = r;
    d.kind = ore.kind;
    // Integer division drops the last digit: a roll of 287 becomes 280.
    d.yield = static_cast<int16_t>(rng.Between(ore.low, ore.high) / 10 * 10);
    world.deposits.push_back(d);
    // Deposit numbers count from 1 and, after the sort, rise with the map record.
    world.at(r).mine = static_cast<int16_t>(world.deposits.size());
  }
}

void MarkFoundDeposits(World& world, WorldRng rng) {
  // Worked deposits lie on the realm's own land; found ones on it or within
  // two steps of it, where its explorers came.
  std::vector<std::size_t> owned, nearby;
  std::vector<char> finder(world.deposits.size(), ' ');
  for (std::size_t i = 0; i < world.deposits.size(); ++i) {
    const int r = world.deposits[i].mapRecord;
    if (world.at(r).owner != ' ') {
      finder[i] = world.at(r).owner;
      owned.push_back(i);
      continue;
    }
    // The first owned field in pattern order names the finder; stopping there lists the deposit
    // only once.
    for (int s : SightPattern(r))
      if (s != 0 && world.at(s).owner != ' ') {
        finder[i] = world.at(s).owner;
        nearby.push_back(i);
        break;
      }
  }
  rng.Shuffle(owned);
  rng.Shuffle(nearby);
  const std::size_t worked = std::min<std::size_t>(owned.size(), rng.Between(1, 2));
  for (std::size_t k = 0; k < worked; ++k) world.deposits[owned[k]].finder = finder[owned[k]];
  // Starts behind the worked deposits, so that none of them has its letter turned to lower case,
  // the mark of a deposit merely found.
  std::vector<std::size_t> rest(owned.begin() + static_cast<std::ptrdiff_t>(worked), owned.end());
  rest.insert(rest.end(), nearby.begin(), nearby.end());
  rng.Shuffle(rest);
  const std::size_t found = std::min<std::size_t>(rest.size(), rng.Between(4, 7));
  for (std::size_t k = 0; k < found; ++k)
    world.deposits[rest[k]].finder =
        static_cast<char>(std::tolower(static_cast<unsigned char>(finder[rest[k]])));
}

}  // namespace vardun::worldgen
