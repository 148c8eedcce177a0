/*
 * Derives sight, step edges and directions from HexNeighbour, so all three share one numbering of
 * the fields.
 */
#include "rules/hex_steps.h"

#include "gamefiles/hex.h"

namespace vardun {

std::array<int, 19> SightPattern(int r) {
  std::array<int, 19> out{};
  auto keep = [](int x) { return x >= 1 && x <= kMapRecords ? x : 0; };
  std::size_t n = 0;
  out[n++] = keep(r);
  for (HexDirection k : kHexDirections) {
    // Stays unclipped, since the outer fields are counted from it; a 0 from keep would misplace
    // them.
    const int near = HexNeighbour(r, k);
    out[n++] = keep(near);
    out[n++] = keep(HexNeighbour(near, k));
    out[n++] = keep(HexNeighbour(near, Clockwise(k)));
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
      // Same record and bit as direction 4 from that neighbour, so an edge has one home.
      return {HexNeighbour(r, HexDirection::kNorthEast), 2};
    case 2:
      return {HexNeighbour(r, HexDirection::kEast), 1};
    case 6:
      return {HexNeighbour(r, HexDirection::kNorthWest), 4};
    default:
      return {0, 0};
  }
}

int DirectionBetween(int a, int b) {
  for (HexDirection d : kHexDirections)
    if (HexNeighbour(a, d) == b) return DigitOf(d);
  return 0;
}

}  // namespace vardun
