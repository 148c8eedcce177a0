/*
 * Runs the monsters' order step on a small hand-made game and checks the order lines it leaves.
 * WriteGame lays down heere.q with the living monsters and monster.q with their previous lines;
 * MonsterOrders then rewrites monster.q and puts the same new lines into zug.q, and the tests read
 * both files back. The routes are not compared with fixed digits but with the turning rules of
 * TurnDirection, or with the files of a second run.
 */
#include "turn/monster_orders.h"

#include <gtest/gtest.h>

#include "gamefiles/order_file.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rules/monster_route.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Monsters 901 (on field 5001) and 902 (on field 4001) stand in heere.q;
// 903 was killed. The count and kind words of the lines differ from heere.q.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir);
  ArmyFile monsters(dir, kMonsterArmyFile);
  monsters.Append(test::Army(901, 5000, 999, "Dr"));
  monsters.Append(test::Army(902, 6000, 20, "RK"));
  std::ofstream(dir.root() / "monster.q", std::ios::binary)
      << "Monster\r\nReich Q\r\n"
      << "901 1234 123456 500 Dr  -   A  -  *\r\n"
      << "\r\n"
      << "Bemerkung des Spielleiters\r\n"
      << "902 1111 11111- 300 RK  -   A  -  *\r\n"
      << "903 2222 333333 100 Dr  -   A  -  *\r\n";
}

// Every step is one of the five turns of the step before (a route from 0
// stays at 0 while it goes straight on).
void ExpectTurningRules(int start, const std::string& route) {
  // A wrong length ends only this helper; the calling test goes on with its next check.
  ASSERT_EQ(route.size(), 6u);
  int d = start;
  for (char c : route) {
    const int next = c - '0';
    const bool turned = next == d || next == TurnDirection(d, 0) || next == TurnDirection(d, 10) ||
                        next == TurnDirection(d, 80) || next == TurnDirection(d, 99);
    EXPECT_TRUE(turned) << start << " " << route;
    // Each digit is judged from the one before it: with start 6, only the first digit is measured
    // against 6.
    d = next;
  }
}

TEST(MonsterOrders, WritesTheNewOrdersToMonsterQAndZugQ) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  ASSERT_TRUE(rig.Run([&] { MonsterOrders(rig.session()); }));

  auto list = ReadTextLines(rig.dir(), "monster.q");
  auto orders = ReadTextLines(rig.dir(), "zug.q");
  ASSERT_TRUE(list && orders);
  // Seven lines went in; the empty one and the game master's remark are dropped, which leaves two
  // headings and three monsters.
  ASSERT_EQ(list->size(), 5u);
  ASSERT_EQ(orders->size(), 4u);
  EXPECT_EQ((*list)[0], "Monster");
  EXPECT_EQ((*list)[1], "Reich Q");
  EXPECT_EQ((*orders)[0], "Monster");
  EXPECT_EQ((*orders)[1], "Reich Q");
  // The killed monster keeps its line in monster.q and gets no order.
  EXPECT_EQ((*list)[4], "903 2222 333333 100 Dr  -   A  -  *");
  EXPECT_EQ((*list)[2], (*orders)[2]);
  EXPECT_EQ((*list)[3], (*orders)[3]);

  const OrderLine first = ParseOrderLine((*orders)[2]);
  EXPECT_EQ(first.words[1], "901");
  // The old line said 1234; the start field now follows the army's record in heere.q: 10001 - 5000
  // = 5001.
  EXPECT_EQ(first.words[2], "5001");
  // The count stays as monster.q has it, although heere.q says 999.
  EXPECT_EQ(first.words[4], "500");
  EXPECT_EQ(first.words[5], "Dr");
  // The old route 123456 ended in 6, so the new one turns on from 6.
  ExpectTurningRules(6, first.route());
  EXPECT_EQ((*orders)[2], "901 5001 " + first.route() + " 500 Dr  -   A  -  *");
  const OrderLine second = ParseOrderLine((*orders)[3]);
  EXPECT_EQ(second.words[2], "4001");
  EXPECT_EQ(second.words[4], "300");
  // The old route 11111- ended in a dash, which counts as direction 0.
  ExpectTurningRules(0, second.route());
  EXPECT_EQ(second.words[6], "-");
  EXPECT_EQ(second.words[7], "A");
  EXPECT_EQ(second.words[9], "*");

  EXPECT_FALSE(rig.dir().Exists("monster.bak"));
  // One leading record and the two monsters: the step adds no army.
  EXPECT_EQ(test::FileBytes(rig.dir(), "heere.q").size(), 3u * ArmyRecord::kLength);
}

TEST(MonsterOrders, TheSameSeedGivesTheSameFiles) {
  std::string files[2];
  for (std::string& f : files) {
    HeadlessRig rig("");
    WriteGame(rig.dir());
    ASSERT_TRUE(rig.Run([&] { MonsterOrders(rig.session()); }));
    f = test::FileBytes(rig.dir(), "monster.q") + "|" + test::FileBytes(rig.dir(), "zug.q");
  }
  EXPECT_EQ(files[0], files[1]);
}

TEST(MonsterOrders, WithoutMonsterQNothingChanges) {
  // The script takes one picture of the screen and then presses a key, so the single snapshot
  // checked below shows that the run went through it.
  HeadlessRig rig("screen\nkey Space\n");
  test::WriteFixtureMap(rig.dir());
  std::ofstream(rig.dir().root() / "zug.q", std::ios::binary) << "alt\r\n";
  ASSERT_TRUE(rig.Run([&] { MonsterOrders(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "zug.q"), "alt\r\n");
  EXPECT_FALSE(rig.dir().Exists("monster.q"));
  EXPECT_EQ(rig.backend().snapshots().size(), 1u);
}

}  // namespace
}  // namespace vardun
