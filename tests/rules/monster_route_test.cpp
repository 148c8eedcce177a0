#include "rules/monster_route.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardun {
namespace {

TEST(MonsterRoute, TurningTable) {
  struct Case {
    int d, x, want;
  };
  const Case cases[] = {
      {6, 80, 1}, {1, 3, 5},  {3, 0, 1},  {3, 4, 1},  {3, 5, 2},  {3, 24, 2},
      {3, 25, 3}, {3, 75, 3}, {3, 76, 4}, {3, 95, 4}, {3, 96, 5}, {3, 99, 5},
      {5, 99, 1}, {2, 2, 6},  {1, 10, 6}, {6, 50, 6}, {0, 50, 0}, {0, 80, 1},
      {0, 10, 5}, {0, 2, 4},  {0, 97, 2}, {7, 50, 7}, {9, 97, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnDirection(c.d, c.x), c.want) << c.d << " " << c.x;
}

TEST(MonsterRoute, SixStepsEachTurnedFromTheOneBefore) {
  Random rng;
  rng.Seed(7);
  for (int run = 0; run < 200; ++run) {
    const int start = run % 7;
    const std::string route = MonsterRoute(start, rng);
    ASSERT_EQ(route.size(), 6u);
    int d = start;
    for (char c : route) {
      // The five directions a step can take from d: two and one to the left,
      // straight on, one and two to the right.
      const int next = c - '0';
      const int reachable[] = {TurnDirection(d, 0), TurnDirection(d, 10), d, TurnDirection(d, 80),
                               TurnDirection(d, 99)};
      EXPECT_NE(std::find(std::begin(reachable), std::end(reachable), next), std::end(reachable))
          << start << " " << route;
      d = next;
    }
  }
}

}  // namespace
}  // namespace vardun
