#include "movement/sighting_pass.h"

#include <gtest/gtest.h>

#include <random>

namespace vardun {
namespace {

ArmyRecord Army(int number, int count, const std::string& kind, int leaders) {
  ArmyRecord a;
  a.number = static_cast<int16_t>(number);
  a.count = count;
  a.kind = kind;
  a.leaders = static_cast<int16_t>(leaders);
  return a;
}

TEST(SightingLine, ColumnsByteForByte) {
  const std::string line =
      SightingLine(Army(201, 1000, "K  ", 3), 512, 'B', Army(301, 500, "R  ", 0), 513, 2);
  //         1   5    10   15   20   25   30   35   40   45
  EXPECT_EQ(line, " 201 B  301 2   1000K   3 0512  0513   500R   0");
  EXPECT_EQ(line.size(), 47u);
  // Kind shortened to two characters when there are leaders; counts cut to 6.
  EXPECT_EQ(SightingLine(Army(502, 1234567, "KSx", 12), 9, 'Q', Army(901, 42, "RK ", 1), 10, 0),
            " 502 Q  901 0 234567KS 12 0009  0010    42RK  1");
}

// Sighting lines of realm A's army 201 and B's army 301 (not sorted).
std::vector<std::string> Lines(const std::vector<std::pair<int, std::pair<int, int>>>& weeks) {
  // Each entry is a week with the field of A's army and then that of B's. The lines keep the order
  // given, so a case can put a later week first.
  std::vector<std::string> out;
  for (const auto& [week, fields] : weeks)
    out.push_back(SightingLine(Army(201, 1000, "K", 3), fields.first, 'B', Army(301, 500, "R", 2),
                               fields.second, week));
  return out;
}

TEST(CrossingPass, ArmiesThatSwappedFields) {
  // Week 1: A on 0512 sees B on 0513; week 2 the other way round.
  const auto pairs = CrossingPairs('A', Lines({{2, {513, 512}}, {1, {512, 513}}}), 2);
  // There is one pair for each army, with the earlier week in the left slot although its line came
  // second. A reads 0512 then 0513 and B 0513 then 0512, so each one's left field is the other's
  // right.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], "A 201 |0512  1000K  3|0513  1000K  3");
  EXPECT_EQ(pairs[1], "B 301 |0513   500R  2|0512   500R  2");
  const auto meetings = CrossingMeetings(*RealmLetter::From('A'), pairs);
  ASSERT_EQ(meetings.size(), 1u);
  EXPECT_EQ(meetings[0].kind, MeetingKind::kCrossing);
  EXPECT_EQ(meetings[0].firstRealm.value(), 'A');
  EXPECT_EQ(meetings[0].firstArmy, 201);
  EXPECT_EQ(meetings[0].secondRealm.value(), 'B');
  EXPECT_EQ(meetings[0].secondArmy, 301);
  EXPECT_EQ(meetings[0].crossingFirst, pairs[0]);
  EXPECT_EQ(meetings[0].crossingSecond, pairs[1]);
}

// A pair starts from a line of the week before, and without a line of the week itself it stays
// half open. In the first case A reads 0512 twice and B 0513 twice, so two full pairs still make
// no meeting.
TEST(CrossingPass, NoCrossing) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::pair<int, int>>> lines;
    int week;
    std::size_t pairs;
  } cases[] = {
      {"side by side, not moving", {{1, {512, 513}}, {2, {512, 513}}}, 2, 2},
      {"seen in week 1 only: the second slot stays blank", {{1, {512, 513}}}, 2, 2},
      {"seen in week 2 only: no pair is started", {{2, {513, 512}}}, 2, 0},
      {"the lines of an older week are not taken", {{0, {512, 513}}, {2, {513, 512}}}, 2, 0},
  };
  for (const Case& c : cases) {
    const auto pairs = CrossingPairs('A', Lines(c.lines), c.week);
    EXPECT_EQ(pairs.size(), c.pairs) << c.name;
    EXPECT_TRUE(CrossingMeetings(*RealmLetter::From('A'), pairs).empty()) << c.name;
  }
  const auto blank = CrossingPairs('A', Lines({{1, {512, 513}}}), 2);
  EXPECT_EQ(blank[0], "A 201 |0512  1000K  3|              ");
}

// The meetings found without making every pair are those of all the pairs,
// in the same order, whatever the lines: swaps, repeats within a week, four-
// digit and negative army numbers that shift the columns, short lines.
TEST(CrossingPass, MeetingsOfTheLinesAreThoseOfAllPairs) {
  // The fixed seed makes a failure repeatable. Only fields 510 and 511 are drawn below, so that
  // swaps come up often by chance.
  std::mt19937 rng(11);
  const char realms[] = {'B', 'B', 'C', 'x'};
  const int numbers[] = {201, 201, 1201, -5};
  std::size_t found = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    const int count = static_cast<int>(rng() % 60);
    for (int n = 0; n < count; ++n) {
      const int week = static_cast<int>(rng() % 4);
      const int fieldA = 510 + static_cast<int>(rng() % 2);
      const int fieldB = 510 + static_cast<int>(rng() % 2);
      std::string line =
          SightingLine(Army(numbers[rng() % 4], 1000, "K", 3), fieldA, realms[rng() % 4],
                       Army(numbers[rng() % 4], 500, "R", 0), fieldB, week);
      // The remainder is smaller than the length, so the line loses at least one character and may
      // end up empty.
      if (rng() % 10 == 0) line.resize(rng() % line.size());
      lines.push_back(line);
    }
    // The lines carry weeks 0 to 3, so week 1 is the first with a week before it, while week 4 can
    // start pairs but has no lines to complete them.
    for (int week = 1; week <= 4; ++week) {
      const auto all = CrossingMeetings(*RealmLetter::From('A'), CrossingPairs('A', lines, week));
      const auto some = CrossingMeetingsOf(*RealmLetter::From('A'), lines, week);
      ASSERT_EQ(some.size(), all.size()) << round << " " << week;
      found += all.size();
      for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(some[i].firstArmy, all[i].firstArmy);
        EXPECT_EQ(some[i].secondRealm, all[i].secondRealm);
        EXPECT_EQ(some[i].secondArmy, all[i].secondArmy);
        EXPECT_EQ(some[i].crossingFirst, all[i].crossingFirst);
        EXPECT_EQ(some[i].crossingSecond, all[i].crossingSecond);
      }
    }
  }
  EXPECT_GT(found, 20u);  // the lines make crossings
}

// A run's lines grow week by week; the crossing pass of each week reuses the
// order its pass of the week before left and sorts only the lines added since.
// Its meetings must be those of sorting all the lines anew, whatever the
// lines: repeats, weeks out of turn, shifted columns, short lines, equal
// lines, and a week whose pass was left out.
TEST(CrossingPass, KeptOrderGivesTheMeetingsOfAFreshSort) {
  std::mt19937 rng(29);
  const char realms[] = {'B', 'B', 'C', 'x'};
  const int numbers[] = {201, 202, 1201, -5};
  std::size_t found = 0;
  for (int round = 0; round < 200; ++round) {
    SightingLines kept;
    std::vector<std::string> all;
    const bool skipWeek2 = round % 5 == 0;
    for (int week = 0; week <= 4; ++week) {
      const int count = static_cast<int>(rng() % 30);
      for (int n = 0; n < count; ++n) {
        // Mostly this week's lines, some with another week's digit.
        const int w = rng() % 8 == 0 ? static_cast<int>(rng() % 5) : week;
        std::string line =
            SightingLine(Army(numbers[rng() % 4], 1000, "K", 3), 510 + static_cast<int>(rng() % 2),
                         realms[rng() % 4], Army(numbers[rng() % 4], 500, "R", 0),
                         510 + static_cast<int>(rng() % 2), w);
        if (rng() % 10 == 0) line.resize(rng() % line.size());
        if (rng() % 10 == 0 && !all.empty()) line = all[rng() % all.size()];
        all.push_back(line);
        kept.Add(line);
      }
      if (week == 0 || (skipWeek2 && week == 2)) continue;
      const auto fresh = CrossingMeetingsOf(*RealmLetter::From('A'), all, week);
      const auto reused = CrossingMeetingsOf(*RealmLetter::From('A'), kept, week);
      ASSERT_EQ(reused.size(), fresh.size()) << round << " " << week;
      found += fresh.size();
      for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(reused[i].crossingFirst, fresh[i].crossingFirst) << round << " " << week;
        EXPECT_EQ(reused[i].crossingSecond, fresh[i].crossingSecond) << round << " " << week;
      }
    }
  }
  EXPECT_GT(found, 20u);
}

}  // namespace
}  // namespace vardun
