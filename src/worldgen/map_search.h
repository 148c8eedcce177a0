// Breadth-first searches over the fields in play: steps from a set of
// sources through the fields a rule lets a search enter, and the connected
// areas of such fields.
#pragma once

#include <vector>

#include "worldgen/grid.h"

namespace vardun::worldgen {

inline constexpr int kUnreached = -1;

// Steps from the nearest source for every record (kUnreached where the
// search did not come); `canStep(a, b)` tells whether the search may go from
// field a to its neighbour b. Only fields in play are entered.
template <typename CanStep>
std::vector<int> StepsFrom(const std::vector<int>& sources, CanStep canStep, int limit = 1 << 30) {
  std::vector<int> dist(kMapRecords + 1, kUnreached);
  std::vector<int> queue;
  queue.reserve(kMapRecords);
  for (int s : sources) {
    if (!IsPlayable(s) || dist[static_cast<std::size_t>(s)] != kUnreached) continue;
    dist[static_cast<std::size_t>(s)] = 0;
    queue.push_back(s);
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int a = queue[head];
    const int da = dist[static_cast<std::size_t>(a)];
    if (da >= limit) continue;
    for (int d = 1; d <= 6; ++d) {
      const int b = Neighbour(a, d);
      if (!IsPlayable(b) || dist[static_cast<std::size_t>(b)] != kUnreached) continue;
      if (!canStep(a, b)) continue;
      dist[static_cast<std::size_t>(b)] = da + 1;
      queue.push_back(b);
    }
  }
  return dist;
}

// Connected areas of the fields for which `inside(r)` holds, joined where
// `canStep(a, b)` allows: the area number of every record (0 = none), areas
// numbered from 1 in the order of their lowest record.
template <typename Inside, typename CanStep>
std::vector<int> Areas(Inside inside, CanStep canStep, int* areaCount = nullptr) {
  std::vector<int> area(kMapRecords + 1, 0);
  int next = 0;
  std::vector<int> stack;
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!IsPlayable(r) || area[static_cast<std::size_t>(r)] != 0 || !inside(r)) continue;
    area[static_cast<std::size_t>(r)] = ++next;
    stack.assign(1, r);
    while (!stack.empty()) {
      const int a = stack.back();
      stack.pop_back();
      for (int d = 1; d <= 6; ++d) {
        const int b = Neighbour(a, d);
        if (!IsPlayable(b) || area[static_cast<std::size_t>(b)] != 0 || !inside(b)) continue;
        if (!canStep(a, b)) continue;
        area[static_cast<std::size_t>(b)] = next;
        stack.push_back(b);
      }
    }
  }
  if (areaCount != nullptr) *areaCount = next;
  return area;
}

}  // namespace vardun::worldgen
