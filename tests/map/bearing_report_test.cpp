/*
 * Checks the bearing a ruler takes of the foreign armies and buildings around him. WriteGame sets
 * up the map, the army files and the building files together, because the map says which realms
 * have armies on a field and the files hold the details. BearingReport is called directly on a
 * record, and once through the text map by keys. Each ruler on the field gets his own report file,
 * to which lines are added in order of map record.
 */
#include "map/bearing_report.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "map/text_map_viewer.h"
#include "platform/format.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

std::string Gemark(int r) {
  return "auf Gemark " + FieldNo4(test::FixtureFieldNumber(r)) + ":";
}

// Up to 24 the size is exact; from 25 on it is rounded to the nearest 50, halves upward. So 1260
// becomes 1250, 1275 becomes 1300 and 25 becomes 50.
TEST(BearingReport, ReportedSizes) {
  const std::pair<int32_t, int64_t> cases[] = {{1260, 1250}, {1280, 1300}, {20, 20},
                                               {24, 24},     {25, 50},     {1275, 1300},
                                               {1, 1},       {0, 0},       {100000, 100000}};
  for (auto [count, size] : cases) EXPECT_EQ(ReportedArmySize(count), size) << count;
}

// Rulers of A and B on record 5050, with armies and buildings around them.
void WriteGame(const GameDir& dir) {
  // The armies string of a map record must name the realms whose army files place an army there.
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    switch (r) {
      case 5050:
        m.armies = "ABD";
        break;
      case 5051:
        m.armies = "A";
        break;
      case 4950:
      case 5250:
      case 5052:
      case 5650:
      case 5056:
        m.armies = "B";
        break;
      case 5150:
        m.owner = 'B';
        m.building = 1;
        break;
      case 4949:
        m.owner = 'A';
        m.building = 1;
        break;
      case 4948:
        m.building = 1;
        break;  // no owner
      default:
        break;
    }
  });
  // An army of kind HS makes its realm take the bearing: A and B have one on 5050, while D has
  // just a K army.
  test::AddArmies(dir, 'A', {test::Army(101, 5050, 1, "HS"), test::Army(201, 5051, 1260, "K")});
  test::AddArmies(dir, 'B',
                  {test::Army(202, 4950, 1280, "K"), test::Army(102, 5050, 3, "HS"),
                   test::Army(203, 5250, 20, "R"), test::Army(204, 5052, 0, "K"),
                   test::Army(205, 5650, 500, "K"), test::Army(206, 5056, 500, "K")});
  test::AddArmies(dir, 'D', {test::Army(401, 5050, 300, "K")});
  test::AddBuilding(dir, 'B', test::Building(5150, 'S', "Hafen", BuildMonths::Finished()));
  test::AddBuilding(dir, 'A', test::Building(4949, 'B', "Turm", BuildMonths::Months(2)));
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

TEST(BearingReport, TwoRulersOnOneField) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  // The temporary stream is closed at the end of this statement, so "alt" is on disk before the
  // report is appended.
  std::ofstream(rig.dir().root() / "peilung.A", std::ios::binary) << "alt\r\n";
  {
    OpenMap map(rig.dir());
    BearingReport(rig.session(), map, 5050);
  }
  const std::string heading =
      "Der Herrscher peilt auf Gemark " + FieldNo4(test::FixtureFieldNumber(5050)) + ":";
  // A's own army and building are left out. So are the army of size 0 on 5052, the armies on 5650
  // and 5056, six fields away, and the building on 4948, which has no owner.
  EXPECT_EQ(test::FileBytes(rig.dir(), "peilung.A"),
            Lines({"alt", heading, Gemark(4950) + " 1300 K aus Gnomenland",
                   Gemark(5050) + " 3 HS aus Gnomenland", Gemark(5050) + " 300 K aus Mihllik",
                   Gemark(5150) + " Stadt von Gnomenland", Gemark(5250) + " 20 R aus Gnomenland"}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "peilung.B"),
            Lines({heading, Gemark(4949) + " Burg-Baustelle von Melnibonee",
                   Gemark(5050) + " 1 HS aus Melnibonee", Gemark(5050) + " 300 K aus Mihllik",
                   Gemark(5051) + " 1250 K aus Melnibonee"}));
  // D has no ruler there.
  EXPECT_FALSE(rig.dir().Exists("peilung.D"));
  // Two reports were written, and the bell rang twice.
  EXPECT_EQ(rig.backend().bells(), 2);
}

// Record 1 has no records before it, so part of the surroundings lies outside the map and must be
// skipped. The army of 70 two fields along is reported as 50.
TEST(BearingReport, AtTheBorderOfTheMap) {
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir(), [](int r, MapRecord& m) {
    if (r == 1) m.armies = "A";
    if (r == 3) m.armies = "C";
  });
  test::AddArmies(rig.dir(), 'A', {test::Army(101, 1, 1, "HS")});
  test::AddArmies(rig.dir(), 'C', {test::Army(201, 3, 70, "K")});
  OpenMap map(rig.dir());
  BearingReport(rig.session(), map, 1);
  EXPECT_EQ(test::FileBytes(rig.dir(), "peilung.A"),
            Lines({"Der Herrscher peilt auf Gemark " + FieldNo4(10000) + ":",
                   Gemark(3) + " 50 K aus Amber"}));
}

TEST(BearingReport, FromTheTextMap) {
  // Field 4951 is record 5050: the view is centred on it.
  HeadlessRig rig("type 4951\nkey Enter\nmove 12 33\nkey p\nkey Enter\n");
  WriteGame(rig.dir());
  ASSERT_TRUE(rig.Run([&] { TextMapViewer(rig.session()); }));
  EXPECT_TRUE(rig.dir().Exists("peilung.A"));
  EXPECT_TRUE(rig.dir().Exists("peilung.B"));
}

}  // namespace
}  // namespace vardun
