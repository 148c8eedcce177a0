#include "turn/mine_search.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Field n is record 10001 - n. Deposits: 1 silver (580) on field 0512, 2 an
// ore of an unknown letter on field 0513, and field 0514 points beyond
// mine.dat; field 0515 has no deposit.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == 10001 - 512) m.mine = 1;
    if (r == 10001 - 513) m.mine = 2;
    if (r == 10001 - 514) m.mine = 7;
  });
  MineFile mines(dir);
  EXPECT_TRUE(mines.Write(1, MineRecord{MapRecordNo(10001 - 512), 'C', 'S', 580}));
  EXPECT_TRUE(mines.Write(2, MineRecord{MapRecordNo(10001 - 513), ' ', 'X', 90}));
  test::AddArmies(dir, 'B',
                  {test::Army(101, 10001 - 512, 1000, "A"), test::Army(102, 10001 - 513, 2000, "A"),
                   test::Army(103, 10001 - 514, 2000, "A"), test::Army(104, 10001 - 515, 2000, "A"),
                   test::Army(105, 10001 - 512, 10, "A"), test::Army(201, 10001 - 512, 5000, "K")});
}

void WriteOrders(const GameDir& dir, const std::string& lines) {
  std::ofstream(dir.root() / "zug.B", std::ios::binary) << "Befehle Reich B\r\nSpielzug 3\r\n"
                                                        << lines;
}

TEST(MineSearch, FindsDepositsAndReportsEverySearch) {
  HeadlessRig rig("key Space\n");
  WriteGame(rig.dir());
  WriteOrders(rig.dir(),
              // The start field of the order is not used: 101 searches 0512.
              "101 0999 0 1000 A 1 MS1\r\n"
              "102 0513 1 2000 A 1 ms1\r\n"
              "103 0514 - 2000 A 1 MS1\r\n"
              "104 0515 0 2000 A 1 MS2\r\n"
              // No men: no chance.
              "105 0512 0 0 A 1 MS3\r\n"
              // Warriors and a march of two steps search nothing.
              "201 0512 0 5000 K 1 MS1\r\n"
              "101 0512 12 1000 A 1 MS1\r\n"
              // Not raised: a message on the screen and a key.
              "106 0512 0 1000 A 1 MS1\r\n");
  rig.state().realmRange.Set('A', 'C');
  ASSERT_TRUE(rig.Run([&] { MineSearch(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.B"),
            "\r\n\r\nMinensuche:\r\n===========\r\n"
            "Heer  101: Mine auf Gemark 0512 gefunden!\r\n"
            "Silbermine mit 580 GS/Monat\r\n"
            "Heer  102: Mine auf Gemark 0513 gefunden!\r\n"
            "Xmine mit 90 GS/Monat\r\n"
            "Heer  103: keine Vorkommen auf Gemark 0514\r\n"
            "Heer  104: keine Vorkommen auf Gemark 0515\r\n"
            "Heer  105: Minensuche auf 0512 noch ohne Ergebnis.\r\n");
  MineFile mines(rig.dir(), FileAccess::kReadOnly);
  EXPECT_EQ(mines.Read(1)->finder, 'b');
  EXPECT_EQ(mines.Read(2)->finder, 'b');
  EXPECT_EQ(mines.recordCount(), 2);
  EXPECT_FALSE(rig.dir().Exists("bericht.A"));
  EXPECT_FALSE(rig.dir().Exists("heere.A"));
}

TEST(MineSearch, ARealmWithoutSearchesGetsNoSection) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  WriteOrders(rig.dir(), "101 0512 2233 1000 A 1 -\r\n");
  rig.state().realmRange.Set('B', 'B');
  const std::string mines = test::FileBytes(rig.dir(), "mine.dat");
  ASSERT_TRUE(rig.Run([&] { MineSearch(rig.session()); }));
  EXPECT_FALSE(rig.dir().Exists("bericht.B"));
  EXPECT_EQ(test::FileBytes(rig.dir(), "mine.dat"), mines);
}

// A game without mine.dat has no deposits to find, and the search makes no
// mine.dat for it: a success reports no deposit.
TEST(MineSearch, AGameWithoutMineDatGetsNone) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  std::filesystem::remove(rig.dir().root() / "mine.dat");
  WriteOrders(rig.dir(), "101 0512 0 1000 A 1 MS1\r\n");
  rig.state().realmRange.Set('B', 'B');
  ASSERT_TRUE(rig.Run([&] { MineSearch(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.B"),
            "\r\n\r\nMinensuche:\r\n===========\r\n"
            "Heer  101: keine Vorkommen auf Gemark 0512\r\n");
  EXPECT_FALSE(rig.dir().Exists("mine.dat"));
}

}  // namespace
}  // namespace vardun
