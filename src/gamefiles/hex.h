// The hex grid of map record numbers: 100 rows of 100 fields, odd rows
// shifted half a field to the right. Neighbours by direction (1 north-east,
// clockwise to 6 north-west) and the number of steps between two fields.
#pragma once

#include "gamefiles/map_numbers.h"

namespace vardun {

// The neighbour of record r in `direction` (0 = r itself). A direction above 6
// is first lowered by 6 and the lowered value is written back into the
// caller's variable (7 to 12 become 1 to 6; 13 and more become 7 and more,
// which, like a negative direction, give 0). The result is not clipped: at the
// borders it can be 0, negative or above 10000.
int HexNeighbour(int r, int& direction);

// The same for a direction that is a value (d + 1 in a loop, say); the
// reduction of 7 to 12 applies, nothing is written back.
int HexNeighbourAt(int r, int direction);

// The number of steps between records a and b.
int HexDistance(int a, int b);

// The same on typed map record numbers.
inline MapRecordNo HexNeighbour(MapRecordNo r, int& direction) {
  return MapRecordNo(HexNeighbour(r.value(), direction));
}
inline MapRecordNo HexNeighbourAt(MapRecordNo r, int direction) {
  return MapRecordNo(HexNeighbourAt(r.value(), direction));
}
inline int HexDistance(MapRecordNo a, MapRecordNo b) {
  return HexDistance(a.value(), b.value());
}

}  // namespace vardun
