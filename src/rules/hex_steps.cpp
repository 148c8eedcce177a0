#include "rules/hex_steps.h"

#include "gamefiles/hex.h"

namespace vardun {

std::array<int, 19> SightPattern(int r) {
  std::array<int, 19> out{};
  auto keep = [](int x) { return x >= 1 && x <= kMapRecords ? x : 0; };
  std::size_t n = 0;
  out[n++] = keep(r);
  for (int k = 1; k <= 6; ++k) {
    const int near = HexNeighbourAt(r, k);
    out[n++] = keep(near);
    out[n++] = keep(HexNeighbourAt(near, k));
    out[n++] = keep(HexNeighbourAt(near, k + 1));
  }
  return out;
}

StepEdge EdgeOfStep(int r, int d) {
  switch (d) {
    case 3:
      return {r, 4};
    case 4:
      return {r, 2};
    case 5:
      return {r, 1};
    case 1:
      return {HexNeighbourAt(r, 1), 2};
    case 2:
      return {HexNeighbourAt(r, 2), 1};
    case 6:
      return {HexNeighbourAt(r, 6), 4};
    default:
      return {0, 0};
  }
}

int DirectionBetween(int a, int b) {
  for (int d = 1; d <= 6; ++d)
    if (HexNeighbourAt(a, d) == b) return d;
  return 0;
}

}  // namespace vardun
