// Battles on a hand-made map: the decision to fight, the fight with its
// survivors, captures and log lines, the orders and army files afterwards,
// and the conquest after the battle.
#include "movement/battles.h"

#include <gtest/gtest.h>

#include "gamefiles/battle_file.h"
#include "gamefiles/conquest_file.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::AddArmies;
using test::Army;
using test::ChangeField;
using test::FileBytes;
using test::FixtureFieldNumber;
using test::HeadlessRig;
using test::ReadField;
using test::WriteFixtureMap;

constexpr int kField = 5050;
const RealmLetter kA = *RealmLetter::From('A');
const RealmLetter kB = *RealmLetter::From('B');

std::string F4(int r) {
  return FieldNo4(FixtureFieldNumber(r));
}

TEST(BattleFile, StrengthAndFactorText) {
  EXPECT_EQ(BattleStrength(1000, 1.0f), 1000);
  EXPECT_EQ(BattleStrength(500, 1.2f), 600);
  EXPECT_EQ(BattleStrength(3, 0.5f), 2);  // 1.5 + .5, whole part
  EXPECT_EQ(BattleStrength(2000000000, 100.0f), INT32_MAX);
  const struct {
    float f;
    const char* text;
  } cases[] = {{1.2f, " 1.2"},           {0.5f, " .5"}, {1.0f, " 1"},    {-2.5f, "-2.5"},
               {1234567.0f, " 1234567"}, {0.0f, " 0"},  {2.75f, " 2.75"}};
  for (const auto& c : cases) EXPECT_EQ(SingleText(c.f), c.text) << c.f;
}

class BattleGame : public ::testing::Test {
 protected:
  // Realm A's army 201 (count a, attacking B) and realm B's army 201 (count
  // b) on one field owned by C, which has a building order there.
  void Prepare(int a, int b, const std::string& kindA = "K", const std::string& kindB = "K") {
    WriteFixtureMap(rig_.dir(), [](int r, MapRecord& m) {
      if (r == kField) {
        m.owner = 'C';
        m.armies = "AB";
      }
    });
    AddArmies(rig_.dir(), 'A', {Army(101, 4000, 50, "A"), Army(201, kField, a, kindA)});
    AddArmies(rig_.dir(), 'B', {Army(201, kField, b, kindB), Army(301, 4000, 10, "R")});
    Write("zug.A", "Reich A\r\nSpielzug 3\r\n101 " + F4(4000) + " 0 50 A 1 - - -\r\n201 " +
                       F4(kField) + " 2233 " + std::to_string(a) + " " + kindA + " 1 A - B\r\n");
    Write("zug.B", "Reich B\r\nSpielzug 3\r\n201 " + F4(kField) + " 0 " + std::to_string(b) + " " +
                       kindB + " 1 - - -\r\n");
    Write("bau.dat",
          "Bauauftraege\r\nC\r\nW " + F4(kField) + " 1 B Eck\r\nW " + F4(4000) + " 1 B Weit\r\n");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(rig_.dir().root() / name, std::ios::binary) << text;
  }
  void Check(const std::string& script, int week = 1) {
    HeadlessRig rig(script, rig_.dir().root());
    ASSERT_TRUE(rig.Run([&] {
      OpenMap map(rig.dir());
      Meeting m;
      m.firstRealm = kA;
      m.firstArmy = 201;
      m.secondRealm = kB;
      m.secondArmy = 201;
      m.fieldRecord = kField;
      OrderLookups orders(rig.dir());
      BattleCheck(rig.session(), map, week, m, orders);
    }));
  }
  bool Resolve(const std::string& script, int week = 1) {
    HeadlessRig rig(script, rig_.dir().root());
    return rig.Run([&] {
      OpenMap map(rig.dir());
      ResolveBattles(rig.session(), map, week);
    });
  }
  std::optional<ArmyRecord> ArmyOf(RealmLetter realm, int number) {
    ArmyFile f(rig_.dir(), realm);
    const int i = f.FindFirst(number);
    return i ? f.Read(i) : std::nullopt;
  }

  HeadlessRig rig_{""};
};

TEST_F(BattleGame, TheWorkedExampleGives460Survivors) {
  Prepare(1000, 500);
  Check("");  // equal kind words: recorded without a question
  const std::string field = F4(kField);
  EXPECT_EQ(FileBytes(rig_.dir(), "kampf.dat"), "A" + field + "\r\n201 " + field +
                                                    " 2233 1000 K 1 A - B\r\nB" + field +
                                                    "\r\n201 " + field + " 0 500 K 1 - - -\r\n");
  const std::string zugB = FileBytes(rig_.dir(), "zug.B");
  // Factors 1 and 1.2; a "K" with 460 men may not conquer: no question.
  ASSERT_TRUE(Resolve("type 1\nkey Enter\ntype 1.2\nkey Enter\n"));
  EXPECT_EQ(FileBytes(rig_.dir(), "kampf.log"),
            " 1. A " + field + ": 201    1000 K         1 ->    1000     460\r\n" + " 1. B " +
                field + ": 201     500 K       1.2 ->     600       0\r\n\r\n");
  auto winner = ArmyOf(kA, 201);
  ASSERT_TRUE(winner);
  EXPECT_EQ(winner->count, 460);
  EXPECT_EQ(winner->movePoints, 0);
  EXPECT_FALSE(ArmyOf(kB, 201));
  EXPECT_TRUE(ArmyOf(kB, 301));
  EXPECT_EQ(ArmyFile(rig_.dir(), kB).lastRecord(), 2);
  // The winner's route is gone, the loser's line too; zug.alt holds the last
  // version rewritten (B's).
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.A"), "Reich A\r\nSpielzug 3\r\n101 " + F4(4000) +
                                                " 0 50 A 1 - - -\r\n201  " + field +
                                                "  0  1000  K  1  A  -  \r\n");
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.B"), "Reich B\r\nSpielzug 3\r\n");
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.alt"), zugB);
  // The building order on the field is dropped and its owner C told.
  EXPECT_EQ(FileBytes(rig_.dir(), "bau.dat"),
            "Bauauftraege\r\nC\r\nW " + F4(4000) + " 1 B Weit\r\n");
  EXPECT_EQ(FileBytes(rig_.dir(), "bericht.C"),
            "Wegen Kaempfe auf " + field + " konnte Deine Baustelle nicht fortgesetzt werden.\r\n");
  // The loser's letter leaves the field; the field keeps its owner.
  EXPECT_EQ(TrimBlank(ReadField(rig_.dir(), kField).armies), "A");
  ConquestFile erob(rig_.dir());
  ASSERT_EQ(erob.count(), 2);
  EXPECT_EQ(erob.Read(2)->conqueror, 'C');
}

// The second realm wins: the order files are still rewritten in the order of
// the sides, so zug.alt holds the winner's file (B's) as it was before.
TEST_F(BattleGame, TheSecondSidesOrdersAreRewrittenLast) {
  Prepare(500, 1000);
  Check("");
  const std::string zugB = FileBytes(rig_.dir(), "zug.B");
  ASSERT_TRUE(Resolve("type 1\nkey Enter\ntype 1\nkey Enter\n"));
  EXPECT_EQ(ArmyOf(kB, 201)->count, 550);
  EXPECT_FALSE(ArmyOf(kA, 201));
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.A"),
            "Reich A\r\nSpielzug 3\r\n101 " + F4(4000) + " 0 50 A 1 - - -\r\n");
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.B"),
            "Reich B\r\nSpielzug 3\r\n201  " + F4(kField) + "  0  1000  K  1  -  -  \r\n");
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.alt"), zugB);
}

TEST_F(BattleGame, ACaptureKeepsTheWinnersMenAndRouteAndTheWinnerConquers) {
  Prepare(1000, 100);
  Check("");
  ASSERT_TRUE(Resolve("type 1\nkey Enter\ntype 1\nkey Enter\nkey j\ntype J\nkey Enter\n"));
  EXPECT_EQ(ArmyOf(kA, 201)->count, 1000);
  EXPECT_NE(FileBytes(rig_.dir(), "zug.A").find("2233"), std::string::npos);
  EXPECT_EQ(FileBytes(rig_.dir(), "zug.B"), "Reich B\r\nSpielzug 3\r\n");
  ConquestFile erob(rig_.dir());
  ASSERT_EQ(erob.count(), 2);
  EXPECT_EQ(erob.Read(2)->conqueror, 'A');
  EXPECT_EQ(erob.Read(2)->formerOwner, 'C');
  EXPECT_EQ(erob.Read(2)->fieldNumber().value(), FixtureFieldNumber(kField));
}

TEST_F(BattleGame, FactorZeroMeansNoFightButTheConquestQuestion) {
  Prepare(1000, 500);
  Check("");
  const std::string armiesA = FileBytes(rig_.dir(), "heere.A");
  // Factor 0 for A: no second factor; "J" and then realm B takes the field.
  ASSERT_TRUE(Resolve("key Enter\ntype J\nkey Enter\ntype b\nkey Enter\n"));
  EXPECT_EQ(FileBytes(rig_.dir(), "heere.A"), armiesA);
  EXPECT_FALSE(rig_.dir().Exists("zug.alt"));
  EXPECT_EQ(FileBytes(rig_.dir(), "kampf.log"), "");
  ConquestFile erob(rig_.dir());
  EXPECT_EQ(erob.Read(2)->conqueror, 'B');
}

TEST_F(BattleGame, ABattleAgainstAFallenArmyChangesNothing) {
  Prepare(1000, 500);
  Check("");
  // The same battle twice: the second finds B's army fallen.
  Write("kampf.dat", FileBytes(rig_.dir(), "kampf.dat") + FileBytes(rig_.dir(), "kampf.dat"));
  ASSERT_TRUE(
      Resolve("type 1\nkey Enter\ntype 1.2\nkey Enter\ntype 1\nkey Enter\ntype 1\nkey Enter\n"));
  const std::string log = FileBytes(rig_.dir(), "kampf.log");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_EQ(ArmyOf(kA, 201)->count, 460);
  EXPECT_EQ(ConquestFile(rig_.dir()).count(), 2);  // one conquest record, the first battle's
}

TEST_F(BattleGame, WhoFightsIsDecidedByOrdersKindsAndLetters) {
  // Different kind words ask; "n" records nothing, "j" records the battle.
  Prepare(1000, 500, "K", "R");
  Check("key n\n");
  EXPECT_FALSE(rig_.dir().Exists("kampf.dat"));
  Check("key x\nkey J\n");
  EXPECT_TRUE(rig_.dir().Exists("kampf.dat"));
  std::filesystem::remove(rig_.dir().root() / "kampf.dat");
  // Week 0, and a pair where nobody attacks, start nothing.
  Check("", 0);
  Write("zug.A", "Reich A\r\nSpielzug 3\r\n201 " + F4(kField) + " 2233 1000 K 1 E - B\r\n");
  Check("key j\n");
  EXPECT_FALSE(rig_.dir().Exists("kampf.dat"));
  // From the later letter's side nothing happens either.
  Write("zug.A", "Reich A\r\nSpielzug 3\r\n201 " + F4(kField) + " 2233 1000 K 1 A - *\r\n");
  HeadlessRig rig("key j\n", rig_.dir().root());
  ASSERT_TRUE(rig.Run([&] {
    OpenMap map(rig.dir());
    Meeting m;
    m.firstRealm = kB;
    m.firstArmy = 201;
    m.secondRealm = kA;
    m.secondArmy = 201;
    m.fieldRecord = kField;
    OrderLookups orders(rig.dir());
    BattleCheck(rig.session(), map, 1, m, orders);
  }));
  EXPECT_FALSE(rig_.dir().Exists("kampf.dat"));
}

TEST_F(BattleGame, ACrossingAsksForTheFieldUntilItIsOneOfTheTwo) {
  Prepare(1000, 500);
  ChangeField(rig_.dir(), kField, [](MapRecord& m) { m.armies = "A"; });
  const std::string a = F4(kField), b = F4(kField + 1);
  HeadlessRig rig(
      "type 1234\nkey Enter\n"
      "type " +
          b + "\nkey Enter\n",
      rig_.dir().root());
  ASSERT_TRUE(rig.Run([&] {
    OpenMap map(rig.dir());
    Meeting m;
    m.kind = MeetingKind::kCrossing;
    m.firstRealm = kA;
    m.firstArmy = 201;
    m.secondRealm = kB;
    m.secondArmy = 201;
    m.crossingFirst = "A 201 |" + a + "  1000K  1|" + b + "  1000K  1";
    m.crossingSecond = "B 201 |" + b + "   500K  1|" + a + "   500K  1";
    OrderLookups orders(rig.dir());
    BattleCheck(rig.session(), map, 2, m, orders);
  }));
  EXPECT_EQ(FileBytes(rig_.dir(), "kampf.dat").substr(0, 5), "A" + b);
  EXPECT_EQ(ArmyOf(kA, 201)->mapRecord.value(), kField + 1);
  EXPECT_EQ(ArmyOf(kB, 201)->mapRecord.value(), kField + 1);
}

}  // namespace
}  // namespace vardun
