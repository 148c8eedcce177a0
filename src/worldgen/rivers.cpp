#include "worldgen/rivers.h"

#include <algorithm>
#include <array>
#include <set>

#include "worldgen/moves.h"

namespace vardun::worldgen {
namespace {

// A corner where three fields meet, as their records in ascending order.
using Corner = std::array<int, 3>;

Corner MakeCorner(int a, int b, int c) {
  Corner k = {a, b, c};
  std::sort(k.begin(), k.end());
  return k;
}

// The two fields next to both a and its neighbour b.
std::array<int, 2> CommonNeighbours(int a, int b) {
  const int d = DirectionBetween(a, b);
  return {Neighbour(a, d == 1 ? 6 : d - 1), Neighbour(a, d + 1)};
}

bool IsWater(const World& w, int r) {
  return !IsPlayable(r) || w.at(r).terrain == kWater;
}

// Height used for the flow: the level first, the smooth elevation within it.
long FlowHeight(const World& w, int r) {
  if (IsWater(w, r)) return -100000;
  return HeightLevel(w.at(r).terrain) * 5000L + w.elevation[static_cast<std::size_t>(r)];
}

long CornerHeight(const World& w, const Corner& k) {
  return FlowHeight(w, k[0]) + FlowHeight(w, k[1]) + FlowHeight(w, k[2]);
}

bool TouchesWater(const World& w, const Corner& k) {
  return IsWater(w, k[0]) || IsWater(w, k[1]) || IsWater(w, k[2]);
}

struct Step {
  Corner to;
  int a, b;  // the edge walked along
};

// The three corners one edge away.
std::array<Step, 3> StepsFrom(const Corner& k) {
  std::array<Step, 3> out{};
  const int pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
  for (int i = 0; i < 3; ++i) {
    const int a = k[static_cast<std::size_t>(pairs[i][0])];
    const int b = k[static_cast<std::size_t>(pairs[i][1])];
    const int c = k[static_cast<std::size_t>(pairs[i][2])];
    const auto common = CommonNeighbours(a, b);
    const int other = common[0] == c ? common[1] : common[0];
    out[static_cast<std::size_t>(i)] = {MakeCorner(a, b, other), a, b};
  }
  return out;
}

// One river from a source corner; the edges it runs along, or nothing when
// it finds no way down to water.
std::vector<std::pair<int, int>> Trace(const World& w, Corner source,
                                       const std::set<Corner>& riverCorners) {
  std::vector<std::pair<int, int>> edges;
  std::set<Corner> seen = {source};
  Corner at = source;
  for (int guard = 0; guard < 90; ++guard) {
    const auto steps = StepsFrom(at);
    const Step* best = nullptr;
    for (const Step& s : steps) {
      if (seen.count(s.to) != 0) continue;
      if (best == nullptr || CornerHeight(w, s.to) < CornerHeight(w, best->to)) best = &s;
    }
    if (best == nullptr) return {};
    // A river may cross a flat stretch but does not climb.
    if (CornerHeight(w, best->to) > CornerHeight(w, at) + 600) return {};
    edges.emplace_back(best->a, best->b);
    if (TouchesWater(w, best->to) || riverCorners.count(best->to) != 0) return edges;
    seen.insert(best->to);
    at = best->to;
  }
  return {};
}

}  // namespace

void SetEdge(World& world, int a, int b, int16_t WorldField::*layer) {
  const StepEdge slot = EdgeOfStep(a, DirectionBetween(a, b));
  if (slot.record >= 1 && slot.record <= kMapRecords) world.at(slot.record).*layer |= slot.bit;
}

bool HasEdge(const World& world, int a, int b, int16_t WorldField::*layer) {
  const StepEdge slot = EdgeOfStep(a, DirectionBetween(a, b));
  if (slot.record < 1 || slot.record > kMapRecords) return false;
  return (world.at(slot.record).*layer & slot.bit) != 0;
}

void GenerateRivers(World& world, WorldRng rng) {
  std::vector<Corner> sources;
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!IsPlayable(r)) continue;
    const int16_t t = world.at(r).terrain;
    if (t != kHills && t != kMountains) continue;
    const int c = rng.Between(1, 6);
    const Corner k = MakeCorner(r, Neighbour(r, c), Neighbour(r, c + 1));
    if (!TouchesWater(world, k)) sources.push_back(k);
  }
  rng.Shuffle(sources);
  const int wanted = rng.Between(14, 20);
  int made = 0;
  std::set<Corner> riverCorners;
  std::vector<int> springs;
  for (const Corner& k : sources) {
    if (made >= wanted) break;
    bool near = false;
    for (int s : springs) near |= Distance(s, k[0]) < 9;
    if (near) continue;
    auto edges = Trace(world, k, riverCorners);
    if (edges.size() < 5) continue;
    for (auto [a, b] : edges) {
      SetEdge(world, a, b, &WorldField::rivers);
      // Both corners of the edge now lie on a river.
      for (int c : CommonNeighbours(a, b)) riverCorners.insert(MakeCorner(a, b, c));
    }
    springs.push_back(k[0]);
    ++made;
  }
}

}  // namespace vardun::worldgen
