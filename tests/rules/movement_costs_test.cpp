/*
 * Checks the steps that price a move: the army number gives a cost column, terrain and column give
 * a half cost or a marker for impossible ground, and the height levels of two fields decide
 * whether the step between them can be made.
 */
#include "rules/movement_costs.h"

#include <gtest/gtest.h>

#include "gamefiles/map_store.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

TEST(CostColumn, PerClassNormalAndConquering) {
  struct Case {
    int army;
    int normal, conquering;
  } cases[] = {{101, 2, 2}, {201, 2, 1}, {299, 2, 1}, {301, 4, 3}, {401, 5, 5}, {501, 6, 6},
               {601, 4, 4}, {701, 2, 2}, {801, 2, 2}, {900, 2, 2}, {950, 2, 2}, {0, 2, 2}};
  // The hundreds of the number decide, so 201 and 299 agree. Conquering lowers the column by one
  // for the 200s and 300s and leaves the other cases as they are.
  for (const Case& c : cases) {
    EXPECT_EQ(CostColumn(c.army, false), c.normal) << c.army;
    EXPECT_EQ(CostColumn(c.army, true), c.conquering) << c.army;
  }
}

TEST(CostColumn, AnArmyAboardAShipCountsAsTransportShipOnWaterOnly) {
  // Aboard on water the army gets 5, the column of the 400s, conquering or not; on land its own
  // column returns.
  EXPECT_EQ(CostColumnOnField(201, false, true, kTerrainWater), 5);
  EXPECT_EQ(CostColumnOnField(201, true, true, kTerrainWater), 5);
  EXPECT_EQ(CostColumnOnField(201, false, true, kTerrainLowland), 2);
  EXPECT_EQ(CostColumnOnField(201, false, false, kTerrainWater), 2);
  EXPECT_EQ(CostColumnOnField(301, true, true, kTerrainLowland), 3);
  // Ships keep their own column.
  EXPECT_EQ(CostColumnOnField(501, false, true, kTerrainWater), 6);
  EXPECT_EQ(CostColumnOnField(401, false, true, kTerrainWater), 5);
}

// Half costs per terrain (rows) and cost column 1..6, as the built-in
// terrain table gives them; values above 299 are the impossible markers.
TEST(HalfCost, PerTerrainAndColumn) {
  // Each row starts with the height level, which is stored as it is. The costs are stored doubled:
  // 72 for column 1 of the first row gives 36, and 920 gives the marker 460.
  const int want[8][7] = {
      {1, 36, 18, 18, 12, 490, 490},      // Wüste
      {0, 480, 480, 480, 480, 9, 6},      // Wasser
      {2, 18, 12, 12, 9, 490, 490},       // Hochland
      {1, 18, 12, 12, 9, 490, 490},       // Tiefland
      {9, 470, 470, 470, 470, 490, 490},  // Vulkan
      {1, 36, 18, 36, 18, 490, 490},      // Sumpf
      {3, 18, 12, 18, 12, 490, 490},      // Bergland
      {4, 36, 18, 460, 460, 490, 490},    // Gebirge
  };
  const auto& table = BuiltInTables().terrain;
  for (int t = 0; t <= 7; ++t) {
    EXPECT_EQ(HeightLevel(table, t), want[t][0]) << t;
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(HalfCost(table, t, c), want[t][c]) << t << "/" << c;
  }
  // A broken terrain code is neither a height nor a way.
  EXPECT_EQ(HeightLevel(table, 8), 0);
  EXPECT_EQ(HeightLevel(table, -1), 0);
  // Height 0 is also that of water, and a step from 1 down to 0 is passable, so it takes the
  // impossible cost to bar a broken field.
  EXPECT_TRUE(IsImpossibleHalfCost(HalfCost(table, 12, 2)));
  EXPECT_TRUE(IsImpossibleHalfCost(HalfCost(table, 3, 7)));
}

TEST(HalfCost, MarkersAndTheirReasons) {
  EXPECT_FALSE(IsImpossibleHalfCost(299));
  EXPECT_TRUE(IsImpossibleHalfCost(300));
  EXPECT_EQ(ImpossibleReason(460), "Reiter ins Gebirge");
  EXPECT_EQ(ImpossibleReason(470), "Vulkan");
  EXPECT_EQ(ImpossibleReason(480), "Wasser");
  EXPECT_EQ(ImpossibleReason(490), "Land");
  // 999 is no known marker and 12 is an ordinary cost, so both give an empty text.
  EXPECT_EQ(ImpossibleReason(999), "");
  EXPECT_EQ(ImpossibleReason(12), "");
}

TEST(HeightStepBetween, LevelsUpAndDown) {
  // What counts is to minus from: 0 and -1 pass, +1 is a climb, and a gap of two or more is too
  // high even downwards, as 3 to 1 shows.
  struct Case {
    int from, to;
    HeightStep want;
  } cases[] = {
      {1, 1, HeightStep::kPassable}, {2, 1, HeightStep::kPassable}, {1, 2, HeightStep::kClimb},
      {3, 4, HeightStep::kClimb},    {1, 3, HeightStep::kTooHigh},  {3, 1, HeightStep::kTooHigh},
      {0, 1, HeightStep::kClimb},    {1, 0, HeightStep::kPassable}, {2, 0, HeightStep::kTooHigh},
      {1, 9, HeightStep::kTooHigh},  {9, 4, HeightStep::kTooHigh},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeightStepBetween(c.from, c.to), c.want) << c.from << "->" << c.to;
}

}  // namespace
}  // namespace vardun
