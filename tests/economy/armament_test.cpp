/*
 * Runs the armament step on a small game and compares what it shows and writes with a table of
 * orders. WriteGame lays out the fields, buildings and armies; Orders puts each order beside its
 * message. The order file, the key script and the expected messages all come from that table,
 * while the messages shown are read back from screen snapshots. The orders act on one game in
 * sequence, so what one books or raises counts for those after it. The last test builds a game of
 * its own for turn zero.
 */
#include "economy/armament.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "gamefiles/hex.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Realm A's fields on row 50 and the water around them.
constexpr int kFort = 5050;       // finished Festung
constexpr int kSite = 5052;       // Burg still being built
constexpr int kPlain = 5054;      // no building
constexpr int kForeign = 5056;    // B's field
constexpr int kNoRecord = 5058;   // building mark without a building record
constexpr int kBurg = 5060;       // finished Burg with 19,500 booked
constexpr int kRiverCity = 5062;  // finished Stadt on a river
constexpr int kWater1 = 4949;     // water whose south-east neighbour is kFort
constexpr int kWater2 = 2020;     // water among A's plain fields and, north-west, B's
constexpr int kCorner = 1;        // water in the map's corner

// Takes a map record, not a field number: the fixture puts field n on record 10001 - n, so kFort,
// record 5050, appears in an order as 4951.
std::string F(int r) {
  return FieldNo4(test::FixtureFieldNumber(r));
}

void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r >= 5050 && r <= 5062 && r % 2 == 0) m.owner = 'A';
    // Has to follow the line for the whole row, which has just given this field to A as well.
    if (r == kForeign) m.owner = 'B';
    if (r == kFort || r == kSite || r == kNoRecord || r == kBurg || r == kRiverCity) m.building = 1;
    if (r == kRiverCity) m.rivers = kEdgeWest;
    // A's mark stands here from the start, so reinforcing army 201 must not add a second one.
    if (r == kFort) m.armies = "A";
    if (r == kWater1 || r == kWater2 || r == kCorner) m.terrain = kTerrainWater;
    // Neighbours 1 to 5 belong to A and 6 to B, but none gets a building, so A has land beside
    // this water and still no place to raise ships.
    for (int d = 1; d <= 5; ++d)
      if (r == HexNeighbourAt(kWater2, d)) m.owner = 'A';
    if (r == HexNeighbourAt(kWater2, 6)) m.owner = 'B';
  });
  // The sequence of these calls fixes the record numbers the tests read later: kFort is 2, kSite
  // 3, kBurg 4 and kRiverCity 5.
  test::AddBuilding(dir, 'A', test::Building(kFort, 'F', "Nordwall", BuildMonths::Finished()));
  test::AddBuilding(dir, 'A', test::Building(kSite, 'B', "Baustelle", BuildMonths::Months(2)));
  BuildingRecord burg = test::Building(kBurg, 'B', "Eckturm", BuildMonths::Finished());
  burg.armamentByMonth[0] = 10000;
  burg.armamentByMonth[6] = 9500;
  test::AddBuilding(dir, 'A', burg);
  test::AddBuilding(dir, 'A', test::Building(kRiverCity, 'S', "Furt", BuildMonths::Finished()));
  test::AddArmies(dir, 'A',
                  {test::Army(201, kFort, 100, "K", 1, 5), test::Army(305, kPlain, 40, "R", 1)});
}

// One order per line with the message it gets; an empty message: it passes.
struct Case {
  std::string line;
  std::string message;
};
// The sequence matters: 102 would bring kBurg to 20,005 and is refused, so 203 can still fill it
// to exactly 20,000. A message does not always stop an order: the first one is reported, yet the
// automatic run adds its 100 to army 201.
std::vector<Case> Orders() {
  const std::string harbour = " --»  Kein Ruestort neben dem Wasser!";
  return {
      {"201 " + F(kFort) + " 100 R", "Rüstgüter passen nicht zur Nummer!"},
      {"101 " + F(kPlain) + " 600 A 2", "Kein Rüstort!"},
      {"101 " + F(kSite) + " 600 A 2", "Rüstort noch nicht fertig!"},
      {"202 " + F(kForeign) + " 10 K", "Kein Reichsgebiet!"},
      {"202 " + F(kNoRecord) + " 10 K", "Kein Rüstort!"},
      {"102 " + F(kBurg) + " 101 A", "Kapazität überschritten!"},  // 19,500 + 505
      {"203 " + F(kBurg) + " 50 K", ""},                           // 19,500 + 500
      {"305 " + F(kFort) + " 10 R", "aufzurüstendes Heer steht nicht auf Rüstort!"},
      {"401 " + F(kPlain) + " 2 TS", "Kein Wasser auf der Gemark!"},
      {"401 " + F(kWater1) + " 2 TS", ""},
      {"501 " + F(kWater2) + " 1 KS 1", "Kein Reichsgebiet!" + harbour},
      {"501 " + std::to_string(test::FixtureFieldNumber(kCorner)) + " 1 KS",
       "Kein Reichsgebiet!" + harbour},
      {"402 " + F(kRiverCity) + " 1 TS", ""},
      {"650 " + F(kFort) + " 1 Z", ""},
      {"650 " + F(kFort) + " 1 Z", ""},
      {"Heer 650 " + F(kFort) + " 1 Z", ""},  // no order
      {"202 20000 10 K", "Kein Reichsgebiet!"},
      // 21,474,836,470 in 64 bits; in 32 bits it would wrap to -10.
      {"201 " + F(kFort) + " 2147483647 K", "Kapazität überschritten!"},
  };
}

void WriteOrders(const GameDir& dir) {
  // Two heading lines stand before the first order.
  std::vector<std::string> lines = {"Rüstung Reich A"_cp, "Spielzug 5"};
  for (const Case& c : Orders()) lines.push_back(Utf8ToCp437(c.line));
  WriteTextFile(dir, "ruest.A", lines);
}

// A script that takes a snapshot at every key wait and answers it.
std::string Script() {
  // One snapshot and one key for each order with a message; orders that pass are expected not to
  // wait.
  std::string script;
  for (const Case& c : Orders())
    if (!c.message.empty()) script += "screen\nkey x\n";
  return script;
}

// The message above the key prompt of every snapshot.
std::vector<std::string> Messages(const HeadlessBackend& backend) {
  std::vector<std::string> out;
  for (const TextScreen& s : backend.snapshots()) {
    // Starts at row 2 because the message stands one row above the prompt. Trailing blanks are
    // cut, and a blank row gives an empty string, since npos + 1 is 0.
    for (int r = 2; r <= kScreenRows; ++r) {
      std::string row, above;
      for (int c = 1; c <= kScreenCols; ++c) {
        AppendUtf8(row, Cp437ToUnicode(s.at(r, c).ch));
        AppendUtf8(above, Cp437ToUnicode(s.at(r - 1, c).ch));
      }
      if (row.rfind("--- Taste drücken! ---", 0) == 0) {
        out.push_back(above.substr(0, above.find_last_not_of(' ') + 1));
        break;
      }
    }
  }
  return out;
}

std::vector<std::string> ExpectedMessages() {
  std::vector<std::string> out;
  for (const Case& c : Orders())
    if (!c.message.empty()) out.push_back(c.message);
  return out;
}

class ArmamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteGame(rig.dir());
    WriteOrders(rig.dir());
    // Only realm A is run, and turn 5 makes index 4 of armamentByMonth the slot that is booked.
    rig.state().realmRange.Set('A', 'A');
    rig.state().turnNumber = 5;
  }
  std::string Bytes(const std::string& name) { return test::FileBytes(rig.dir(), name); }
  HeadlessRig rig{Script()};
};

TEST_F(ArmamentTest, CheckRunShowsEveryMessageAndChangesNoFile) {
  const std::string armies = Bytes("heere.A"), buildings = Bytes("bau.A"), land = Bytes("land.dat");
  // With false the orders are only checked, but the messages must be the same list as in the
  // automatic run.
  ASSERT_TRUE(rig.Run([&] { Armament(rig.session(), false); }));
  EXPECT_EQ(Messages(rig.backend()), ExpectedMessages());
  EXPECT_EQ(Bytes("heere.A"), armies);
  EXPECT_EQ(Bytes("bau.A"), buildings);
  EXPECT_EQ(Bytes("land.dat"), land);
}

TEST_F(ArmamentTest, AutomaticRunRaisesAndReinforcesAndBooksExactly) {
  ASSERT_TRUE(rig.Run([&] { Armament(rig.session(), true); }));
  EXPECT_EQ(Messages(rig.backend()), ExpectedMessages());

  ArmyFile armies(rig.dir(), *RealmLetter::From('A'), FileAccess::kReadOnly);
  // Records 2 and 3 are the armies from WriteGame; 4 to 7 are 203, 401, 402 and 650, in the
  // sequence of their orders.
  ASSERT_EQ(armies.lastRecord(), 7);
  // 201 reinforced by the riders of the mismatched order; its movement
  // points are spent.
  EXPECT_EQ(*armies.Read(2), test::Army(201, kFort, 200, "K  ", 1, 0));
  EXPECT_EQ(*armies.Read(3), test::Army(305, kPlain, 40, "R  ", 1));
  EXPECT_EQ(*armies.Read(4), test::Army(203, kBurg, 50, "K  ", 0));
  EXPECT_EQ(*armies.Read(5), test::Army(401, kWater1, 2, "TS ", 0));
  EXPECT_EQ(*armies.Read(6), test::Army(402, kRiverCity, 1, "TS ", 0));
  // The first order raises the wizard, the second reinforces it.
  EXPECT_EQ(*armies.Read(7), test::Army(650, kFort, 2, "Z1 ", 0));

  BuildingFile buildings(rig.dir(), *RealmLetter::From('A'), FileAccess::kReadOnly);
  // Month 5: 1000 for 201, 1000 for the ship on the water, 2 x 25000.
  EXPECT_EQ(buildings.Read(2)->armamentByMonth[4], 52000.0f);
  EXPECT_EQ(buildings.Read(3)->armamentByMonth, (std::array<float, 12>{}));
  // Only the 500 of order 203 is new; the 505 of the refused order 102 must show in no month.
  EXPECT_EQ(buildings.Read(4)->armamentByMonth,
            (std::array<float, 12>{10000, 0, 0, 0, 500, 0, 9500, 0, 0, 0, 0, 0}));
  EXPECT_EQ(buildings.Read(5)->armamentByMonth[4], 500.0f);

  EXPECT_EQ(test::ReadField(rig.dir(), kWater1).armies, "A" + std::string(19, ' '));
  EXPECT_EQ(test::ReadField(rig.dir(), kRiverCity).armies, "A" + std::string(19, ' '));
  EXPECT_EQ(test::ReadField(rig.dir(), kFort).armies, "A" + std::string(19, ' '));
}

TEST(Armament, TurnZeroBooksIntoSlotTwelveAndARealmWithoutOrdersIsSkipped) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  WriteTextFile(rig.dir(), "ruest.A", {"Kopf", "Kopf", "202 " + F(kFort) + " 10 K"});
  rig.state().realmRange.Set('A', 'C');
  rig.state().turnNumber = 0;
  ASSERT_TRUE(rig.Run([&] { Armament(rig.session(), true); }));
  BuildingFile buildings(rig.dir(), *RealmLetter::From('A'), FileAccess::kReadOnly);
  // The slot is the turn less one, and turn 0 wraps to the last, index 11. The 10 K cost 10 each,
  // which makes 100.
  EXPECT_EQ(buildings.Read(2)->armamentByMonth[11], 100.0f);
  EXPECT_FALSE(rig.dir().Exists("heere.B"));
  // The run goes on past realms without an order file: C's heading still fills the 80 columns of
  // row 14.
  EXPECT_EQ(rig.Row(14), "Reich C" + std::string(73, ' '));
}

}  // namespace
}  // namespace vardun
