/*
 * Checks the step from a hex field to its neighbours and the number of steps between two fields,
 * both worked out on plain map record numbers. Tables pin single results, and the later tests play
 * the functions against each other: a step and its opposite must cancel, and one step must measure
 * as distance 1. The offsets change with the parity of the row, so even and odd rows are both
 * covered.
 */
#include "gamefiles/hex.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

// The row is r / 100. Direction 1 is -100 from even row 50 (5050 to 4950) but -99 from odd row 51
// (5150 to 5051). Results are not clamped to the map, so 0 can be a step off the map as well as
// the answer to a bad direction.
TEST(HexNeighbour, Table) {
  struct Case {
    int r, direction, want;
  } cases[] = {
      // even row 50 and odd row 51, all directions
      {5050, 0, 5050},
      {5050, 1, 4950},
      {5050, 2, 5051},
      {5050, 3, 5150},
      {5050, 4, 5149},
      {5050, 5, 5049},
      {5050, 6, 4949},
      {5150, 1, 5051},
      {5150, 2, 5151},
      {5150, 3, 5251},
      {5150, 4, 5250},
      {5150, 5, 5149},
      {5150, 6, 5050},
      // borders: returned as they are
      {1, 5, 0},
      {50, 1, -50},
      {9999, 3, 10100},
      {10000, 2, 10001},
      {100, 6, 0},
      {1, 6, -100},
      // directions outside 0..12
      {5050, -1, 0},
      {5050, 13, 0},
      {5050, 99, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexNeighbourAt(c.r, c.direction), c.want) << c.r << " dir " << c.direction;
    // Digit 0 stays on the field but names no direction, so only HexNeighbourAt can be asked about
    // it.
    if (auto d = DirectionOfDigit(c.direction); d && c.direction <= 6) {
      EXPECT_EQ(HexNeighbour(c.r, *d), c.want) << c.r << " dir " << c.direction;
    }
  }
}

TEST(HexNeighbour, DigitsSevenToTwelveActAsOneToSix) {
  EXPECT_EQ(HexNeighbourAt(5050, 8), 5051);
  EXPECT_EQ(HexNeighbourAt(5150, 12), 5050);
  EXPECT_EQ(HexNeighbourAt(5150, 7), 5051);
  EXPECT_EQ(DirectionOfDigit(8), HexDirection::kEast);
  EXPECT_EQ(DirectionOfDigit(12), HexDirection::kNorthWest);
  // 13 and more, 0 and negative digits name no direction.
  for (int digit : {0, 13, 14, 20, -1, -5}) EXPECT_FALSE(DirectionOfDigit(digit)) << digit;
}

TEST(HexDirection, ClockwiseGoesRoundAndEveryNeighbourLeadsBack) {
  HexDirection d = HexDirection::kNorthEast;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(d, kHexDirections[static_cast<std::size_t>(i)]);
    d = Clockwise(d);
  }
  EXPECT_EQ(d, HexDirection::kNorthEast);
  // The opposite direction (three steps clockwise) returns to the field, in
  // even and odd rows alike.
  for (int r : {5050, 5150, 5055, 5157}) {
    for (HexDirection dir : kHexDirections) {
      // From 5050 north-east leads to 4950 in an odd row, where south-west adds 100 and leads
      // back.
      const HexDirection back = Clockwise(Clockwise(Clockwise(dir)));
      EXPECT_EQ(HexNeighbour(HexNeighbour(r, dir), back), r) << r << " " << DigitOf(dir);
      EXPECT_EQ(HexDistance(r, HexNeighbour(r, dir)), 1) << r << " " << DigitOf(dir);
    }
  }
}

// 5150 to 5452 takes three south-east steps (5251, 5351, 5452); 5448 needs one more, because three
// south-west steps end on 5449.
TEST(HexDistance, Table) {
  struct Case {
    int a, b, want;
  } cases[] = {
      {5050, 5050, 0}, {5050, 5150, 1}, {5050, 5149, 1}, {5050, 5151, 2}, {5050, 5250, 2},
      {5050, 5055, 5}, {5150, 5452, 3}, {5150, 5448, 4}, {5150, 5050, 1}, {5150, 5051, 1},
      {5050, 4949, 1}, {5050, 4950, 1}, {1, 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HexDistance(c.a, c.b), c.want) << c.a << "-" << c.b;
}

TEST(HexDistance, EveryNeighbourIsOneStepAway) {
  for (int r : {2020, 2121, 5050, 5150, 7788}) {
    for (int d = 1; d <= 6; ++d)
      EXPECT_EQ(HexDistance(r, HexNeighbourAt(r, d)), 1) << r << " " << d;
  }
}

}  // namespace
}  // namespace vardun
