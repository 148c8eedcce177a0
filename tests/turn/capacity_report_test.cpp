#include "turn/capacity_report.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

const std::string kDashes =
    "---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- --";

// A finished Burg with 12000 in slot m of the current month of turn 12 and
// a finished Stadt with 12000 in the slot of the next turn; a site and a
// building lost by conquest.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir);
  BuildingRecord burg = test::Building(5050, 'B', "Eckturm", BuildMonths::Finished());
  burg.armamentByMonth[11] = 12000;
  test::AddBuilding(dir, 'A', burg);
  test::AddBuilding(dir, 'A', test::Building(5051, 'B', "Baustelle", BuildMonths::Months(3)));
  BuildingRecord city =
      test::Building(5052, 'S', "Die grosse Handelsstadt", BuildMonths::Finished());
  city.armamentByMonth[0] = 12000;
  city.armamentByMonth[5] = 1499;
  city.armamentByMonth[6] = 1500;
  test::AddBuilding(dir, 'A', city);
  test::AddBuilding(dir, 'A', test::Building(5053, '-', "Ruine", BuildMonths::Finished()));
}

std::vector<std::string> Report(HeadlessRig& rig, int turn) {
  rig.state().turnNumber = turn;
  rig.state().realmRange.Set('A', 'B');
  EXPECT_TRUE(rig.Run([&] { CapacityReport(rig.session()); }));
  return *ReadTextLines(rig.dir(), "bericht.A");
}

TEST(CapacityReport, TurnTwelveStartsWithMonthOne) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  const auto lines = Report(rig, 12);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[2], "Ruestkapazitaeten:");
  EXPECT_EQ(lines[3], "==================");
  EXPECT_EQ(lines[5],
            "Gem. Name           Art max.  Rest       1  2  3  4  5  6  7  8  9 10 11 12");
  EXPECT_EQ(lines[6], kDashes);
  // The Burg: 12000 booked in the current month, nothing next month.
  EXPECT_EQ(lines[7],
            "4951 Eckturm         B   20k   8000      0  -  -  -  -  -  -  -  -  -  - 12");
  // The Stadt: the slot of turn 13 does not count for the rest; 1499 and
  // 1500 in thousands with halves upwards.
  EXPECT_EQ(lines[8],
            "4949 Die grosse Han  S   40k  37001  12000  -  -  -  -  1  2  -  -  -  -  -");
  // A finished building of no known kind has no capacity.
  EXPECT_EQ(lines[9],
            "4948 Ruine           -    0k      0      0  -  -  -  -  -  -  -  -  -  -  -");
  for (std::size_t i = 5; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 75u);
  // B has no buildings and still gets its table's head.
  EXPECT_EQ(*ReadTextLines(rig.dir(), "bericht.B"),
            (std::vector<std::string>{"", "", "Ruestkapazitaeten:", "==================", "",
                                      lines[5], kDashes}));
  EXPECT_EQ(rig.Text(1, 1, 2), "AB");
}

TEST(CapacityReport, TurnFiveStartsWithMonthSix) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  const auto lines = Report(rig, 5);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5],
            "Gem. Name           Art max.  Rest       6  7  8  9 10 11 12  1  2  3  4  5");
  // Slot 6 (turn 6) is the next month's; slot 12 and slot 1 lie in the year.
  EXPECT_EQ(lines[7],
            "4951 Eckturm         B   20k   8000      0  -  -  -  -  - 12  -  -  -  -  -");
  EXPECT_EQ(lines[8],
            "4949 Die grosse Han  S   40k  26500   1499  2  -  -  -  -  - 12  -  -  -  -");
}

}  // namespace
}  // namespace vardun
