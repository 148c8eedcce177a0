/*
 * Runs UpdateArmiesOnMap on a fixture map whose army letters were filled with junk, then checks
 * the land file, the realm range, the directory and the screen. Each test writes the map first and
 * the files around it next, runs the function inside the rig, and only then opens the land file to
 * compare every record. The first test has army files for three realms; the second has only
 * look-alike names and expects a blank map.
 */
#include "map/update_armies.h"

#include <gtest/gtest.h>

#include <map>

#include "map/map_fixture.h"
#include "platform/format.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Letters all over the map that no army file backs.
void Scramble(int r, MapRecord& m) {
  static const char* const kJunk[] = {"QCA", "B", "ZZ", "  X", "A"};
  // 5050 is named apart because 5050 % 7 is 3; 5050 % 5 is 0, so it starts as "QCA", the right
  // letters in the wrong order for the first test.
  if (r % 7 == 0 || r == 5050) m.armies = kJunk[r % 5];
}

TEST(UpdateArmiesOnMap, RestoresExactlyTheLettersOfTheArmyFiles) {
  HeadlessRig rig("");
  const GameDir& dir = rig.dir();
  test::WriteFixtureMap(dir, Scramble);
  test::AddArmies(dir, 'A',
                  {test::Army(101, 100, 5, "A"), test::Army(201, 5050, 10, "K"),
                   test::Army(202, 5050, 10, "K"), test::Army(203, 9999, 1, "K")});
  // Records 0 and 20000 lie outside the map, so armies 302 and 303 must leave no letter.
  test::AddArmies(dir, 'C',
                  {test::Army(201, 5050, 10, "K"), test::Army(301, 7777, 3, "R"),
                   test::Army(302, 0, 3, "R"), test::Army(303, 20000, 3, "R")});
  test::AddArmies(dir, 'Q', {test::Army(901, 5050, 50, "K"), test::Army(902, 1, 50, "K")});
  // An army file named in lower case counts as well.
  std::filesystem::rename(dir.root() / "heere.Q", dir.root() / "heere.q");
  // One letter per realm and field, in realm order: A's two armies on 5050 give a single A, and
  // 7777, scrambled to "ZZ", ends with C alone.
  const std::map<int, std::string> expected = {
      {100, "A"}, {5050, "ACQ"}, {9999, "A"}, {7777, "C"}, {1, "Q"}};

  ASSERT_TRUE(rig.Run([&] { UpdateArmiesOnMap(rig.session()); }));

  LandFile land(dir, FileAccess::kReadOnly);
  for (int r = 1; r <= kMapRecords; ++r) {
    auto it = expected.find(r);
    std::string want = it == expected.end() ? "" : it->second;
    want.resize(MapRecord::kArmiesWidth, ' ');
    ASSERT_EQ(land.Read(MapRecordNo(r))->armies, want) << r;
  }
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'Q');
  // The letters of the range without a file have no armies; no file is made.
  EXPECT_FALSE(dir.Exists("heere.B"));
  EXPECT_FALSE(dir.Exists("heere.R"));

  EXPECT_EQ(rig.Text(1, 1, 25), "File                Datum");
  EXPECT_EQ(rig.Text(3, 1, 20), "HEERE    A          ");
  EXPECT_EQ(rig.Text(4, 1, 20), "HEERE    C          ");
  EXPECT_EQ(rig.Text(5, 1, 20), "HEERE    Q          ");
  EXPECT_EQ(rig.Text(3, 23, 1), ".");  // the date: dd.mm.yy
  EXPECT_EQ(rig.Text(10, 50, 7), " Heere ");
  EXPECT_EQ(rig.Text(23, 1, 24), " Felder löschen:  10000 "_cp);
  // The letters without a file are shown too: 16 characters of label and the 17 letters from A to
  // Q make the width of 33.
  EXPECT_EQ(rig.Text(24, 1, 33), " Felder setzen: ABCDEFGHIJKLMNOPQ");
}

TEST(UpdateArmiesOnMap, WithoutArmyFilesClearsEverythingAndMarksNothing) {
  HeadlessRig rig("");
  const GameDir& dir = rig.dir();
  test::WriteFixtureMap(dir, Scramble);
  // Files that only look like army files, and a backup: none names a realm.
  std::ofstream(dir.root() / "heere.alt1") << "x";
  std::ofstream(dir.root() / "heeres.A") << "x";
  std::ofstream(dir.root() / "heere.bak") << "x";
  // Preset to real letters, so that the blanks expected below prove the run resets the range.
  rig.state().realmRange.Set('C', 'D');

  ASSERT_TRUE(rig.Run([&] { UpdateArmiesOnMap(rig.session()); }));

  LandFile land(dir, FileAccess::kReadOnly);
  for (int r = 1; r <= kMapRecords; ++r)
    ASSERT_EQ(land.Read(MapRecordNo(r))->armies, std::string(MapRecord::kArmiesWidth, ' ')) << r;
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"heere.alt1", "heere.bak", "heeres.A",
                                                  "index.dat", "land.dat"}));
  EXPECT_EQ(rig.Text(3, 1, 20), "HEERE    BAK        ");  // listed all the same
  EXPECT_EQ(rig.state().realmRange.first(), ' ');
  EXPECT_EQ(rig.state().realmRange.last(), ' ');
}

}  // namespace
}  // namespace vardun
