#include "gamefiles/hex.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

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
    int d = c.direction;
    EXPECT_EQ(HexNeighbour(c.r, d), c.want) << c.r << " dir " << c.direction;
  }
}

TEST(HexNeighbour, DirectionsSevenToTwelveAreReducedInTheCallersVariable) {
  int d = 8;
  EXPECT_EQ(HexNeighbour(5050, d), 5051);
  EXPECT_EQ(d, 2);
  d = 12;
  EXPECT_EQ(HexNeighbour(5150, d), 5050);
  EXPECT_EQ(d, 6);
  // 13 and more are lowered too, and name no neighbour.
  d = 13;
  EXPECT_EQ(HexNeighbour(5050, d), 0);
  EXPECT_EQ(d, 7);
  d = 20;
  EXPECT_EQ(HexNeighbour(5050, d), 0);
  EXPECT_EQ(d, 14);
  d = -1;
  EXPECT_EQ(HexNeighbour(5050, d), 0);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(HexNeighbourAt(5150, 7), 5051);
}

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
