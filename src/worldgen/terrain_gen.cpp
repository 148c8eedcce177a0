/*
 * Turns noise into terrain in passes that share one array of levels, indexed by map record: 0 is
 * water, 1 to 4 are land. The fields are ranked by elevation and cut into shares, evened out so
 * that neighbours differ by one level at most, and then changed locally by lakes and cliffs. Only
 * then do the levels become terrain codes, with a second noise field helping to choose swamp and
 * desert, and volcanoes replace some mountains. OceanFields reads only the finished terrain.
 */
#include "worldgen/terrain_gen.h"

#include <algorithm>
#include <numeric>

#include "worldgen/map_search.h"
#include "worldgen/moves.h"
#include "worldgen/noise.h"

namespace vardun::worldgen {
namespace {

constexpr int kWaterPercent = 40;
// Shares of the land by height level 1 to 4, in percent.
constexpr int kLevelPercent[4] = {45, 28, 16, 11};

std::size_t At(int r) {
  return static_cast<std::size_t>(r);
}

// The records of the fields in play, sorted by a value (ties by record).
std::vector<int> SortedBy(const std::vector<int>& records, const std::vector<int>& value) {
  std::vector<int> order = records;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return value[At(a)] < value[At(b)]; });
  return order;
}

std::vector<int> PlayableRecords() {
  std::vector<int> out;
  out.reserve(kPlayableFields);
  for (int r = 1; r <= kMapRecords; ++r)
    if (IsPlayable(r)) out.push_back(r);
  return out;
}

// Noise, lowered towards the border of the world so that the land lies in
// the middle and the border rows are open sea.
std::vector<int> Elevation(uint64_t seed) {
  const std::vector<Octave> octaves = {{17000, 1000}, {8500, 520}, {4200, 260}, {2100, 130}};
  std::vector<int> e(kMapRecords + 1, 0);
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!IsPlayable(r)) continue;
    int v = NoiseAt(seed, octaves, r);
    const int row = RowOf(r), col = ColumnOf(r);
    const int edge = std::min({row - 1, 98 - row, col - 1, 99 - col});
    // The loss grows with the square of the nearness: 7 * 7 * 32 = 1568 on the border row, 512 at
    // a distance of 3, nothing from 7 on.
    if (edge < 7) v -= (7 - edge) * (7 - edge) * 32;
    e[At(r)] = v;
  }
  return e;
}

// Lowers every field to at most one level above its lowest neighbour, until
// no neighbours differ by more than one level.
void Level(std::vector<int>& level) {
  // A level only ever falls, and never below 1 on land, so the loop ends and land stays land.
  // Fields out of play count as water: level 3 next to one drops to 1.
  bool changed = true;
  while (changed) {
    changed = false;
    for (int r = 1; r <= kMapRecords; ++r) {
      if (!IsPlayable(r)) continue;
      for (int d = 1; d <= 6; ++d) {
        const int n = Neighbour(r, d);
        const int ln = IsPlayable(n) ? level[At(n)] : 0;
        if (level[At(r)] > ln + 1) {
          level[At(r)] = ln + 1;
          changed = true;
        }
      }
    }
  }
}

// A neighbour out of play makes this false, which keeps lakes off the border.
bool AllNeighboursAtMost(const std::vector<int>& level, int r, int top) {
  for (int d = 1; d <= 6; ++d) {
    const int n = Neighbour(r, d);
    if (!IsPlayable(n) || level[At(n)] > top) return false;
  }
  return true;
}

bool FarFromAll(const std::vector<int>& chosen, int r, int distance) {
  for (int c : chosen)
    if (Distance(c, r) < distance) return false;
  return true;
}

// Small lakes in lowland hollows away from the sea.
void DigLakes(std::vector<int>& level, const std::vector<int>& elevation, WorldRng& rng) {
  // Measured before any lake is dug, so the distances are to the water the height cut left.
  const std::vector<int> sea = StepsFrom(
      [&] {
        std::vector<int> s;
        for (int r = 1; r <= kMapRecords; ++r)
          if (IsPlayable(r) && level[At(r)] == 0) s.push_back(r);
        return s;
      }(),
      [](int, int) { return true; });
  std::vector<int> candidates;
  for (int r : PlayableRecords())
    if (level[At(r)] == 1 && sea[At(r)] >= 4 && AllNeighboursAtMost(level, r, 1))
      candidates.push_back(r);
  candidates = SortedBy(candidates, elevation);
  std::vector<int> lakes;
  const int wanted = rng.Between(3, 5);
  for (int c : candidates) {
    if (static_cast<int>(lakes.size()) >= wanted) break;
    if (!FarFromAll(lakes, c, 14)) continue;
    lakes.push_back(c);
    std::vector<int> lake = {c};
    level[At(c)] = 0;
    const int size = rng.Between(2, 7);
    // Walks the list by index because it grows inside the loop. The size is an upper limit: a lake
    // stays smaller when the draws find no fit field.
    for (std::size_t i = 0; i < lake.size() && static_cast<int>(lake.size()) < size; ++i) {
      for (int d = 1; d <= 6 && static_cast<int>(lake.size()) < size; ++d) {
        const int n = Neighbour(lake[i], rng.Between(1, 6) + d);
        // Digging only where no neighbour stands above level 1 keeps the shore at one level; a
        // field already dug fails the test for level 1.
        if (IsPlayable(n) && level[At(n)] == 1 && AllNeighboursAtMost(level, n, 1) &&
            rng.Percent(60)) {
          level[At(n)] = 0;
          lake.push_back(n);
        }
      }
    }
  }
}

// A few places where the land rises two levels at once: steep coasts and
// escarpments.
void RaiseCliffs(std::vector<int>& level, WorldRng& rng) {
  std::vector<int> coast, scarp;
  for (int r : PlayableRecords()) {
    bool water = false, one = false, two = false, three = false;
    for (int d = 1; d <= 6; ++d) {
      const int n = Neighbour(r, d);
      const int ln = IsPlayable(n) ? level[At(n)] : 0;
      water |= ln == 0;
      one |= ln == 1;
      two |= ln == 2;
      three |= ln == 3;
    }
    // Raised to 2, such a field stands two levels above the water and even with the land behind
    // it; a scarp goes from 2 to 3, two above its level 1 neighbour.
    if (level[At(r)] == 1 && water && two) coast.push_back(r);
    if (level[At(r)] == 2 && one && three && !water) scarp.push_back(r);
  }
  rng.Shuffle(coast);
  rng.Shuffle(scarp);
  std::vector<int> cliffs;
  auto raise = [&](const std::vector<int>& from, int count) {
    int made = 0;
    for (int r : from) {
      if (made >= count) break;
      // Both kinds share one list of cliffs, and the spacing of 6 keeps one raise from altering
      // the neighbours another was chosen by.
      if (!FarFromAll(cliffs, r, 6)) continue;
      level[At(r)] += 1;
      cliffs.push_back(r);
      ++made;
    }
  };
  raise(coast, rng.Between(4, 7));
  raise(scarp, rng.Between(4, 7));
}

}  // namespace

std::vector<bool> OceanFields(const World& world) {
  std::vector<bool> ocean(kMapRecords + 1, false);
  std::vector<int> sources;
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!IsPlayable(r)) {
      ocean[At(r)] = true;
      continue;
    }
    // Fields in play next to the border that are water start the search.
    if (world.at(r).terrain != kWater) continue;
    for (int d = 1; d <= 6; ++d)
      if (!IsPlayable(Neighbour(r, d))) {
        sources.push_back(r);
        break;
      }
  }
  // Only the field stepped onto is tested, so the search spreads over water and a lake cut off by
  // land stays unreached.
  const auto steps = StepsFrom(sources, [&](int, int b) { return world.at(b).terrain == kWater; });
  for (int r = 1; r <= kMapRecords; ++r)
    if (steps[At(r)] != kUnreached) ocean[At(r)] = true;
  return ocean;
}

void GenerateTerrain(World& world, WorldRng rng) {
  for (int r = 1; r <= kMapRecords; ++r) {
    WorldField& f = world.at(r);
    f.fieldNumber = static_cast<int16_t>(FieldNumberOf(r));
    f.terrain = kWater;
  }
  const uint64_t heightSeed = rng.Next();
  const uint64_t moistSeed = rng.Next();
  std::vector<int> elevation = Elevation(heightSeed);

  // Cut the height field into water and the four land levels by shares.
  const std::vector<int> play = PlayableRecords();
  const std::vector<int> byHeight = SortedBy(play, elevation);
  std::vector<int> level(kMapRecords + 1, 0);
  const std::size_t waterCount = byHeight.size() * kWaterPercent / 100;
  const std::size_t landCount = byHeight.size() - waterCount;
  std::size_t i = waterCount;
  for (int lv = 1; lv <= 4; ++lv) {
    // The top level takes what is left, so rounding loses no field: 1000 fields give 400 water,
    // then 270, 168, 96 and 66.
    std::size_t share = lv == 4 ? byHeight.size() - i : landCount * kLevelPercent[lv - 1] / 100;
    for (std::size_t k = 0; k < share && i < byHeight.size(); ++k, ++i) level[At(byHeight[i])] = lv;
  }
  // Levelling has to come first: run later, it would take the cliffs down again.
  Level(level);
  DigLakes(level, elevation, rng);
  RaiseCliffs(level, rng);

  // Lowland becomes swamp where it is wet and low, desert where it is dry
  // and far from water.
  const std::vector<Octave> moistOctaves = {{12000, 1000}, {6000, 500}, {3000, 250}};
  std::vector<int> waterSources;
  for (int r : play)
    if (level[At(r)] == 0) waterSources.push_back(r);
  // Taken after the lakes are dug, so their shores count as near water: a shore field has distance
  // 1 and can be swamp.
  const auto toWater = StepsFrom(waterSources, [](int, int) { return true; });
  for (int r : play) {
    WorldField& f = world.at(r);
    const int moist = NoiseAt(moistSeed, moistOctaves, r);
    switch (level[At(r)]) {
      case 0:
        f.terrain = kWater;
        break;
      case 1:
        if (toWater[At(r)] <= 2 && moist > 1100)
          f.terrain = kSwamp;
        else if (toWater[At(r)] >= 3 && moist < 640)
          f.terrain = kDesert;
        else
          f.terrain = kLowland;
        break;
      case 2:
        f.terrain = kHighland;
        break;
      case 3:
        f.terrain = kHills;
        break;
      default:
        f.terrain = kMountains;
        break;
    }
  }

  // A few volcanoes among the highest mountains.
  std::vector<int> peaks;
  for (int r : play)
    if (world.at(r).terrain == kMountains) peaks.push_back(r);
  peaks = SortedBy(peaks, elevation);
  std::reverse(peaks.begin(), peaks.end());
  std::vector<int> volcanoes;
  const int wanted = rng.Between(3, 6);
  for (int r : peaks) {
    if (static_cast<int>(volcanoes.size()) >= wanted) break;
    // The percentage is drawn only for peaks far enough from the others, and the list may run out
    // before the wanted number is reached.
    if (!FarFromAll(volcanoes, r, 12) || !rng.Percent(40)) continue;
    world.at(r).terrain = kVolcano;
    volcanoes.push_back(r);
  }
  // Moved last, since sorting the peaks still reads it. It stays the uncut height, untouched by
  // lakes and cliffs.
  world.elevation = std::move(elevation);
}

}  // namespace vardun::worldgen
