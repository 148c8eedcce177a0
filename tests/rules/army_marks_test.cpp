#include "rules/army_marks.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

std::string Letters(const GameDir& dir, int r) {
  std::string s = test::ReadField(dir, r).armies;
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(ArmyMarks, ClearAndSetOneRealmsLetter) {
  TempGameDir t;
  test::WriteFixtureMap(t.dir(), [](int r, MapRecord& m) {
    if (r == 5050) m.armies = " ABC";
    if (r == 6000) m.armies = "ABCDEFGHIJKLMNOPQRST";  // full
    if (r == 7000) m.armies = "A";
  });
  // Two of B's armies on 5050, one on a full field, one off the map.
  test::AddArmies(
      t.dir(), 'B',
      {test::Army(201, 5050, 10, "K"), test::Army(202, 5050, 10, "K"),
       test::Army(203, 6000, 1, "K"), test::Army(204, 0, 1, "K"), test::Army(205, 7000, 1, "K")});
  const RealmLetter b = *RealmLetter::From('B');
  LandFile land(t.dir());
  ArmyFile armies(t.dir(), b);

  ClearArmyMarks(land, armies, b);
  EXPECT_EQ(Letters(t.dir(), 5050), "AC");
  EXPECT_EQ(Letters(t.dir(), 6000), "ACDEFGHIJKLMNOPQRST");
  EXPECT_EQ(Letters(t.dir(), 7000), "A");

  SetArmyMarks(land, armies, b);
  EXPECT_EQ(Letters(t.dir(), 5050), "ACB");  // once, for two armies
  EXPECT_EQ(Letters(t.dir(), 6000), "ACDEFGHIJKLMNOPQRSTB");
  EXPECT_EQ(Letters(t.dir(), 7000), "AB");

  // Setting again changes nothing; a full field takes no further letter.
  test::ChangeField(t.dir(), 6000, [](MapRecord& m) { m.armies = "ACDEFGHIJKLMNOPQRSTU"; });
  SetArmyMarks(land, armies, b);
  EXPECT_EQ(Letters(t.dir(), 5050), "ACB");
  EXPECT_EQ(Letters(t.dir(), 6000), "ACDEFGHIJKLMNOPQRSTU");
}

}  // namespace
}  // namespace vardun
