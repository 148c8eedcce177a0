// The hex grid of map record numbers: 100 rows of 100 fields, odd rows
// shifted half a field to the right. The six directions (north-east,
// clockwise to north-west), the neighbour in a direction, and the number of
// steps between two fields.
#pragma once

#include <array>
#include <optional>

#include "gamefiles/map_numbers.h"

namespace vardun {

// The six directions, numbered as the route digits of the orders and the
// neighbour lists of the reports have them ("NO", "O", "SO", "SW", "W", "NW").
enum class HexDirection : int {
  kNorthEast = 1,
  kEast = 2,
  kSouthEast = 3,
  kSouthWest = 4,
  kWest = 5,
  kNorthWest = 6,
};

inline constexpr std::array<HexDirection, 6> kHexDirections = {
    HexDirection::kNorthEast, HexDirection::kEast, HexDirection::kSouthEast,
    HexDirection::kSouthWest, HexDirection::kWest, HexDirection::kNorthWest,
};

// The direction's digit, 1 to 6.
constexpr int DigitOf(HexDirection d) {
  return static_cast<int>(d);
}

// The next direction clockwise; north-east follows north-west.
constexpr HexDirection Clockwise(HexDirection d) {
  return d == HexDirection::kNorthWest ? HexDirection::kNorthEast
                                       : static_cast<HexDirection>(DigitOf(d) + 1);
}

// The direction a digit names: 1 to 6, and 7 to 12 as 1 to 6 (a monster
// turning clockwise past north-west counts on). Any other digit, 0 and
// negative ones included, names no direction.
constexpr std::optional<HexDirection> DirectionOfDigit(int digit) {
  if (digit > 6) digit -= 6;
  if (digit < 1 || digit > 6) return std::nullopt;
  return static_cast<HexDirection>(digit);
}

// The neighbour of record r in direction d. The result is not clipped: at the
// borders it can be 0, negative or above 10000, and each caller decides what
// such a value means.
// (Inline: the movement and the sightings ask for millions of neighbours.)
inline int HexNeighbour(int r, HexDirection d) {
  // Row parity by truncating division, as the record arithmetic is defined.
  const int odd = (r / 100) % 2;
  switch (d) {
    case HexDirection::kNorthEast:
      return r + odd - 100;
    case HexDirection::kEast:
      return r + 1;
    case HexDirection::kSouthEast:
      return r + odd + 100;
    case HexDirection::kSouthWest:
      return r + odd + 99;
    case HexDirection::kWest:
      return r - 1;
    case HexDirection::kNorthWest:
      return r + odd - 101;
  }
  return 0;
}
inline MapRecordNo HexNeighbour(MapRecordNo r, HexDirection d) {
  return MapRecordNo(HexNeighbour(r.value(), d));
}

// The neighbour in the direction a digit names (a route's digit, say): r
// itself for 0, the neighbour for 1 to 12 (7 to 12 as 1 to 6), and 0 for
// any other digit.
inline int HexNeighbourAt(int r, int digit) {
  if (digit == 0) return r;
  const std::optional<HexDirection> d = DirectionOfDigit(digit);
  return d ? HexNeighbour(r, *d) : 0;
}
inline MapRecordNo HexNeighbourAt(MapRecordNo r, int digit) {
  return MapRecordNo(HexNeighbourAt(r.value(), digit));
}

// The number of steps between records a and b.
int HexDistance(int a, int b);
inline int HexDistance(MapRecordNo a, MapRecordNo b) {
  return HexDistance(a.value(), b.value());
}

}  // namespace vardun
