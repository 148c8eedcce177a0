/*
 * Holds the arithmetic behind armament orders and bookings: class, rate and cost from an order's
 * words, capacity and booked total for a building, and the month slot of a turn. The cost builds
 * on the class and its rate. The functions keep no state, and unknown classes, kinds or masks get
 * a neutral result instead of an error.
 */
#include "rules/capacity.h"

#include <cmath>
#include <limits>

#include "gamefiles/building_file.h"
#include "platform/numbers.h"

namespace vardun {

int ArmamentRate(int armyClass) {
  switch (armyClass) {
    case 1:
      return 5;
    case 2:
      return 10;
    case 3:
      return 20;
    case 4:
      return 500;
    case 5:
      return 2000;
    case 6:
      return 25000;
    default:
      return 0;
  }
}

int OrderArmyClass(const Words& words) {
  // Integer division drops the rest: 399 is class 3, and 99 is class 0, which has rate 0.
  return WordInt32(words[1]) / 100;
}

int64_t ArmamentCost(const Words& words) {
  // Widened before the multiplication, since 100000 units of class 6 already cost 2500000000, past
  // the 32-bit range.
  const int64_t count = WordInt32(words[3]);
  const int64_t leaders = WordInt32(words[5]);
  return count * ArmamentRate(OrderArmyClass(words)) + leaders * kLeaderArmamentRate;
}

bool KindMatchesClass(int armyClass, std::string_view kind) {
  switch (armyClass) {
    case 1:
      return kind == "A";
    case 2:
      return kind == "K";
    case 3:
      return kind == "R";
    case 4:
      return kind == "TS";
    case 5:
      return kind == "KS";
    case 6:
      return !kind.empty() && kind[0] == 'Z';
    default:
      return true;
  }
}

int32_t BuildingCapacity(char kind) {
  const BuildingKind* k = FindBuildingKind(kind);
  return k ? k->capacity : 0;
}

double BookedArmament(const std::array<float, 12>& slots) {
  double total = 0;
  for (float slot : slots) {
    // A NaN in the sum would make every "greater than capacity" test false and let orders through;
    // infinity makes it true.
    if (!std::isfinite(slot)) return std::numeric_limits<double>::infinity();
    // Rounding at each step is not the same as rounding the sum: slots 0.4 and 0.4 give 0, not 1.
    total = RoundHalfEven(total + static_cast<double>(slot));
  }
  return total;
}

int ArmamentMonth(long long turn) {
  // % keeps the sign of a negative number, hence the added 12: turn 0 gives -1, then 11, then
  // month 12; turn 13 gives month 1.
  return static_cast<int>(((turn - 1) % 12 + 12) % 12) + 1;
}

int EdgeCount(int mask) {
  if (mask < 0 || mask > 7) return 0;
  return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
}

int32_t Saturated32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int32_t SaturatedAdd(int32_t a, int64_t b) {
  // b itself may be near the ends of the 64-bit range only through a
  // product of two 32-bit values, so the sum cannot overflow.
  return Saturated32(static_cast<int64_t>(a) + b);
}

}  // namespace vardun
