/*
 * Drives the building editor through scripted keys and checks its list, its screen and the file
 * bau.A. As with the armies, the map and the building file are written before the editor starts,
 * and the script ends by leaving the list. Two sample buildings, one unfinished and one finished,
 * serve most tests, and the one not chosen shows whether an edit touches its neighbour.
 */
#include "records/building_editor.h"

#include <gtest/gtest.h>

#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Buildings store map records too. These two belong to the fields shown as 0512 and 0600.
const int16_t k0512 = test::RecordOfFixtureField(512);
const int16_t k0600 = test::RecordOfFixtureField(600);

// The name is filled with blanks to its full width, since the records are compared whole and a
// shorter string would not be equal. Armament is set in the first month and the twelfth, so losing
// either end of the array would show.
BuildingRecord Site() {
  BuildingRecord b = test::Building(k0512, 'B', "Nordwacht", BuildMonths::Months(3));
  b.name.resize(BuildingRecord::kNameWidth, ' ');
  b.armamentByMonth[0] = 100;
  b.armamentByMonth[11] = 2500.5f;
  return b;
}

// Here resize has no fill character, so a name shorter than the width would be padded with zero
// bytes and not with blanks. The list shows only the beginning of this long name, and Fe in place
// of the months.
BuildingRecord City() {
  BuildingRecord b =
      test::Building(k0600, 'S', "Stadt am langen See im Osten", BuildMonths::Finished());
  b.name.resize(BuildingRecord::kNameWidth);
  return b;
}

// Accepts n prompts as they stand, which leaves their fields unchanged.
std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "key Enter\n";
  return keys;
}

// The turn number is set because the editor's title line shows it.
HeadlessRig& RunEditor(HeadlessRig& rig) {
  rig.state().realmRange.Set('A', 'A');
  rig.state().turnNumber = 7;
  EXPECT_TRUE(rig.Run([&] { BuildingEditor(rig.session()); }));
  return rig;
}

TEST(BuildingEditor, ListsTheBuildings) {
  HeadlessRig rig("screen\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteBuildingFile(rig.dir(), 'A', {Site(), City()});
  RunEditor(rig);
  const auto& items = rig.state().ListItems;
  EXPECT_EQ(items[1], "zur.  A  Name            Mon");
  EXPECT_EQ(items[2], "0512  B  Nordwacht         3");
  EXPECT_EQ(items[3], "0600  S  Stadt am langen  Fe");
  EXPECT_EQ(rig.Row(1).substr(0, 19), " Reich A Spielzug 7");
}

// No building file is written at all. The box then ends right below the heading, and 0xC8 is its
// lower left corner in code page 437.
TEST(BuildingEditor, ARealmWithoutBuildingsShowsOnlyTheHeading) {
  HeadlessRig rig("screen\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  RunEditor(rig);
  const TextScreen& shot = rig.backend().snapshots().at(0);
  EXPECT_EQ(shot.at(4, 44).ch, 'z');
  EXPECT_EQ(shot.at(5, 42).ch, 0xC8);  // the frame closes under entry 1
}

// Field, kind, name and months come first, then the armament month by month. The months prompt
// tells capitals apart: Fe marks the building finished, while fe counts as 0 months.
TEST(BuildingEditor, ChangesABuilding) {
  struct Case {
    const char* name;
    std::string keys;
    BuildingRecord expected;
  };
  BuildingRecord finished = Site();
  finished.buildMonths = BuildMonths::Finished();
  BuildingRecord zero = Site();
  zero.buildMonths = BuildMonths::Months(0);
  BuildingRecord moved = Site();
  moved.mapRecord = MapRecordNo(test::RecordOfFixtureField(513));
  // The small f is stored as F. Four Rights skip Nord, wall overwrites wach to give Nordwallt, and
  // Del removes the t that is left.
  BuildingRecord renamed = Site();
  renamed.kind = 'F';
  renamed.name = "Nordwall";
  renamed.name.resize(BuildingRecord::kNameWidth, ' ');
  renamed.armamentByMonth[0] = 250;
  const Case cases[] = {
      {"Fe finishes", Enters(3) + "type Fe\n" + Enters(13), finished},
      {"fe sets 0", Enters(3) + "type fe\n" + Enters(13), zero},
      {"moved", "key Right\nkey Right\nkey Right\ntype 3\n" + Enters(16), moved},
      {"unknown field", "type 0000\n" + Enters(16), Site()},
      {"kind, name and month 1",
       "key Enter\ntype f\nkey Enter\nkey Right\nkey Right\nkey Right\nkey Right\ntype wall\nkey "
       "Del\nkey Enter\nkey Enter\ntype 250\n" +
           Enters(12),
       renamed},
  };
  for (const Case& c : cases) {
    HeadlessRig rig("key Down\nkey Enter\n" + c.keys + "key Enter\n");
    test::WriteFixtureMap(rig.dir());
    test::WriteBuildingFile(rig.dir(), 'A', {Site(), City()});
    // The first 80 bytes are the file's header, which an edit has to leave alone.
    const std::string header = test::FileBytes(rig.dir(), "bau.A").substr(0, 80);
    RunEditor(rig);
    const auto buildings = test::ReadBuildings(rig.dir(), 'A');
    ASSERT_EQ(buildings.size(), 2u) << c.name;
    EXPECT_EQ(buildings[0], c.expected) << c.name;
    // The second building was not chosen, so it has to keep its long name and finished state.
    EXPECT_EQ(buildings[1], City()) << c.name;
    EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A").substr(0, 80), header) << c.name;
  }
}

// The snapshot is taken after the field prompt was answered, so row 9 shows the new field 0513
// while the file still holds 0512.
TEST(BuildingEditor, ShowsTheFieldMovedTo) {
  HeadlessRig rig(
      "key Down\nkey Enter\nkey Right\nkey Right\nkey Right\ntype 3\nkey Enter\nscreen\nkey "
      "Esc\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteBuildingFile(rig.dir(), 'A', {Site()});
  const std::string before = test::FileBytes(rig.dir(), "bau.A");
  RunEditor(rig);
  const TextScreen& shot = rig.backend().snapshots().at(0);
  std::string row;
  for (int c = 1; c <= 17; ++c) row += static_cast<char>(shot.at(9, c).ch);
  EXPECT_EQ(row, "     Gemark: 0513");
  // Esc at the next prompt wrote nothing.
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), before);
}

// The field 0513 has been accepted and many more prompts passed before Esc, yet none of it may
// reach the file.
TEST(BuildingEditor, EscAtTheLastArmamentPromptWritesNothing) {
  HeadlessRig rig("key Down\nkey Enter\ntype 0513\n" + Enters(14) + "key Esc\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteBuildingFile(rig.dir(), 'A', {Site()});
  const std::string before = test::FileBytes(rig.dir(), "bau.A");
  RunEditor(rig);
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), before);
}

// End goes to the line that says the list is full. Enter there brings up a note, x dismisses it,
// and the last Enter leaves, all without a write.
TEST(BuildingEditor, MoreBuildingsThanTheListHolds) {
  std::vector<BuildingRecord> many(230, Site());
  HeadlessRig rig("key End\nkey Enter\nkey x\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteBuildingFile(rig.dir(), 'A', many);
  const std::string before = test::FileBytes(rig.dir(), "bau.A");
  RunEditor(rig);
  // The line gives the number of buildings in the file, 230, not the number that fit in the list.
  EXPECT_EQ(rig.state().ListItems[200], "Liste voll: 230 Bauten");
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), before);
}

}  // namespace
}  // namespace vardun
