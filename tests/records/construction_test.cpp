#include "records/construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "gamefiles/hex.h"
#include "platform/format.h"
#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Entry;
using test::HeadlessRig;
using test::RecordOfFixtureField;

const int k0512 = RecordOfFixtureField(512);
const int k0513 = RecordOfFixtureField(513);
const int k0514 = RecordOfFixtureField(514);
const int k0600 = RecordOfFixtureField(600);
const int k0700 = RecordOfFixtureField(700);
const int k0800 = RecordOfFixtureField(800);

void WriteOrders(const GameDir& dir, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  std::ofstream(dir.root() / "bau.dat", std::ios::binary) << text;
}

// A owns 0512 (a road on its west edge), 0513, 0514, 0600 (a Burg of three
// months) and 0800 (a building flag without a record); 0700 is nobody's.
// B and C know some of A's fields.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == k0512 || r == k0513 || r == k0514 || r == k0600 || r == k0800) m.owner = 'A';
    if (r == k0512) m.roads = kEdgeWest;
    if (r == k0600 || r == k0800) m.building = 1;
  });
  test::WriteBuildingFile(dir, 'A',
                          {test::Building(k0600, 'B', "Alte Burg", BuildMonths::Months(3))});
  test::WriteTerritory(dir, 'A',
                       {Entry(k0512, 'A', '1'), Entry(k0513, 'A', '1'), Entry(k0600, 'A', '1')});
  test::WriteTerritory(dir, 'B', {Entry(k0512, 'A', '1'), Entry(k0513, 'A', '1')});
  test::WriteTerritory(dir, 'C', {Entry(k0600, 'A', '1'), Entry(k0512, 'A', '2')});
}

void RunBuild(HeadlessRig& rig) {
  EXPECT_TRUE(rig.Run([&] { BuildFromOrders(rig.session()); }));
}

TEST(BuildFromOrders, RoadsBridgesBuildingsAndMarks) {
  HeadlessRig rig(
      "key Enter\nkey Enter\n"                  // W 0513: kind B and the name offered
      "key x\n"                                 // W 0700: nobody's field
      "key x\n"                                 // W 0800: no building record
      "type x\nkey Enter\ntype f\nkey Enter\n"  // W 0514: x is no kind, F is
      "key Del\ntype Feste\nkey Enter\n");
  WriteGame(rig.dir());
  WriteOrders(rig.dir(), {"Bauauftraege", "S 0512 6", "B 0512 4", "W 0513 1 B Neue Burg am See",
                          "W 0600 1", "W 0700 1", "W 0800 2", "W 0514 2 -", "X 0512 1"});
  RunBuild(rig);

  const MapRecord f0512 = test::ReadField(rig.dir(), k0512);
  EXPECT_EQ(f0512.roads, 7);
  EXPECT_EQ(f0512.bridges, 4);
  EXPECT_EQ(test::ReadField(rig.dir(), k0513).building, 1);
  EXPECT_EQ(test::ReadField(rig.dir(), k0514).building, 1);
  EXPECT_EQ(test::ReadField(rig.dir(), k0700).building, 0);

  const auto buildings = test::ReadBuildings(rig.dir(), 'A');
  ASSERT_EQ(buildings.size(), 3u);
  EXPECT_EQ(buildings[0].buildMonths, BuildMonths::Finished());
  EXPECT_EQ(buildings[1].mapRecord.value(), k0513);
  EXPECT_EQ(buildings[1].kind, 'B');
  EXPECT_EQ(Trim(buildings[1].name), "Neue Burg am See");
  EXPECT_EQ(buildings[1].buildMonths, BuildMonths::Months(1));
  EXPECT_EQ(buildings[1].armamentByMonth, (std::array<float, 12>{}));
  EXPECT_EQ(buildings[2].mapRecord.value(), k0514);
  EXPECT_EQ(buildings[2].kind, 'F');
  EXPECT_EQ(Trim(buildings[2].name), "Feste");
  EXPECT_EQ(buildings[2].buildMonths, BuildMonths::Months(2));

  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.A"),
            "\r\nDein Bauwerk auf 0600 wurde in diesem Monat fertig.\r\n\r\n");
  // Roads and bridges make the field new for everyone who knows it; work on
  // a building withholds a reported field from the other realms.
  const auto a = test::ReadTerritory(rig.dir(), 'A');
  EXPECT_EQ(a[0], Entry(k0512, 'A', '0'));
  EXPECT_EQ(a[1], Entry(k0513, 'A', '1'));
  EXPECT_EQ(a[2], Entry(k0600, 'A', '1'));
  const auto b = test::ReadTerritory(rig.dir(), 'B');
  EXPECT_EQ(b[0], Entry(k0512, 'A', '0'));
  EXPECT_EQ(b[1], Entry(k0513, 'A', '2'));
  const auto c = test::ReadTerritory(rig.dir(), 'C');
  EXPECT_EQ(c[0], Entry(k0600, 'A', '2'));
  EXPECT_EQ(c[1], Entry(k0512, 'A', '0'));
  // No army anywhere: no list grew, and no list was made for D to P.
  EXPECT_EQ(a.size(), 3u);
  EXPECT_FALSE(rig.dir().Exists("reich.D"));
}

TEST(BuildFromOrders, ASiteOfOneMonthAWeekIsFinishedInTheFourthTurn) {
  test::TempDir game;
  for (int turn = 1; turn <= 4; ++turn) {
    HeadlessRig rig(turn == 1 ? "key Enter\nkey Enter\n" : "", game.path());
    if (turn == 1) WriteGame(rig.dir());
    WriteOrders(rig.dir(), {"Kopf", "W 0513 1 B Wacht"});
    RunBuild(rig);
    const auto buildings = test::ReadBuildings(rig.dir(), 'A');
    ASSERT_EQ(buildings.size(), 2u);
    EXPECT_EQ(buildings[1].buildMonths,
              turn < 4 ? BuildMonths::Months(static_cast<int16_t>(turn)) : BuildMonths::Finished());
    EXPECT_EQ(rig.dir().Exists("bericht.A"), turn == 4);
  }
}

TEST(BuildFromOrders, RenewsTheSightOfEveryArmyWithoutBauDat) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  // B's list holds 0513 after an entry out of order, as after a move.
  test::WriteTerritory(rig.dir(), 'B', {Entry(k0600, 'A', '1'), Entry(k0513, 'A', '2')});
  test::WriteArmyFile(rig.dir(), 'B',
                      {test::Army(201, k0513, 10, "K  "), test::Army(202, 1, 10, "K  "),
                       test::Army(203, k0513, 5, "K  ")});
  RunBuild(rig);

  const auto entries = test::ReadTerritory(rig.dir(), 'B');
  std::set<int> fields;
  for (const TerritoryRecord& e : entries) fields.insert(e.mapRecord.value());
  EXPECT_EQ(fields.size(), entries.size()) << "a field entered twice";
  // 0513 and its surroundings within two steps, and what of the corner's
  // surroundings lies on the map.
  for (int r :
       {k0513, HexNeighbourAt(k0513, 1), HexNeighbourAt(HexNeighbourAt(k0513, 4), 5), 1, 2, 101})
    EXPECT_TRUE(fields.count(r)) << r;
  // The field withheld from B is seen again while A owns it.
  EXPECT_EQ(entries[1], Entry(k0513, 'A', '0'));
  for (const TerritoryRecord& e : entries) {
    EXPECT_GE(e.mapRecord.value(), 1);
    EXPECT_LE(e.mapRecord.value(), kMapRecords);
  }
  TerritoryFile file(rig.dir(), test::Realm('B'), FileAccess::kReadOnly);
  EXPECT_EQ(file.lastRecord(), static_cast<int>(entries.size()) + 1);
  EXPECT_FALSE(rig.dir().Exists("bau.dat"));
}

TEST(BuildFromOrders, EscAtTheNewBuildingsPromptsWritesNothing) {
  for (const char* keys : {"key Esc\n", "key Enter\nkey Esc\n"}) {
    HeadlessRig rig(keys);
    WriteGame(rig.dir());
    WriteOrders(rig.dir(), {"Kopf", "W 0513 1 B Wacht"});
    const std::string land = test::FileBytes(rig.dir(), "land.dat");
    const std::string bau = test::FileBytes(rig.dir(), "bau.A");
    const std::string reichB = test::FileBytes(rig.dir(), "reich.B");
    RunBuild(rig);
    EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land) << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), bau) << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "reich.B"), reichB) << keys;
  }
}

}  // namespace
}  // namespace vardun
