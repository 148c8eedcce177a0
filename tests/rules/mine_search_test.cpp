/*
 * Follows a mine search from order line to result: the line yields an effort, effort and worker
 * count yield a need, and the need is held against a draw from 0 to 99. An empty optional marks a
 * line that is no search or a count that gives no need.
 */
#include "rules/mine_search.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(MineSearchRule, NeedByWorkersAndEffort) {
  struct Case {
    double count, effort;
    std::optional<double> need;
  };
  // The need is a tenth of the count times the effort, with 50000 held at 1000. Halves go to the
  // even number: 12.5 gives 12, 17.5 gives 18.
  const Case cases[] = {
      {1000, 1, 100},       {100, 1, 10},          {50000, 1, 1000}, {10000, 1, 1000},
      {500, 2, 100},        {250, 0.5, 12},        {350, 0.5, 18},   {1000, 0, 0},
      {0, 3, std::nullopt}, {-5, 3, std::nullopt}, {1000, -1, -100},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchNeed(c.count, c.effort), c.need) << c.count;
}

TEST(MineSearchRule, SuccessAgainstTheDraw) {
  // 100 workers with MS1: N = 10, success for the draws 0 to 10 (11 in 100).
  int lucky = 0;
  for (int x = 0; x <= 99; ++x) lucky += SearchSucceeds(SearchNeed(100, 1), x);
  EXPECT_EQ(lucky, 11);
  EXPECT_TRUE(SearchSucceeds(SearchNeed(1000, 1), 99));
  EXPECT_TRUE(SearchSucceeds(0.0, 0));
  EXPECT_FALSE(SearchSucceeds(0.0, 1));
  // No need fails even on draw 0, where a need of 0 still succeeds.
  EXPECT_FALSE(SearchSucceeds(std::nullopt, 0));
}

TEST(MineSearchRule, WhichLinesAreSearches) {
  struct Case {
    const char* line;
    bool search;
    double effort;
  };
  const Case cases[] = {
      {"101 0512 0 1000 A 1 MS1", true, 1},   {"101 0512 - 1000 A 1 ms2.5", true, 2.5},
      {"101 0512 3 1000 A 1 MS", true, 0},    {"201 0512 0 1000 K 1 MS1", false, 0},
      {"101 0512 12 1000 A 1 MS1", false, 0}, {"101 0512 0 1000 A 1 A", false, 0},
      {"0 0512 0 1000 A 1 MS1", false, 0},    {"Bemerkung MS", false, 0},
  };
  for (const Case& c : cases) {
    const auto s = MineSearchOf(ParseOrderLine(c.line));
    EXPECT_EQ(s.has_value(), c.search) << c.line;
    // The effort is compared just for real searches; the zeros in the other rows are fillers.
    if (s) {
      EXPECT_EQ(s->effort, c.effort) << c.line;
    }
  }
}

}  // namespace
}  // namespace vardun
