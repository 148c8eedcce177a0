#include "movement/move_realm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "map/map_fixture.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Army;
using test::HeadlessRig;

const RealmLetter kA = *RealmLetter::From('A');

std::string Keys() {
  std::string script;
  for (int i = 0; i < 40; ++i) script += "key x\n";
  return script;
}

int Field(int r) {
  return test::FixtureFieldNumber(r);
}

// One realm's week on a strip of hand-set fields (field number = 10001 - r;
// the east neighbour of an even-row record r is r + 1).
class MoveRealmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const GameDir& dir = rig_.dir();
    test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
      switch (r) {
        case 5021:
          m.roads = kEdgeWest;  // the road from 5020
          break;
        case 5031:
          m.terrain = kTerrainHighland;
          break;
        case 5051:
        case 5060:
        case 5061:
        case 5062:
        case 5070:
        case 5071:
        case 5072:
        case 5080:
        case 4980:
        case 5180:
        case 5120:
          m.terrain = kTerrainWater;
          break;
        case 5091:
          m.terrain = kTerrainVolcano;
          break;
        case 5101:
          m.terrain = kTerrainHills;
          break;
        case 5111:
          m.terrain = kTerrainMountains;
          break;
        default:
          break;
      }
    });
    auto bonus = [](ArmyRecord a, int b) {
      a.bonus = static_cast<int16_t>(b);
      return a;
    };
    test::AddArmies(
        dir, 'A',
        {Army(201, 5010, 100, "K"), Army(202, 5020, 100, "K"), Army(203, 5030, 100, "K"),
         bonus(Army(204, 5040, 100, "K"), 75), bonus(Army(205, 5044, 100, "K"), 50),
         Army(206, 5050, 100, "K"), Army(401, 5051, 5, "TS"), Army(402, 5060, 5, "TS"),
         Army(501, 5070, 5, "KS"), Army(901, 5080, 500, "RK"), Army(902, 5090, 50, "Dr"),
         Army(207, 5100, 100, "K"), Army(301, 5110, 100, "R"), Army(502, 5120, 5, "KS"),
         Army(208, 5130, 100, "K", 1, 5)});
    ArmyFile armies(dir, kA);
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      ArmyRecord a = *armies.Read(i);
      a.stepCounter = 1;
      armies.WriteOrThrow(i, a);
    }
    auto line = [](int n, int r, const char* route, const char* kind,
                   const char* rest = "1 - 0 -") {
      return std::to_string(n) + " " + std::to_string(Field(r)) + " " + route + " 100 " + kind +
             " " + rest;
    };
    WriteTextFile(
        dir, "zug.A",
        {"Reich A", "Zug 1", line(201, 5010, "22", "K"), line(202, 5020, "2", "K"),
         line(203, 5030, "2", "K"), line(204, 5040, "2", "K"), line(205, 5044, "2", "K"),
         line(206, 5050, "22", "K", "1 - 1 -"), line(402, 5060, "22", "TS"),
         line(501, 5070, "22", "KS"), line(901, 5080, "2", "RK"), line(902, 5090, "2", "Dr"),
         line(207, 5100, "2", "K"), line(301, 5110, "2", "R"), line(502, 5120, "2", "KS"),
         line(208, 5130, "0", "K"), "299 0001 2 100 K 1 - 0 -", "", "\x01 no order"});
  }

  void Week(int w) {
    ASSERT_TRUE(rig_.Run([&] {
      run().week = w;
      ConquestFile conquests(rig_.dir());
      conquests.ResetCount();
      MoveRealm(run(), kA, conquests);
      conquests.StoreCount();
    }));
  }

  struct Where {
    int mapRecord, movePoints, stepCounter;
    friend bool operator==(const Where&, const Where&) = default;
  };
  std::map<int, Where> Armies() {
    std::map<int, Where> out;
    ArmyFile armies(rig_.dir(), kA);
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      const ArmyRecord a = *armies.Read(i);
      out[a.number] = {a.mapRecord.value(), a.movePoints, a.stepCounter};
    }
    return out;
  }
  std::vector<std::string> Report() {
    return ReadTextLines(rig_.dir(), "bericht.A").value_or(std::vector<std::string>{});
  }

  // Keys for the warnings of the sea monster standing on water.
  HeadlessRig rig_{Keys()};
  // Opened after SetUp has written the map.
  std::unique_ptr<OpenMap> map_;
  std::unique_ptr<MoveRun> runPtr_;
  MoveRun& run() {
    if (!runPtr_) {
      map_ = std::make_unique<OpenMap>(rig_.dir());
      runPtr_ = std::make_unique<MoveRun>(rig_.session(), *map_);
    }
    return *runPtr_;
  }
};

TEST_F(MoveRealmTest, PointsStepsAndPositionsWeekByWeek) {
  // army: {week 1}, {week 2}, {week 3}, {week 4} as {map record, points, step counter}.
  struct Expect {
    int army;
    Where weeks[4];
  };
  const Expect table[] = {
      // 12 + 12 = 24: no move in week 1, 36 in week 2 keeps 12, then 30 - 24.
      {201, {{5010, 18, 1}, {5011, 12, 2}, {5012, 0, 4}, {5012, 0, 5}}},
      // A road: 8 + 8 = 16; the route's end (no digit) ends the week at once.
      {202, {{5021, 0, 3}, {5021, 0, 4}, {5021, 0, 5}, {5021, 0, 6}}},
      // One level up: 12 + 36 = 48.
      {203, {{5030, 18, 1}, {5030, 36, 1}, {5031, 0, 3}, {5031, 0, 4}}},
      // Bonus 75: 13.5 -> 14; bonus 50: 9.
      {204, {{5040, 14, 1}, {5041, 0, 3}, {5041, 0, 4}, {5041, 0, 5}}},
      {205, {{5044, 9, 1}, {5044, 18, 1}, {5045, 0, 3}, {5045, 0, 4}}},
      // Aboard a ship: 12 + 9 onto the water, 9 + 12 x 3 = 45 to land again.
      {206, {{5050, 18, 1}, {5051, 15, 2}, {5051, 33, 2}, {5052, 0, 4}}},
      // Transport ship 9 + 9, warship 6 + 6.
      {402, {{5061, 0, 2}, {5062, 0, 4}, {5062, 0, 5}, {5062, 0, 6}}},
      {501, {{5071, 6, 2}, {5072, 0, 4}, {5072, 0, 5}, {5072, 0, 6}}},
      // A dragon walks onto the volcano for 6 + 6.
      {902, {{5091, 0, 3}, {5091, 0, 4}, {5091, 0, 5}, {5091, 0, 6}}},
      // Impossible steps empty the points and block the army.
      {207, {{5100, 0, 1}, {5100, 0, 1}, {5100, 0, 1}, {5100, 0, 1}}},
      {301, {{5110, 0, 1}, {5110, 0, 1}, {5110, 0, 1}, {5110, 0, 1}}},
      {502, {{5120, 0, 1}, {5120, 0, 1}, {5120, 0, 1}, {5120, 0, 1}}},
      // Route 0 keeps no points.
      {208, {{5130, 0, 2}, {5130, 0, 3}, {5130, 0, 4}, {5130, 0, 5}}},
      // The ship without an order line stays.
      {401, {{5051, 0, 1}, {5051, 0, 1}, {5051, 0, 1}, {5051, 0, 1}}},
  };
  for (int w = 1; w <= 4; ++w) {
    Week(w);
    const auto got = Armies();
    for (const Expect& e : table) {
      const Where& g = got.at(e.army);
      const Where& want = e.weeks[w - 1];
      EXPECT_EQ(g.mapRecord, want.mapRecord) << e.army << " week " << w;
      EXPECT_EQ(g.movePoints, want.movePoints) << e.army << " week " << w;
      EXPECT_EQ(g.stepCounter, want.stepCounter) << e.army << " week " << w;
    }
    // The sea monster turned to one of the two water fields.
    const Where m = got.at(901);
    EXPECT_TRUE(m.mapRecord == 4980 || m.mapRecord == 5180) << m.mapRecord;
  }
}

TEST_F(MoveRealmTest, ImpossibleStepsAreReportedEveryWeek) {
  Week(1);
  const std::vector<std::string> week1 = {
      "Falsche Bewegung: Heer 207 will von 4901 nach 4900 (2 Hoehenstufen!!!)",
      "Falsche Bewegung: Heer 301 will von 4891 nach 4890 (Reiter ins Gebirge!!!)",
      "Falsche Bewegung: Heer 502 will von 4881 nach 4880 (Land!!!)",
  };
  EXPECT_EQ(Report(), week1);
  Week(2);
  EXPECT_EQ(Report().size(), 6u);
  // The unknown army is named on the screen only, as is the monster on water.
  bool named = false, water = false;
  for (int r = 2; r <= 25; ++r) {
    named |= rig_.Row(r).starts_with("Heer 299  ist nicht gerüstet!");
    water |= rig_.Row(r).starts_with("Heer 901  steht auf Wasser!");
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(water);
}

TEST_F(MoveRealmTest, EveryFieldSeenIsEnteredOnce) {
  for (int w = 1; w <= 4; ++w) Week(w);
  TerritoryList& list = run().territories.Of(kA);
  std::set<int> fields;
  for (const TerritoryRecord& e : list.entries()) {
    EXPECT_TRUE(fields.insert(e.mapRecord.value()).second) << e.mapRecord;
    EXPECT_EQ(e.reportMark, kMarkNew);
    EXPECT_EQ(e.seenOwner, kNoOwnerSeen);
  }
  // Army 201 stands on 5012: it sees its 19 fields; the monster sees nothing.
  for (int r : {5012, 5112, 4912, 5014, 5010}) EXPECT_TRUE(fields.count(r)) << r;
  EXPECT_FALSE(fields.count(4880));
  EXPECT_EQ(TerritoryFile(rig_.dir(), kA).lastRecord(), list.lastRecord());
}

}  // namespace
}  // namespace vardun
