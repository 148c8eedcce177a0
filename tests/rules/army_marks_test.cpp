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

TEST(ArmyMarks, ClearingAllBlanksOnlyTheArmyLettersOfEveryField) {
  TempGameDir t;
  test::WriteFixtureMap(t.dir(), [](int r, MapRecord& m) {
    m.owner = 'C';
    m.roads = static_cast<int16_t>(r % 64);
    if (r == 1) m.armies = "A";
    if (r == 5050) m.armies = " ABC";
    if (r == 10000) m.armies = "ABCDEFGHIJKLMNOPQRST";
  });
  const std::vector<uint8_t> before = t.ReadBytes("land.dat");
  std::vector<int> reported;
  {
    LandFile land(t.dir());
    ClearAllArmyMarks(land, [&](int last) { reported.push_back(last); });
  }
  ASSERT_EQ(reported.size(), 100u);
  EXPECT_EQ(reported.front(), 100);
  EXPECT_EQ(reported.back(), 10000);
  // Every byte stays as it was but the twenty letters at 16-35 of a record.
  std::vector<uint8_t> want = before;
  for (std::size_t at = 0; at + MapRecord::kLength <= want.size(); at += MapRecord::kLength)
    std::fill_n(want.begin() + static_cast<std::ptrdiff_t>(at + 16), MapRecord::kArmiesWidth,
                uint8_t{' '});
  EXPECT_EQ(t.ReadBytes("land.dat"), want);
  EXPECT_NE(before, want);
}

// Renewing every mark in memory leaves land.dat as clearing all on the disk
// and setting each realm's letters does.
TEST(ArmyMarks, RenewalInMemoryEndsAsRenewalOnTheDisk) {
  const auto game = [](const GameDir& dir) {
    test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
      if (r == 5050) m.armies = "CB";
      if (r == 6000) m.armies = std::string(20, '\0');  // no letters, not blank
      if (r == 7000) m.armies = "Q";                    // no army of Q left
      if (r == 8000) m.armies = "AB";                   // as it will be
    });
    test::AddArmies(dir, 'A', {test::Army(201, 8000, 1, "K"), test::Army(202, 5050, 1, "K")});
    test::AddArmies(dir, 'B', {test::Army(201, 8000, 1, "K"), test::Army(202, 9000, 1, "K")});
  };
  TempGameDir onDisk, inMemory;
  game(onDisk.dir());
  game(inMemory.dir());
  const RealmLetter a = *RealmLetter::From('A'), b = *RealmLetter::From('B');
  {
    LandFile land(onDisk.dir());
    ClearAllArmyMarks(land);
    for (RealmLetter r : {a, b}) SetArmyMarks(land, ArmyFile(onDisk.dir(), r), r);
  }
  {
    LandFile land(inMemory.dir());
    ArmyLetterChanges marks(land);
    ClearAllArmyMarks(marks);
    for (RealmLetter r : {a, b}) SetArmyMarks(marks, ArmyFile(inMemory.dir(), r), r);
    marks.Write();
  }
  EXPECT_EQ(inMemory.ReadBytes("land.dat"), onDisk.ReadBytes("land.dat"));
  EXPECT_EQ(Letters(inMemory.dir(), 5050), "A");
  EXPECT_EQ(Letters(inMemory.dir(), 6000), "");
  EXPECT_EQ(Letters(inMemory.dir(), 8000), "AB");
  EXPECT_EQ(Letters(inMemory.dir(), 9000), "B");
}

}  // namespace
}  // namespace vardun
