#include "turn/begin_turn.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

BuildingRecord Booked(int mapRecord) {
  BuildingRecord b = test::Building(mapRecord, 'S', "Stadt", BuildMonths::Finished());
  for (int m = 1; m <= 12; ++m) *b.Slot(m) = static_cast<float>(m * 100);
  return b;
}

// Realms A and C with booked buildings; wizard 602 of A (created in year 1,
// month 5, stored level 1) and 603 of C (year 2, month 1, stored as "Z1 ",
// which counts as level 0), and 605 of A (year 2, month 3, level 1). The list
// names a realm without an army file, too.
void WriteGame(const GameDir& dir) {
  test::AddBuilding(dir, 'A', Booked(100));
  test::AddBuilding(dir, 'A', Booked(200));
  test::AddBuilding(dir, 'C', Booked(300));
  test::AddArmies(
      dir, 'A',
      {test::Army(602, 10, 1, "ZF1"), test::Army(201, 10, 50, "K"), test::Army(605, 10, 1, "ZF1")});
  test::AddArmies(dir, 'C', {test::Army(603, 10, 1, "Z1 ")});
  std::ofstream(dir.root() / "zauber.lst", std::ios::binary) << "Nr Reich Heer Name Jahr Monat\r\n"
                                                             << "1 A 602 Gandar 1 5\r\n"
                                                             << "2 C 603 Ulme 2 1\r\n"
                                                             << "3 D 604 Niemand 1 1\r\n"
                                                             << "4 A 605 Jung 2 3\r\n";
  std::ofstream(dir.root() / "spielzug.dat", std::ios::binary) << "16\r\n";
}

std::string Kind(const GameDir& dir, char realm, int i) {
  return ArmyFile(dir, *RealmLetter::From(realm), FileAccess::kReadOnly).Read(i)->kind;
}

TEST(BeginTurn, StoresTheTurnClearsTheMonthAndRaisesTheWizards) {
  // Turn 17: month 5 of year 2. Wizard 602 (year 1, month 5) turns one year
  // old: level 2. Wizard 603 (year 2, month 1) is 0 years old: level 1, its
  // stored blank counts as 0.
  HeadlessRig rig("key Right\ntype 7\nkey Enter\nkey j\nkey Enter\nscreen\nkey Space\nkey Space\n");
  WriteGame(rig.dir());
  rig.state().turnNumber = 16;
  ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); }));
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  const TextScreen& shown = rig.backend().snapshots()[0];
  std::string all;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) all += static_cast<char>(shown.at(r, c).ch);
  EXPECT_NE(all.find(" Bauwerke ABC"), std::string::npos);
  EXPECT_NE(all.find("Reich A Zauberer; 602 steigt auf: ZF2"), std::string::npos);

  EXPECT_EQ(test::FileBytes(rig.dir(), "spielzug.dat"), "17\r\n");
  EXPECT_EQ(rig.state().turnNumber, 17);
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'C');
  for (char realm : {'A', 'C'}) {
    BuildingFile f(rig.dir(), *RealmLetter::From(realm), FileAccess::kReadOnly);
    for (int i = 2; i <= f.lastRecord(); ++i) {
      const BuildingRecord b = *f.Read(i);
      for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(*b.Slot(m), m == 5 ? 0.0f : static_cast<float>(m * 100)) << realm << i << m;
    }
  }
  EXPECT_FALSE(rig.dir().Exists("bau.B"));
  EXPECT_FALSE(rig.dir().Exists("heere.D"));
  EXPECT_EQ(Kind(rig.dir(), 'A', 2), "ZF2");
  EXPECT_EQ(Kind(rig.dir(), 'A', 3), "K  ");
  EXPECT_EQ(Kind(rig.dir(), 'A', 4), "ZF1");  // 0 years old: stays at level 1
  EXPECT_EQ(Kind(rig.dir(), 'C', 2), "Z11");
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.A"),
            "\r\nDein Zauberer 602 steigt in den 2 Level auf.\r\n\r\n");
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.C"),
            "\r\nDein Zauberer 603 steigt in den 1 Level auf.\r\n\r\n");

  // The same turn again: the levels are reached, nothing is reported; the
  // slots stay cleared.
  const std::string bauA = test::FileBytes(rig.dir(), "bau.A");
  HeadlessRig again("key Enter\nkey j\nkey Enter\n", rig.dir().root());
  again.state().turnNumber = 17;
  ASSERT_TRUE(again.Run([&] { BeginTurn(again.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), bauA);
  EXPECT_EQ(Kind(rig.dir(), 'A', 2), "ZF2");
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.A"),
            "\r\nDein Zauberer 602 steigt in den 2 Level auf.\r\n\r\n");
}

TEST(BeginTurn, AWizardOfLevelOneKeepsItBeforeItsFirstBirthday) {
  // Turn 16: month 4 of year 2; wizard 602 (year 1, month 5) is 0 years old.
  // Wizard 603 (year 2, month 1) is 0 years old as well and gets level 1.
  HeadlessRig rig("key Enter\nkey Enter\nkey Space\n");
  WriteGame(rig.dir());
  rig.state().turnNumber = 16;
  ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); }));
  EXPECT_EQ(Kind(rig.dir(), 'A', 2), "ZF1");
  EXPECT_FALSE(rig.dir().Exists("bericht.A"));
  // "n": the range and the buildings stay as they were.
  EXPECT_EQ(rig.state().realmRange.first(), ' ');
  EXPECT_EQ(*BuildingFile(rig.dir(), *RealmLetter::From('A')).Read(2)->Slot(4), 400.0f);
}

TEST(BeginTurn, AnAnswerThatIsNoTurnChangesNothing) {
  // Esc at either prompt leaves the game as it was and the command counts as
  // cancelled. A turn 0, an empty field and a fraction are refused with a
  // beep and asked again, a letter is refused as it is typed: Esc then ends.
  const struct {
    const char* script;
    int bells;
  } cases[] = {
      {"key Esc\n", 0},
      {"key Right\ntype 7\nkey Enter\nkey j\nkey Esc\n", 0},
      {"type 0\nkey Del\nkey Enter\nkey Esc\n", 1},
      {"key Del\nkey Del\nkey Enter\nkey Esc\n", 1},
      {"type 1.5\nkey Enter\nkey Esc\n", 1},
      {"type abc\nkey Esc\n", 3},
  };
  for (const auto& c : cases) {
    HeadlessRig rig(c.script);
    WriteGame(rig.dir());
    rig.state().turnNumber = 16;
    const std::string bau = test::FileBytes(rig.dir(), "bau.A");
    ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); })) << c.script;
    EXPECT_TRUE(rig.state().commandCancelled) << c.script;
    EXPECT_EQ(rig.backend().bells(), c.bells) << c.script;
    EXPECT_EQ(rig.state().turnNumber, 16) << c.script;
    EXPECT_EQ(test::FileBytes(rig.dir(), "spielzug.dat"), "16\r\n") << c.script;
    EXPECT_EQ(test::FileBytes(rig.dir(), "bau.A"), bau) << c.script;
    EXPECT_EQ(Kind(rig.dir(), 'C', 2), "Z1 ") << c.script;
  }
}

// "abc" typed over the turn keeps the turn; a refused 0 is followed by the
// turn typed next.
TEST(BeginTurn, TheTurnFieldTakesOnlyATurn) {
  const struct {
    const char* script;
    int turn;
  } cases[] = {
      {"type abc\nkey Enter\nkey Enter\n", 16},
      {"type 0\nkey Del\nkey Enter\ntype 17\nkey Enter\nkey Enter\n", 17},
  };
  for (const auto& c : cases) {
    HeadlessRig rig(c.script + std::string("key Space\nkey Space\n"));  // the level-ups
    WriteGame(rig.dir());
    rig.state().turnNumber = 16;
    ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); })) << c.script;
    EXPECT_FALSE(rig.state().commandCancelled) << c.script;
    EXPECT_EQ(rig.state().turnNumber, c.turn) << c.script;
    EXPECT_EQ(test::FileBytes(rig.dir(), "spielzug.dat"), std::to_string(c.turn) + "\r\n")
        << c.script;
    EXPECT_EQ(rig.Text(10, 31, 3), std::to_string(c.turn) + " ") << c.script;
  }
}

TEST(BeginTurn, AnAgeOutsideTheTableLeavesTheKind) {
  // Turn 13 (year 2, month 1): wizard 602 created in year 1, month 5 is 0
  // years old; a date after the turn (year 3) gives age -1, one of year -9 an
  // age of 10.
  HeadlessRig rig("key Right\ntype 3\nkey Enter\nkey Enter\n");
  WriteGame(rig.dir());
  std::ofstream(rig.dir().root() / "zauber.lst", std::ios::binary)
      << "1 A 602 Gandar 3 1\r\n2 C 603 Ulme -9 1\r\n";
  rig.state().turnNumber = 12;
  ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); }));
  EXPECT_EQ(rig.state().turnNumber, 13);
  EXPECT_EQ(Kind(rig.dir(), 'A', 2), "ZF1");
  EXPECT_EQ(Kind(rig.dir(), 'C', 2), "Z1 ");
}

TEST(BeginTurn, WithoutBuildingFilesOrWizardListItSaysSo) {
  HeadlessRig rig(
      "key Right\ntype 7\nkey Enter\nkey j\nkey Enter\nscreen\nkey Space\nscreen\n"
      "key Space\n");
  std::ofstream(rig.dir().root() / "spielzug.dat", std::ios::binary) << "16\r\n";
  rig.state().turnNumber = 16;
  rig.state().realmRange.Set('D', 'D');
  ASSERT_TRUE(rig.Run([&] { BeginTurn(rig.session()); }));
  EXPECT_EQ(rig.state().turnNumber, 17);
  EXPECT_EQ(rig.state().realmRange.first(), 'D');
  ASSERT_EQ(rig.backend().snapshots().size(), 2u);
  EXPECT_EQ(rig.dir().List(), std::vector<std::string>{"spielzug.dat"});
}

}  // namespace
}  // namespace vardun
