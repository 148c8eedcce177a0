#include "rules/hex_steps.h"

#include <gtest/gtest.h>

#include <set>

#include "gamefiles/hex.h"

namespace vardun {
namespace {

TEST(SightPattern, InTheMiddleOfTheMap) {
  // Even row 50: neighbours 4950, 5051, 5150, 5149, 5049, 4949.
  const std::array<int, 19> want = {5050, 4950, 4851, 4951, 5051, 5052, 5151, 5150, 5251, 5250,
                                    5149, 5249, 5148, 5049, 5048, 4948, 4949, 4849, 4850};
  EXPECT_EQ(SightPattern(5050), want);
  // Exactly the 19 fields within two steps.
  for (int r : {5050, 5150, 2345}) {
    const auto got = SightPattern(r);
    EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 19u) << r;
    for (int s : got) EXPECT_LE(HexDistance(r, s), 2) << r << ": " << s;
  }
}

TEST(SightPattern, AtTheEdgesAndCornersOfTheMap) {
  struct Case {
    int r;
    std::array<int, 19> want;
  } cases[] = {
      // Record 1 (top-left corner): north-east, north-west and west run off the map.
      {1, {1, 0, 0, 0, 2, 3, 102, 101, 202, 201, 100, 200, 99, 0, 0, 0, 0, 0, 0}},
      // Record 10000 (the last): everything south and east is past the end;
      // 9899 is reached twice.
      {10000,
       {10000, 9900, 9801, 9901, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9999, 9998, 9899, 9899, 9798, 9799}},
      // Record 150, row 1 (odd): the second ring north lands at or below 0.
      {150, {150, 51, 0, 52, 151, 152, 252, 251, 351, 350, 250, 349, 249, 149, 148, 49, 50, 0, 0}},
      // Record 9950, row 99: the rows below are past the end.
      {9950,
       {9950, 9851, 9751, 9852, 9951, 9952, 0, 0, 0, 0, 0, 0, 0, 9949, 9948, 9849, 9850, 9749,
        9750}},
  };
  for (const Case& c : cases) EXPECT_EQ(SightPattern(c.r), c.want) << c.r;
}

TEST(EdgeOfStep, TheFieldLeftKeepsSouthAndWestTheFieldEnteredTheOthers) {
  // 5050 in an even row, 5150 in an odd one.
  struct Case {
    int r, d;
    StepEdge want;
  } cases[] = {
      {5050, 1, {4950, 2}}, {5050, 2, {5051, 1}}, {5050, 3, {5050, 4}}, {5050, 4, {5050, 2}},
      {5050, 5, {5050, 1}}, {5050, 6, {4949, 4}}, {5150, 1, {5051, 2}}, {5150, 6, {5050, 4}},
      {5150, 3, {5150, 4}}, {5050, 0, {0, 0}},    {5050, 7, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(EdgeOfStep(c.r, c.d), c.want) << c.r << "/" << c.d;
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(EdgeKeptByOrigin(d), d >= 3 && d <= 5) << d;
}

TEST(EdgeOfStep, BothSidesOfAnEdgeNameTheSameBit) {
  for (int r : {5050, 5150, 2222, 3377})
    for (int d = 1; d <= 6; ++d) {
      const int n = HexNeighbourAt(r, d);
      const int back = (d + 2) % 6 + 1;
      EXPECT_EQ(EdgeOfStep(r, d), EdgeOfStep(n, back)) << r << "/" << d;
    }
}

TEST(DirectionBetween, NeighboursAndOthers) {
  for (int r : {5050, 5150, 101, 9898})
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(DirectionBetween(r, HexNeighbourAt(r, d)), d);
  EXPECT_EQ(DirectionBetween(5050, 5050), 0);
  EXPECT_EQ(DirectionBetween(5050, 5052), 0);
  EXPECT_EQ(DirectionBetween(5050, 5151), 0);  // odd-row shift: not a neighbour of 5050
  EXPECT_EQ(DirectionBetween(5150, 5251), 3);
}

}  // namespace
}  // namespace vardun
