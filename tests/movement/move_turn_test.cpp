#include "movement/move_turn.h"

#include <gtest/gtest.h>

#include "gamefiles/building_file.h"
#include "map/map_fixture.h"
#include "movement/sighting_pass.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Army;
using test::HeadlessRig;

int Field(int r) {
  return test::FixtureFieldNumber(r);
}

std::string Keys(const std::string& key, int n) {
  std::string script;
  for (int i = 0; i < n; ++i) script += "key " + key + "\n";
  return script;
}

std::string Letters(const GameDir& dir, int r) {
  std::string s = test::ReadField(dir, r).armies;
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::vector<std::string> Lines(const GameDir& dir, const std::string& name) {
  return ReadTextLines(dir, name).value_or(std::vector<std::string>{});
}

// Realms A and C with orders, B without; on row 60 (even):
// - A 201 and C 301 share record 6010 and stay;
// - A 202 (6020) walks east, C 202 (6021) walks west: they cross in week 2;
// - A 203 conquers B's city field 6031 (a conquering march, 18 + 18);
// - A 204 only occupies ("E") and takes nothing from B at 6041.
class MoveTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const GameDir dir(t_.path());
    test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
      if (r == 6031 || r == 6041) m.owner = 'B';
      if (r == 6031) m.building = 1;
      if (r == 6010) m.armies = "AC";
      if (r == 6020 || r == 6030 || r == 6040) m.armies = "A";
      if (r == 6021) m.armies = "C";
    });
    test::AddArmies(dir, 'A',
                    {Army(201, 6010, 1000, "K", 3), Army(202, 6020, 100, "K"),
                     Army(203, 6030, 1000, "K"), Army(204, 6040, 1000, "K")});
    test::AddArmies(dir, 'B', {});
    test::AddArmies(dir, 'C', {Army(301, 6010, 500, "R", 0), Army(202, 6021, 100, "K")});
    test::AddBuilding(dir, 'B', test::Building(5000, 'B', "Anderswo", BuildMonths::Finished()));
    test::AddBuilding(dir, 'B', test::Building(6031, 'S', "  Burgheim", BuildMonths::Months(2)));
    {
      TerritoryList b(dir, *RealmLetter::From('B'));
      b.Append({MapRecordNo(6031), 'B', '1'});
      b.Append({MapRecordNo(6041), 'B', '1'});
    }
    WriteTextFile(dir, "zug.A",
                  {"Reich A", "Zug 1", "201 " + std::to_string(Field(6010)) + " 0 1000 K 3 - 0 -",
                   "202 " + std::to_string(Field(6020)) + " 2 100 K 1 - 0 -",
                   "203 " + std::to_string(Field(6030)) + " 2 1000 K 1 A 0 *",
                   "204 " + std::to_string(Field(6040)) + " 2 1000 K 1 E 0 B"});
    WriteTextFile(dir, "zug.C",
                  {"Reich C", "Zug 1", "202 " + std::to_string(Field(6021)) + " 5 100 K 1 - 0 -"});
    WriteTextFile(dir, "zug.BAK", {"alt"});
    WriteTextFile(dir, "zug.alt", {"alt"});
    WriteTextFile(dir, "bau.dat",
                  {"Bauauftraege", "B", "W " + std::to_string(Field(6031)) + " 1 S Burgheim",
                   "W " + std::to_string(Field(5000)) + " 1 B Anderswo"});
    // A sighting line of an earlier turn stays in the file and makes nothing.
    WriteTextFile(dir, "sichtung.A", {" 202 C  202 1    100K   1 3981  3980   100K   1"});
  }

  bool Run(const std::string& script) {
    rig_ = std::make_unique<HeadlessRig>(script, t_.path());
    return rig_->Run([&] { MoveTurn(rig_->session()); });
  }

  test::TempDir t_;
  std::unique_ptr<HeadlessRig> rig_;
};

TEST_F(MoveTurnTest, TheWholeTurnOfAHandArrangedGame) {
  // "alle" by the keyboard (the highlight starts on it); no deaths, no bonuses.
  ASSERT_TRUE(Run("key Right\nkey Enter\n" + Keys("n", 2)));
  const GameDir dir(t_.path());
  EXPECT_EQ(rig_->state().realmRange.first(), 'A');
  EXPECT_EQ(rig_->state().realmRange.last(), 'C');

  // Positions at the end.
  ArmyFile a(dir, *RealmLetter::From('A')), c(dir, *RealmLetter::From('C'));
  EXPECT_EQ(a.Read(a.FindFirst(202))->mapRecord.value(), 6021);
  EXPECT_EQ(c.Read(c.FindFirst(202))->mapRecord.value(), 6020);
  EXPECT_EQ(a.Read(a.FindFirst(203))->mapRecord.value(), 6031);
  EXPECT_EQ(a.Read(a.FindFirst(204))->mapRecord.value(), 6041);

  // The army letters follow the armies.
  EXPECT_EQ(Letters(dir, 6010), "AC");
  EXPECT_EQ(Letters(dir, 6020), "C");
  EXPECT_EQ(Letters(dir, 6021), "A");
  EXPECT_EQ(Letters(dir, 6030), "");
  EXPECT_EQ(Letters(dir, 6031), "A");

  // Two realms on one field are seen in every week, 0 to 4, by both.
  const std::vector<std::string> seenByA = Lines(dir, "sichtung.A");
  for (int w = 0; w <= 4; ++w) {
    const std::string want = " 201 C  301 " + std::to_string(w) + "   1000K   3 " +
                             FieldNo4(Field(6010)) + "  " + FieldNo4(Field(6010)) + "   500R   0";
    EXPECT_NE(std::find(seenByA.begin(), seenByA.end(), want), seenByA.end()) << want;
  }
  const std::vector<std::string> seenByC = Lines(dir, "sichtung.C");
  EXPECT_EQ(std::count_if(seenByC.begin(), seenByC.end(),
                          [](const std::string& l) { return l.starts_with(" 301 A  201 "); }),
            5);

  // The crossing of week 2, from this run's lines only (the earlier turn's
  // line, first in sichtung.A, has its own week 1 and is not taken).
  const std::vector<std::string> run(seenByA.begin() + 1, seenByA.end());
  const auto pairs = CrossingPairs('A', run, 2);
  const auto meetings = CrossingMeetings(*RealmLetter::From('A'), pairs);
  ASSERT_EQ(meetings.size(), 1u) << ::testing::PrintToString(pairs);
  EXPECT_EQ(meetings[0].firstArmy, 202);
  EXPECT_EQ(meetings[0].secondRealm.value(), 'C');
  EXPECT_EQ(meetings[0].secondArmy, 202);
  EXPECT_TRUE(CrossingMeetings(*RealmLetter::From('A'), CrossingPairs('A', run, 3)).empty());

  // The conquest of B's city field: owner, both lists, the notice, the
  // building handed over as a copy, the building site's orders gone.
  EXPECT_EQ(test::ReadField(dir, 6031).owner, 'A');
  EXPECT_EQ(test::ReadField(dir, 6041).owner, 'B');  // "E" takes nothing from a realm
  TerritoryList listA(dir, *RealmLetter::From('A')), listB(dir, *RealmLetter::From('B'));
  EXPECT_EQ(listA.At(listA.Find(6031)), (TerritoryRecord{MapRecordNo(6031), 'A', '0'}));
  EXPECT_EQ(listB.At(listB.Find(6031)), (TerritoryRecord{MapRecordNo(6031), 'A', '0'}));
  EXPECT_EQ(listB.At(listB.Find(6041)), (TerritoryRecord{MapRecordNo(6041), 'B', '1'}));
  const std::string f4 = FieldNo4(Field(6031));
  EXPECT_EQ(
      Lines(dir, "bericht.B"),
      (std::vector<std::string>{
          "ACHTUNG! Ein Heer aus Melnibonee eroberte Deine Gemark " + f4 + "!!!",
          "Damit ist auch Dein Bauwerk Burgheim erobert!",
          "Deine Baustelle auf " + f4 + " wurde erobert und konnte nicht fortgesetzt werden."}));
  BuildingFile bauB(dir, *RealmLetter::From('B')), bauA(dir, *RealmLetter::From('A'));
  const BuildingRecord lost = *bauB.Read(3);
  EXPECT_EQ(lost.kind, '-');
  EXPECT_EQ(Trim(lost.name), "-");
  EXPECT_EQ(lost.buildMonths, BuildMonths::Months(0));
  ASSERT_EQ(bauA.lastRecord(), 2);
  EXPECT_EQ(bauA.Read(2)->name.substr(0, 10), "  Burgheim");
  EXPECT_EQ(bauA.Read(2)->buildMonths, BuildMonths::Months(2));
  EXPECT_EQ(Lines(dir, "bau.dat"),
            (std::vector<std::string>{"Bauauftraege", "B",
                                      "W " + std::to_string(Field(5000)) + " 1 B Anderswo"}));
  EXPECT_EQ(Lines(dir, "bau.bak").size(), 4u);

  // kampf.log was emptied; the closing questions were asked.
  EXPECT_EQ(Lines(dir, "kampf.log").size(), 0u);
  EXPECT_TRUE(dir.Exists("kampf.dat"));
}

TEST_F(MoveTurnTest, ThePickerOffersOnlyRealmLetters) {
  // Esc chooses "*": the command ends before any file changes.
  const auto before = GameDir(t_.path()).List();
  ASSERT_TRUE(Run("key Esc\n"));
  EXPECT_EQ(rig_->Text(23, 1, 29), "*ACalle       welches Reich? ");
  EXPECT_EQ(GameDir(t_.path()).List(), before);
  EXPECT_EQ(rig_->state().realmRange.first(), ' ');
  // A letter alone: only C moves (its army 202 crosses no one: A stays).
  ASSERT_TRUE(Run("key C\n" + Keys("n", 2)));
  EXPECT_EQ(rig_->state().realmRange.first(), 'C');
  EXPECT_EQ(rig_->state().realmRange.last(), 'C');
  const GameDir dir(t_.path());
  ArmyFile a(dir, *RealmLetter::From('A')), c(dir, *RealmLetter::From('C'));
  EXPECT_EQ(a.Read(a.FindFirst(202))->mapRecord.value(), 6020);
  EXPECT_EQ(c.Read(c.FindFirst(202))->mapRecord.value(), 6020);
}

// A battle rewrites the winner's order line without its targets: from the
// next week on the winner no longer attacks, though its order file was read
// before. A 201 beats C 301 on 6010 in week 1; C 202 walks onto that field
// in week 2 and stays there with A 201 for the rest of the turn: no battle.
TEST(MoveTurnBattles, AWinnersRewrittenOrdersHoldForTheLaterWeeks) {
  test::TempDir t;
  const GameDir dir(t.path());
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == 6010) m.armies = "AC";
    if (r == 6011) m.armies = "C";
  });
  test::AddArmies(dir, 'A', {Army(201, 6010, 1000, "K")});
  test::AddArmies(dir, 'C', {Army(301, 6010, 500, "K"), Army(202, 6011, 500, "K")});
  const std::string at = std::to_string(Field(6010));
  WriteTextFile(dir, "zug.A", {"Reich A", "Zug 1", "201 " + at + " 0 1000 K 1 A 0 *"});
  WriteTextFile(dir, "zug.C",
                {"Reich C", "Zug 1", "301 " + at + " 0 500 K 1 - 0 -",
                 "202 " + std::to_string(Field(6011)) + " 5 500 K 1 - 0 -"});
  // "alle"; factors 1 and 1.2 for the one battle (A wins with 460 men and
  // may not conquer); no deaths, no bonuses.
  HeadlessRig rig("key Right\nkey Enter\ntype 1\nkey Enter\ntype 1.2\nkey Enter\n" + Keys("n", 2),
                  t.path());
  ASSERT_TRUE(rig.Run([&] { MoveTurn(rig.session()); }));

  ArmyFile c(dir, *RealmLetter::From('C'));
  ASSERT_NE(c.FindFirst(202), 0);
  EXPECT_EQ(c.Read(c.FindFirst(202))->mapRecord.value(), 6010);
  EXPECT_EQ(c.FindFirst(301), 0);
  EXPECT_EQ(
      Lines(dir, "zug.A"),
      (std::vector<std::string>{"Reich A", "Zug 1", "201  " + at + "  0  1000  K  1  A  0  "}));
  const std::vector<std::string> log = Lines(dir, "kampf.log");
  ASSERT_EQ(log.size(), 3u) << ::testing::PrintToString(log);
  EXPECT_TRUE(log[0].starts_with(" 1. A ")) << log[0];
  EXPECT_TRUE(log[1].starts_with(" 1. C ")) << log[1];
}

TEST(MoveTurnPicker, WithoutOrderFilesAlleChangesNothing) {
  test::TempDir t;
  test::WriteFixtureMap(GameDir(t.path()));
  WriteTextFile(GameDir(t.path()), "zug.BAK", {"alt"});
  const auto before = GameDir(t.path()).List();
  HeadlessRig rig("key Right\nkey Enter\n", t.path());
  ASSERT_TRUE(rig.Run([&] { MoveTurn(rig.session()); }));
  EXPECT_EQ(rig.Text(23, 1, 27), "*alle       welches Reich? ");
  EXPECT_EQ(rig.state().realmRange.first(), ' ');
  EXPECT_EQ(GameDir(t.path()).List(), before);
}

TEST(MoveTurnPicker, ARealmWithOrdersButNoArmiesGetsNoArmyFile) {
  test::TempDir t;
  const GameDir dir(t.path());
  test::WriteFixtureMap(dir);
  WriteTextFile(dir, "zug.B", {"Reich B", "Zug 1", "201 0512 2 100 K 1 - 0 -"});
  HeadlessRig rig("key Right\nkey Enter\n" + Keys("n", 2), t.path());
  ASSERT_TRUE(rig.Run([&] { MoveTurn(rig.session()); }));
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'B');
  EXPECT_FALSE(dir.Exists("heere.A"));
  EXPECT_FALSE(dir.Exists("heere.B"));
  EXPECT_TRUE(dir.Exists("kampf.log"));
}

}  // namespace
}  // namespace vardun
