#include "rules/step_price.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "movement/move_realm.h"
#include "rules/game_tables.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

// A row of fields from record 5010 eastwards (even row 50: the east
// neighbour is r + 1); the step priced is always 5010 -> 5011 (direction 2)
// unless a case says otherwise.
constexpr int kFrom = 5010, kTo = 5011;

struct Case {
  const char* name;
  int army;
  int16_t from, to;  // terrain codes
  int leave, enter;
  const char* reason = "";
  const char* kind = "K";
  double count = 100;
  char action = ' ';
  bool aboard = false;
  bool road = false;
};

class StepPriceTest : public ::testing::Test {
 protected:
  StepPrice Price(const Case& c, int direction = 2) {
    test::WriteFixtureMap(t_.dir(), [&](int r, MapRecord& m) {
      if (r == kFrom) m.terrain = c.from;
      if (r == kTo) {
        m.terrain = c.to;
        if (c.road) m.roads = kEdgeWest;  // the west edge of 5011: the step's edge
      }
    });
    const LandFile land(t_.dir());
    const TerritoryList own(t_.dir(), *RealmLetter::From('A'));
    Marcher m;
    m.number = c.army;
    m.realm = *RealmLetter::From('A');
    m.kindWord = c.kind;
    m.countWord = c.count;
    m.action = c.action;
    m.aboard = c.aboard;
    return PriceStep(land, own, tables_.terrain, m, MapRecordNo(kFrom), direction, rng_);
  }
  TempGameDir t_;
  const GameTables& tables_ = BuiltInTables();
  Random rng_;
};

TEST_F(StepPriceTest, TheCostsOfSteps) {
  const Case cases[] = {
      {"warrior lowland to lowland", 201, kTerrainLowland, kTerrainLowland, 12, 12},
      {"along a road", 201, kTerrainLowland, kTerrainLowland, 8, 8, "", "K", 100, ' ', false, true},
      {"one level up", 201, kTerrainLowland, kTerrainHighland, 12, 36},
      {"down again", 201, kTerrainHighland, kTerrainLowland, 12, 12},
      {"two levels up", 201, kTerrainLowland, kTerrainHills, 12, 999, "2 Hoehenstufen"},
      {"riders into mountains", 301, kTerrainHills, kTerrainMountains, 12, 1380,
       "Reiter ins Gebirge", "R"},
      {"riders from lowland into mountains", 301, kTerrainLowland, kTerrainMountains, 9, 999,
       "Reiter ins Gebirge", "R"},
      {"land army into water", 201, kTerrainLowland, kTerrainWater, 12, 480, "Wasser"},
      {"carrier embarks", 201, kTerrainLowland, kTerrainWater, 12, 9, "", "K", 100, ' ', true},
      {"carrier lands", 201, kTerrainWater, kTerrainLowland, 9, 36, "", "K", 100, ' ', true},
      {"carrier from highland", 201, kTerrainHighland, kTerrainWater, 12, 999, "2 Hoehenstufen",
       "K", 100, ' ', true},
      {"land army leaves water without carrier", 201, kTerrainWater, kTerrainLowland, 0, 36},
      {"transport ship", 401, kTerrainWater, kTerrainWater, 9, 9, "", "TS"},
      {"warship", 501, kTerrainWater, kTerrainWater, 6, 6, "", "KS"},
      {"ship onto land", 501, kTerrainWater, kTerrainLowland, 6, 1470, "Land", "KS"},
      {"monster anywhere", 901, kTerrainMountains, kTerrainSwamp, 6, 6, "", "Mo"},
      {"army 900 is class 9", 900, kTerrainLowland, kTerrainDesert, 12, 18},
      {"conquering warriors", 201, kTerrainLowland, kTerrainLowland, 18, 18, "", "K", 1000, 'A'},
      {"occupying warriors", 201, kTerrainLowland, kTerrainLowland, 18, 18, "", "K", 1000, 'E'},
      {"too few warriors to conquer", 201, kTerrainLowland, kTerrainLowland, 12, 12, "", "K", 999,
       'A'},
      {"conquering riders", 301, kTerrainLowland, kTerrainLowland, 12, 12, "", "R", 500, 'A'},
      {"riders who only walk", 301, kTerrainLowland, kTerrainLowland, 9, 9, "", "R", 499, 'A'},
      {"no conquest by another kind word", 201, kTerrainLowland, kTerrainLowland, 12, 12, "", "Z",
       5000, 'A'},
      {"the kind word decides, not the class", 201, kTerrainLowland, kTerrainLowland, 18, 18, "",
       "R", 500, 'A'},
      {"no conquest of water", 201, kTerrainLowland, kTerrainWater, 18, 480, "Wasser", "K", 1000,
       'A'},
      {"volcano", 201, kTerrainLowland, kTerrainVolcano, 12, 999, "Vulkan"},
  };
  for (const Case& c : cases) {
    const StepPrice p = Price(c);
    EXPECT_EQ(p.leave, c.leave) << c.name;
    EXPECT_EQ(p.enter, c.enter) << c.name;
    EXPECT_EQ(p.reason, c.reason) << c.name;
    EXPECT_EQ(p.destination, kTo) << c.name;
    EXPECT_FALSE(p.noField) << c.name;
  }
}

TEST_F(StepPriceTest, ConquestFlagOfTheDestination) {
  Case c{"", 201, kTerrainLowland, kTerrainLowland, 0, 0, "", "K", 1000, 'A'};
  EXPECT_TRUE(Price(c).conquestStep);
  c.action = '-';
  EXPECT_FALSE(Price(c).conquestStep);
}

TEST_F(StepPriceTest, RiversBridgesAndTheLossFlags) {
  // A river on the west edge of 5011 (the edge of a step east), bridged or not.
  auto price = [&](int16_t rivers, int16_t bridges, int16_t roads) {
    test::WriteFixtureMap(t_.dir(), [&](int r, MapRecord& m) {
      if (r == kFrom) m.terrain = kTerrainSwamp;
      if (r == kTo) {
        m.terrain = kTerrainSwamp;
        m.rivers = rivers;
        m.bridges = bridges;
        m.roads = roads;
      }
    });
    const LandFile land(t_.dir());
    const TerritoryList own(t_.dir(), *RealmLetter::From('A'));
    Marcher m;
    m.number = 201;
    m.realm = *RealmLetter::From('A');
    m.kindWord = "K";
    return PriceStep(land, own, tables_.terrain, m, MapRecordNo(kFrom), 2, rng_);
  };
  StepPrice p = price(kEdgeWest, 0, 0);
  EXPECT_TRUE(p.river);
  EXPECT_TRUE(p.originSwamp);
  EXPECT_TRUE(p.destinationSwamp);
  p = price(kEdgeWest, kEdgeWest, 0);
  EXPECT_FALSE(p.river);
  // A road spares both swamp losses; a river on another edge is not crossed.
  p = price(kEdgeSouthWest, 0, kEdgeWest);
  EXPECT_FALSE(p.river);
  EXPECT_FALSE(p.originSwamp);
  EXPECT_FALSE(p.destinationSwamp);
  EXPECT_EQ(p.cost(), 24);  // 18 + 18 on the road's two thirds
}

TEST_F(StepPriceTest, AStepOffTheMapIsNoStep) {
  test::WriteFixtureMap(t_.dir());
  const LandFile land(t_.dir());
  const TerritoryList own(t_.dir(), *RealmLetter::From('A'));
  Marcher m;
  m.number = 201;
  m.realm = *RealmLetter::From('A');
  m.kindWord = "K";
  // Record 1 to the west (0) and record 50 to the north-east (-50).
  EXPECT_TRUE(PriceStep(land, own, tables_.terrain, m, MapRecordNo(1), 5, rng_).noField);
  EXPECT_TRUE(PriceStep(land, own, tables_.terrain, m, MapRecordNo(50), 1, rng_).noField);
  EXPECT_TRUE(PriceStep(land, own, tables_.terrain, m, MapRecordNo(9999), 3, rng_).noField);
  // 8 acts as 2.
  const StepPrice p = PriceStep(land, own, tables_.terrain, m, MapRecordNo(kFrom), 8, rng_);
  EXPECT_EQ(p.destination, kTo);
  EXPECT_EQ(p.direction, 2);
}

TEST_F(StepPriceTest, SeaMonstersTurnUntilTheyPointToWaterAndGiveUpWhenBoxedIn) {
  // 5080 (even row): north-east 4980 and south-east 5180 are water, east is land.
  test::WriteFixtureMap(t_.dir(), [](int r, MapRecord& m) {
    if (r == 5080 || r == 4980 || r == 5180 || r == 6000) m.terrain = kTerrainWater;
  });
  const LandFile land(t_.dir());
  const TerritoryList own(t_.dir(), *RealmLetter::From('Q'));
  Marcher m;
  m.number = 901;
  m.realm = RealmLetter::Monsters();
  m.kindWord = "RK";
  for (int i = 0; i < 20; ++i) {
    const StepPrice p = PriceStep(land, own, tables_.terrain, m, MapRecordNo(5080), 2, rng_);
    EXPECT_TRUE(p.destination == 4980 || p.destination == 5180) << p.destination;
    EXPECT_TRUE(p.direction == 1 || p.direction == 3);
    EXPECT_EQ(p.cost(), 12);
  }
  // Water at 6000 with land all around: no way to turn to.
  const StepPrice boxed = PriceStep(land, own, tables_.terrain, m, MapRecordNo(6000), 2, rng_);
  EXPECT_TRUE(boxed.boxedIn);
  // A dragon keeps to the land.
  m.kindWord = "Dr";
  const StepPrice dragon = PriceStep(land, own, tables_.terrain, m, MapRecordNo(4979), 2, rng_);
  EXPECT_NE(dragon.destination, 4980);
  EXPECT_EQ(dragon.cost(), 12);
}

// The border ring of a generated map is water without field numbers, the
// sea outside play: a ship's step into it is no step, and every monster
// turns away from it as a sea monster turns away from land.
TEST_F(StepPriceTest, NoStepEntersTheSeaOutsidePlay) {
  // Water from 5080 to 5083 (even row 50) and above and below 5081; 5082 and
  // the fields around 5090 have no field number.
  test::WriteFixtureMap(t_.dir(), [](int r, MapRecord& m) {
    if ((r >= 5080 && r <= 5083) || r == 4981 || r == 5181 || (r >= 5089 && r <= 5091) ||
        r == 4990 || r == 4989 || r == 5190 || r == 5189)
      m.terrain = kTerrainWater;
    if (r == 5082 || r == 5091 || r == 4990 || r == 4989 || r == 5190 || r == 5189 || r == 5089)
      m.fieldNumber = FieldNumber(0);
  });
  const LandFile land(t_.dir());
  const TerritoryList own(t_.dir(), *RealmLetter::From('A'));
  Marcher ship;
  ship.number = 401;
  ship.realm = *RealmLetter::From('A');
  ship.kindWord = "TS";
  const StepPrice blocked = PriceStep(land, own, tables_.terrain, ship, MapRecordNo(5081), 2, rng_);
  EXPECT_TRUE(blocked.noField);
  EXPECT_TRUE(IsImpossibleStep(blocked));
  EXPECT_FALSE(
      PriceStep(land, own, tables_.terrain, ship, MapRecordNo(5081), 5, rng_).noField);  // to 5080

  const TerritoryList monsters(t_.dir(), RealmLetter::Monsters());
  Marcher m;
  m.number = 901;
  m.realm = RealmLetter::Monsters();
  for (const char* kind : {"RK", "Dr", "X"})
    for (int i = 0; i < 20; ++i) {
      m.kindWord = kind;
      const StepPrice p = PriceStep(land, monsters, tables_.terrain, m, MapRecordNo(5081), 2, rng_);
      EXPECT_FALSE(p.noField) << kind;
      // The dragon's land lies two turns away: it may give up for the week.
      if (p.boxedIn && std::string(kind) == "Dr") continue;
      EXPECT_FALSE(p.boxedIn) << kind;
      EXPECT_NE(p.destination, 5082) << kind;
      EXPECT_EQ(p.cost(), 12) << kind;
    }
  // 5090 has only the sea outside play and land around it: a sea monster
  // there finds no way and waits.
  m.kindWord = "RK";
  EXPECT_TRUE(PriceStep(land, monsters, tables_.terrain, m, MapRecordNo(5090), 2, rng_).boxedIn);
}

TEST(WeeklyAllowance, BonusSharesRoundedHalfToEven) {
  struct Case {
    int saved, bonus, want;
  } cases[] = {{0, 0, 18},  {0, 100, 18}, {0, 50, 9}, {0, 75, 14}, {1, 75, 14},
               {18, 0, 36}, {12, 0, 30},  {0, 25, 4}, {0, 150, 27}};
  for (const Case& c : cases)
    EXPECT_EQ(WeeklyAllowance(c.saved, c.bonus), c.want) << c.saved << "/" << c.bonus;
}

}  // namespace
}  // namespace vardun
