/*
 * Links each realm's buildings to its capital, nearest first, with one cheapest-path search
 * (Dijkstra) per building that stops at the first network field it settles. The path is written as
 * road bits and its fields join the network, so later searches can end there and reuse the roads
 * at little cost. Rivers must already be in the world: they make steps dearer, and the last pass
 * derives the bridges from them.
 */
#include "worldgen/roads.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "worldgen/moves.h"
#include "worldgen/rivers.h"

namespace vardun::worldgen {
namespace {

std::size_t At(int r) {
  return static_cast<std::size_t>(r);
}

int GroundCost(int16_t terrain) {
  switch (terrain) {
    case kLowland:
      return 4;
    case kHighland:
    case kDesert:
      return 6;
    case kSwamp:
    case kHills:
      return 10;
    default:
      return 18;
  }
}

// Cheapest way over the realm's own land from `start` to any field of the
// network; empty when there is none.
class RoadPlanner {
 public:
  explicit RoadPlanner(const World& w)
      : w_(w), cost_(kMapRecords + 1, kFar), from_(kMapRecords + 1, 0) {}

  std::vector<int> Path(int start, char owner, const std::vector<bool>& network) {
    // Only fields the last search reached are reset; each is listed when its cost first drops
    // below kFar.
    for (int r : touched_) {
      cost_[At(r)] = kFar;
      from_[At(r)] = 0;
    }
    touched_.clear();
    using Item = std::pair<int, int>;  // cost, record
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost_[At(start)] = 0;
    touched_.push_back(start);
    open.emplace(0, start);
    while (!open.empty()) {
      auto [c, r] = open.top();
      open.pop();
      // An entry whose cost was since undercut is stale; the cheaper one has been handled already.
      if (c != cost_[At(r)]) continue;
      if (network[At(r)]) return Trace(r);
      for (int d = 1; d <= 6; ++d) {
        const int n = Neighbour(r, d);
        if (!IsPlayable(n) || w_.at(n).owner != owner || !LandStep(w_, r, n)) continue;
        // Onto lowland a step costs 4, with a change of level 8 and over a river too 14; an
        // existing road replaces only the ground part: 1 + 4 + 6 = 11.
        int step = HasEdge(w_, r, n, &WorldField::roads) ? 1 : GroundCost(w_.at(n).terrain);
        if (HeightLevel(w_.at(n).terrain) != HeightLevel(w_.at(r).terrain)) step += 4;
        if (HasEdge(w_, r, n, &WorldField::rivers)) step += 6;
        if (c + step < cost_[At(n)]) {
          if (cost_[At(n)] == kFar) touched_.push_back(n);
          cost_[At(n)] = c + step;
          from_[At(n)] = r;
          open.emplace(c + step, n);
        }
      }
    }
    return {};
  }

 private:
  static constexpr int kFar = 1 << 30;

  // Runs from the network field back to the start, whose 0 in from_ ends the walk, as records
  // begin at 1.
  std::vector<int> Trace(int end) const {
    std::vector<int> path = {end};
    while (from_[At(path.back())] != 0) path.push_back(from_[At(path.back())]);
    return path;
  }

  const World& w_;
  std::vector<int> cost_, from_, touched_;
};

}  // namespace

void BuildRoads(World& world) {
  RoadPlanner planner(world);
  for (const WorldRealm& realm : world.realms) {
    std::vector<bool> network(kMapRecords + 1, false);
    network[At(realm.capital)] = true;
    std::vector<int> towns;
    for (const WorldBuilding& b : realm.buildings) {
      if (b.mapRecord == realm.capital) continue;
      // A large realm links its towns; its castles stand alone.
      if (world.size == GameSize::kLarge && b.kind == 'B') continue;
      towns.push_back(b.mapRecord);
    }
    std::stable_sort(towns.begin(), towns.end(), [&](int a, int b) {
      return Distance(a, realm.capital) < Distance(b, realm.capital);
    });
    for (int town : towns) {
      const std::vector<int> path = planner.Path(town, realm.letter, network);
      for (std::size_t i = 0; i + 1 < path.size(); ++i)
        SetEdge(world, path[i], path[i + 1], &WorldField::roads);
      for (int r : path) network[At(r)] = true;
    }
  }
  // A bridge wherever a road edge is also a river edge.
  for (int r = 1; r <= kMapRecords; ++r) {
    WorldField& f = world.at(r);
    // SetEdge gives an edge the same record and bit in both layers, so the AND finds the
    // crossings: roads 5 and rivers 4 leave bridges 4.
    f.bridges = static_cast<int16_t>(f.roads & f.rivers);
  }
}

}  // namespace vardun::worldgen
