/*
 * Feeds a hand-made conquest file through ApplyConquests and checks the traces it leaves: map
 * owners, the territory lists of winner and loser, the loser's report and the screen. SetUp lays
 * down the map, B's list and B's building file; Conquests then has to store the records before
 * Apply runs. All steps share the directory of rig_, whose screen is searched afterwards.
 */
#include "movement/apply_conquests.h"

#include <gtest/gtest.h>

#include "gamefiles/conquest_file.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

int Field(int r) {
  return test::FixtureFieldNumber(r);
}

class ApplyConquestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureMap(rig_.dir(), [](int r, MapRecord& m) {
      // 7002 is the intact loss. 7003 has no entry in B's list; 7004 has one, but B's building
      // file holds only 7009, so the two fail for different reasons.
      if (r == 7002 || r == 7003 || r == 7004) m.owner = 'B';
      if (r == 7003 || r == 7004) m.building = 1;
    });
    TerritoryList b(rig_.dir(), *RealmLetter::From('B'));
    b.Append({MapRecordNo(7002), 'B', '1'});
    b.Append({MapRecordNo(7004), 'B', '1'});  // 7003 is missing: a broken list
    test::AddBuilding(rig_.dir(), 'B',
                      test::Building(7009, 'B', "Anderswo", BuildMonths::Finished()));
  }
  void Conquests(const std::vector<ConquestRecord>& records) {
    ConquestFile f(rig_.dir());
    f.ResetCount();
    for (const ConquestRecord& r : records) f.Append(r);
    f.StoreCount();
  }
  static ConquestRecord Rec(char conqueror, char former, int r) {
    // Conquest records carry the field number, not the map record: 7002 becomes 10001 - 7002 =
    // 2999.
    return {conqueror, former, StepFieldText(FieldNumber(Field(r)))};
  }
  void Apply() {
    ASSERT_TRUE(rig_.Run([&] {
      OpenMap map(rig_.dir());
      MoveRun run(rig_.session(), map);
      ApplyConquests(run);
    }));
  }
  bool OnScreen(const std::string& text) {
    for (int r = 1; r <= 25; ++r)
      if (rig_.Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  HeadlessRig rig_{""};
};

TEST_F(ApplyConquestsTest, UnownedOwnAndBrokenFields) {
  // The order matters: 7006 goes to C and then to D. 7001 comes twice, "0" names no field, and
  // conqueror '1' is no realm letter.
  Conquests({Rec('A', ' ', 7001),
             Rec('A', 'A', 7001),
             Rec('A', 'B', 7003),
             Rec('A', 'B', 7004),
             Rec('A', 'B', 7002),
             {'A', ' ', "0   "},
             Rec('1', ' ', 7005),
             Rec('C', ' ', 7006),
             Rec('D', ' ', 7006)});
  Apply();
  const GameDir& dir = rig_.dir();
  // Every owner byte is set, the broken records included; the last record of
  // a field decides.
  EXPECT_EQ(test::ReadField(dir, 7001).owner, 'A');
  EXPECT_EQ(test::ReadField(dir, 7002).owner, 'A');
  EXPECT_EQ(test::ReadField(dir, 7003).owner, 'A');
  EXPECT_EQ(test::ReadField(dir, 7004).owner, 'A');
  EXPECT_EQ(test::ReadField(dir, 7005).owner, '1');
  EXPECT_EQ(test::ReadField(dir, 7006).owner, 'D');
  // A's list: each field once, A's own with mark "0".
  TerritoryList a(dir, *RealmLetter::From('A'));
  EXPECT_EQ(a.entries(), (std::vector<TerritoryRecord>{{MapRecordNo(7001), 'A', '0'},
                                                       {MapRecordNo(7003), 'A', '0'},
                                                       {MapRecordNo(7004), 'A', '0'},
                                                       {MapRecordNo(7002), 'A', '0'}}));
  TerritoryList b(dir, *RealmLetter::From('B'));
  // B keeps its entries; they now name A as owner, and their mark has gone from '1' to '0'.
  EXPECT_EQ(b.entries(), (std::vector<TerritoryRecord>{{MapRecordNo(7002), 'A', '0'},
                                                       {MapRecordNo(7004), 'A', '0'}}));
  // The two broken records are shown and the week goes on.
  EXPECT_TRUE(OnScreen("geklautes Reich nicht vorhanden"));
  EXPECT_TRUE(OnScreen("geraubtes Bauwerk nicht gefunden!"));
  const std::string f4 = FieldNo4(Field(7004)), f2 = FieldNo4(Field(7002));
  // The lines follow the order of the records, 7004 (field 2997) before 7002 (field 2999). 7003
  // gets none, as B's list lacks it.
  EXPECT_EQ(ReadTextLines(dir, "bericht.B").value_or(std::vector<std::string>{}),
            (std::vector<std::string>{
                "ACHTUNG! Ein Heer aus Melnibonee eroberte Deine Gemark " + f4 + "!!!",
                "ACHTUNG! Ein Heer aus Melnibonee eroberte Deine Gemark " + f2 + "!!!"}));
  EXPECT_FALSE(dir.Exists("bericht.A"));
  // Conqueror '1' took the owner byte of 7005, yet no file is made for it.
  EXPECT_FALSE(dir.Exists("reich.1"));
}

}  // namespace
}  // namespace vardun
