// The geometry of a step on the hex map that the rules share: the 19 fields an
// army sees from where it stands, the edge a step crosses (where its river,
// road and bridge bits are kept), and the direction between two neighbours.
#pragma once

#include <array>
#include <cstdint>

namespace vardun {

// The field r and the 18 fields around it within two steps, in the order in
// which a moving army enters them into its realm's territory list: r; then
// for k = 1..6 the neighbour n in direction k, n's neighbour in direction k
// and n's neighbour in direction k + 1 (7 counting as 1). The neighbours are
// computed without clipping, as the movement does; a result outside
// 1..10000 is given as 0 (no field).
std::array<int, 19> SightPattern(int r);

// The edge between r and its neighbour in direction d (1..6): the record
// that keeps its bit and the bit (1 west, 2 south-west, 4 south-east). A step
// in direction 3, 4 or 5 uses bit 4, 2 or 1 of r; a step in direction 1, 2
// or 6 uses bit 2, 1 or 4 of the neighbour. {0, 0} for any other direction.
struct StepEdge {
  int record = 0;
  int16_t bit = 0;
  friend bool operator==(const StepEdge&, const StepEdge&) = default;
};
StepEdge EdgeOfStep(int r, int d);

// True when the edge of a step in direction d is kept by the field left
// (directions 3, 4, 5), false when by the field entered (1, 2, 6).
inline bool EdgeKeptByOrigin(int d) {
  return d >= 3 && d <= 5;
}

// The direction (1..6) from a to its neighbour b; 0 when b is no neighbour.
int DirectionBetween(int a, int b);

}  // namespace vardun
