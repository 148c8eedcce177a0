#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "economy/economy_fixture.h"
#include "economy/treasury_calculation.h"
#include "economy/treasury_editor.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rules/economy_files.h"
#include "support/headless_rig.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// The dots are dropped, and a minus directly before the digits makes the balance negative even
// after the fixed "= +". A line without digits gives 0. 9999.999.999 does not fit into 32 bits and
// is held at 2147483647.
TEST(BalanceOfTaxLine, ReadsTheThousandsForm) {
  const struct {
    const char* line;
    int32_t balance;
  } cases[] = {
      {"Summe:                              = +   1.234.567", 1234567},
      {"Summe:                              = +      -1.500", -1500},
      {"Summe:                              = +        -500", -500},
      {"Summe:                              = +           0", 0},
      {"", 0},
      {"==========", 0},
      {"-999.999.999", -999999999},
      {"9999.999.999", std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(BalanceOfTaxLine(c.line), c.balance) << c.line;
}

constexpr int kCapital = 5050;   // Hauptstadt in its second month of work
constexpr int kFortress = 5052;  // finished Festung
constexpr int kRoads = 5054;
constexpr int kForeign = 5056;   // B's field
constexpr int kGoldMine = 5058;  // found by C, not yet worked
constexpr int kIronMine = 5060;  // worked by C

// The four-digit field number of a map record, used both in the order files and in the expected
// report. Record 5050 gives 4951.
std::string F(int r) {
  return FieldNo4(test::FixtureFieldNumber(r));
}

class TreasuryCalculationTest : public ::testing::Test {
 protected:
  // The game with the script of the run.
  HeadlessRig& Make(const std::string& script) {
    rig_ = std::make_unique<HeadlessRig>(script);
    HeadlessRig& rig = *rig_;
    const GameDir& dir = rig.dir();
    test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
      if (r >= 5050 && r <= 5060 && r % 2 == 0) m.owner = 'C';
      if (r == kForeign) m.owner = 'B';
      if (r == kCapital || r == kFortress) m.building = 1;
      if (r == kGoldMine) m.mine = 1;
      if (r == kIronMine) m.mine = 2;
    });
    MineFile mines(dir);
    EXPECT_TRUE(mines.Write(1, MineRecord{MapRecordNo(kGoldMine), 'c', 'G', 500}));
    EXPECT_TRUE(mines.Write(2, MineRecord{MapRecordNo(kIronMine), 'C', 'E', 300}));
    EXPECT_TRUE(mines.Write(3, MineRecord{MapRecordNo(kRoads), 'b', 'S', 900}));
    test::AddBuilding(dir, 'C', test::Building(kCapital, 'H', "Krone", BuildMonths::Months(2)));
    test::AddBuilding(dir, 'C', test::Building(kFortress, 'F', "Wall", BuildMonths::Finished()));
    // The workers counted stand before the first army numbered 200 or more.
    test::AddArmies(dir, 'C',
                    {test::Army(101, kGoldMine, 600, "A"), test::Army(102, kIronMine, 400, "A"),
                     test::Army(201, kGoldMine, 1000, "K"), test::Army(103, kIronMine, 500, "A")});
    ArmyFile armies(dir, *RealmLetter::From('C'));
    ArmyFileHeader h = armies.ReadHeader();
    h.treasury = 10000;
    h.reserved1 = {0x11, 0x22};
    h.reserved2 = {1, 2, 3, 4, 5, 6, 7, 8};
    armies.WriteHeader(h);
    WriteTextFile(dir, "steuer.C",
                  {"Steuereinnahmen:", "Summe:                              = +   1.234.567",
                   std::string(51, '=')});
    WriteTextFile(dir, "ruest.C",
                  {"Rüstung"_cp, "Spielzug 5", "101 " + F(kFortress) + " 600 A 2",
                   "201 " + F(kFortress) + " 100 R", "Kommentar 17"});
    WriteTextFile(dir, "bau.dat",
                  {"Bauauftraege", "C", "W " + F(kCapital) + " 2", "w " + F(kFortress) + " 1",
                   "S " + F(kRoads) + " 5", "B " + F(kRoads) + " 4", "W " + F(kForeign) + " 3",
                   "S 0 7", "S 20000 1", "X " + F(kRoads) + " 1"});
    rig.state().realmRange.Set('C', 'C');
    return rig;
  }
  double Treasury() {
    return ArmyFile(rig_->dir(), *RealmLetter::From('C'), FileAccess::kReadOnly).treasury();
  }
  std::vector<std::string> Calculation(int goldFactor, int32_t before, int32_t after) {
    return {"",
            "",
            "Reichsschatzberechnung:",
            "=======================",
            "alter Stand:         " + FormatThousands(before),
            "---------------------",
            "Steuereinnahmen:    +   1.234.567",
            "Heer 101:           -       4.000",
            "Heer 201:           -       1.000",
            "Hauptstadt auf " + F(kCapital) + " -      11.110    (2. Baumonat)",
            "Festung auf " + F(kFortress) + "    -       2.500    (fertig!)",
            "Strassen auf " + F(kRoads) + "   -       2.000",
            "Bruecke auf " + F(kRoads) + "    -       1.000",
            "G.-Mine *" + std::to_string(goldFactor) + " auf " + F(kGoldMine) + " +" +
                FormatThousands(500 * goldFactor),
            "E.-Mine *1 auf " + F(kIronMine) + " +         300",
            "---------------------",
            "neuer Stand:         " + FormatThousands(after)};
  }
  std::unique_ptr<HeadlessRig> rig_;
};

TEST_F(TreasuryCalculationTest, ChargesAndCreditsAndPutsTheMineToWork) {
  // The pause for the riders ordered as warriors, the question for the gold
  // mine answered yes; in the second run only the pause.
  HeadlessRig& rig = Make("key x\nscreen\nkey j\nkey x\n");
  // Taken before the run, as the calculation writes into this same file.
  const std::string armiesBefore = test::FileBytes(rig.dir(), "heere.C");
  ASSERT_TRUE(rig.Run([&] { TreasuryCalculation(rig.session()); }));
  // 10000 + 1234567 - 5000 - 13610 - 3000 + 1000 + 300
  const int32_t first = 1224257;
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.C"), test::CrLf(Calculation(2, 10000, first)));
  EXPECT_EQ(Treasury(), first);
  // Record 1 changes in bytes 4-11 only.
  const std::string armiesAfter = test::FileBytes(rig.dir(), "heere.C");
  // Stops the test if the sizes differ, because the loop uses one index for both strings.
  ASSERT_EQ(armiesAfter.size(), armiesBefore.size());
  for (std::size_t i = 0; i < armiesAfter.size(); ++i)
    if (i < 4 || i > 11) {
      EXPECT_EQ(armiesAfter[i], armiesBefore[i]) << "byte " << i;
    }
  // The yes is stored by changing 'c' to 'C', which is why the second run does not ask again.
  EXPECT_EQ(MineFile(rig.dir()).Read(1)->finder, 'C');
  EXPECT_EQ(MineFile(rig.dir()).Read(2)->finder, 'C');  // stays worked with too few workers
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  // The whole screen is joined into one string, so the question is found whatever row it stands
  // on.
  std::string shown;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      shown += static_cast<char>(rig.backend().snapshots()[0].at(r, c).ch);
  EXPECT_NE(shown.find("Arbeiter auf " + F(kGoldMine) + " arbeiten? (j/n) "), std::string::npos);

  // A second run charges and credits again, the worked mine without a
  // question.
  ASSERT_TRUE(rig.Run([&] { TreasuryCalculation(rig.session()); }));
  // The orders are still in their files, so the same net gain of 1214257 is added once more:
  // 1224257 becomes 2438514.
  const int32_t second = first + (first - 10000);
  EXPECT_EQ(Treasury(), second);
  // The report keeps the first block and gets the second behind it.
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.C"),
            test::CrLf(Calculation(2, 10000, first)) + test::CrLf(Calculation(2, first, second)));
}

TEST_F(TreasuryCalculationTest, MissingFilesSkipTheirSectionsAndANonNumberTreasuryIsZero) {
  // The empty script is enough here: without ruest.C there is no pause, and without mine.dat no
  // question.
  HeadlessRig& rig = Make("");
  for (const char* name : {"steuer.C", "ruest.C", "bau.dat", "mine.dat"})
    ASSERT_TRUE(RemoveGameFile(rig.dir(), name));
  // NaN compares unequal to everything, itself included, so the check for 0.0 at the end passes
  // only if the run has replaced it.
  ArmyFile(rig.dir(), *RealmLetter::From('C')).SetTreasury(std::nan(""));
  ASSERT_TRUE(rig.Run([&] { TreasuryCalculation(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.C"),
            test::CrLf({"", "", "Reichsschatzberechnung:", "=======================",
                        "alter Stand:                    0", "---------------------",
                        "---------------------", "neuer Stand:                    0"}));
  EXPECT_EQ(Treasury(), 0.0);
}

// An unworked mine still pays, but at factor 1: 500 instead of 1000. The balance is therefore
// 1223757, and the finder stays 'c'.
TEST_F(TreasuryCalculationTest, TheWorkersQuestionAnsweredNoKeepsTheMineUnworked) {
  HeadlessRig& rig = Make("key x\nkey n\n");
  ASSERT_TRUE(rig.Run([&] { TreasuryCalculation(rig.session()); }));
  EXPECT_EQ(MineFile(rig.dir()).Read(1)->finder, 'c');
  EXPECT_EQ(Treasury(), 1224257 - 500);
}

// Realm A with -5000, B with 1,234,567,890; the archive holds A's army file
// of last turn (777) but not B's.
class TreasuryEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ArmyFile(rig.dir(), *RealmLetter::From('A')).SetTreasury(-5000);
    ArmyFile(rig.dir(), *RealmLetter::From('B')).SetTreasury(1234567890);
    rig.settings().archiveDirectory = archive.path();
    ArmyFile(GameDir(archive.path()), "heere.A").SetTreasury(777);
    rig.state().realmRange.Set('A', 'B');
  }
  double TreasuryOf(char r) {
    return ArmyFile(rig.dir(), *RealmLetter::From(r), FileAccess::kReadOnly).treasury();
  }
  test::TempDir archive;
  HeadlessRig rig{// A confirmed unchanged, B confirmed unchanged.
                  "key Down\nkey Enter\nkey Enter\n"
                  "key Down\nkey Down\nkey Enter\nkey Enter\n"
                  "screen\n"
                  // Alter Stand twice, then back.
                  "key Down\nkey Down\nkey Down\nkey Enter\n"
                  "key Down\nkey Down\nkey Down\nkey Enter\n"
                  "screen\nkey Enter\n"};
};

TEST_F(TreasuryEditorTest, EditsConfirmsAndRestores) {
  ASSERT_TRUE(rig.Run([&] { TreasuryEditor(rig.session()); }));
  const auto& snaps = rig.backend().snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  // Restoring twice gives the same 777 as restoring once.
  EXPECT_EQ(TreasuryOf('A'), 777.0);
  EXPECT_EQ(rig.state().ListItems[1], "zurück."_cp);
  EXPECT_EQ(rig.state().ListItems[4], "Alter Stand");
  // Confirmed defaults keep the treasuries, the long one included.
  EXPECT_EQ(TreasuryOf('B'), 1234567890.0);
  // "Alter Stand" brought back A's 777 and left B, which has no archived
  // file, alone.
  EXPECT_EQ(rig.state().ListItems[2], "A" + FormatThousands(777));
  EXPECT_EQ(rig.state().ListItems[3], "B" + FormatThousands(1234567890));
}

TEST(TreasuryEditor, OvertypingAndEscape) {
  HeadlessRig rig(
      "key Down\nkey Enter\nkey Enter\n"
      "key Down\nkey Enter\ntype 42\nkey Enter\n"
      "key Down\nkey Enter\ntype 9\nkey Esc\n"
      "key Enter\n");
  ArmyFile(rig.dir(), *RealmLetter::From('A')).SetTreasury(-5000);
  rig.state().realmRange.Set('A', 'A');
  ASSERT_TRUE(rig.Run([&] { TreasuryEditor(rig.session()); }));
  EXPECT_EQ(ArmyFile(rig.dir(), *RealmLetter::From('A')).treasury(), 42000.0);
  EXPECT_EQ(rig.state().ListItems[2], "A" + FormatThousands(42000));
}

}  // namespace
}  // namespace vardun
