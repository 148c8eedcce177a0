/*
 * Runs the commands that sort, merge and split armies on fixture files and reads the files back.
 * Sorting needs no keys, while merging and splitting take a script that answers their prompts and
 * ends at the army prompt. The checks cover the changed armies and also what must stay as it was,
 * such as the header's tail, the records not involved and, after a refused split, the whole file.
 */
#include <gtest/gtest.h>

#include "records/army_merge.h"
#include "records/army_sort.h"
#include "records/army_split.h"
#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Army;
using test::HeadlessRig;

// The map record whose field shows as 0512, since armies store the record and not the field
// number.
const int16_t k0512 = test::RecordOfFixtureField(512);

// Reduces the armies to their numbers in file order, so that a test can compare the order alone.
std::vector<int> Numbers(const std::vector<ArmyRecord>& armies) {
  std::vector<int> out;
  for (const ArmyRecord& a : armies) out.push_back(a.number);
  return out;
}

// Sorting, merging and splitting share one signature, so a plain function pointer is enough to run
// them here.
void RunOnRealmA(HeadlessRig& rig, void (*command)(Session&)) {
  rig.state().realmRange.Set('A', 'A');
  EXPECT_TRUE(rig.Run([&] { command(rig.session()); }));
}

TEST(SortArmies, OrdersByNumberAndDropsThe999s) {
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir());
  test::WriteArmyFile(rig.dir(), 'A',
                      {Army(301, 5, 10, "R  "), Army(101, 6, 20, "A  "), Army(999, 7, 30, "K  "),
                       Army(201, 8, 40, "K  ")});
  test::WriteArmyFile(
      rig.dir(), 'B',
      {Army(202, 9000, 1, "K  "), Army(202, 800, 2, "K  "), Army(202, 800, 2, "K  ")});
  ArmyFile b(rig.dir(), test::Realm('B'));
  // Armies begin at record 2, so record 4 is B's third army, the later of the two equal ones.
  ArmyRecord second = *b.Read(4);
  second.reserved = 0x77;  // equal sort lines keep their order
  b.WriteOrThrow(4, second);
  const std::string tail = test::ArmyHeaderTail(rig.dir(), 'A');
  rig.state().realmRange.Set('A', 'B');
  EXPECT_TRUE(rig.Run([&] { SortArmies(rig.session()); }));

  EXPECT_EQ(Numbers(test::ReadArmies(rig.dir(), 'A')), (std::vector<int>{101, 201, 301}));
  ArmyFile a(rig.dir(), test::Realm('A'), FileAccess::kReadOnly);
  // Three armies remain in records 2 to 4. The 999 is dropped by lowering lastRecord, not by
  // erasing its record.
  EXPECT_EQ(a.lastRecord(), 4);
  EXPECT_EQ(a.Read(5)->number, 999);  // kept behind lastRecord
  EXPECT_EQ(test::ArmyHeaderTail(rig.dir(), 'A'), tail);
  // Record 2 now holds army 101, and its count of 20 shows that whole records moved and not just
  // their numbers.
  EXPECT_EQ(a.Read(2)->count, 20);

  // Same number: the lower map record first; equal lines in their old order.
  const auto sortedB = test::ReadArmies(rig.dir(), 'B');
  // The mark 0x77 tells the two equal armies apart: the unmarked one was first and has to stay
  // first.
  ASSERT_EQ(sortedB.size(), 3u);
  EXPECT_EQ(sortedB[0].mapRecord.value(), 800);
  EXPECT_EQ(sortedB[0].reserved, 0);
  EXPECT_EQ(sortedB[1].reserved, 0x77);
  EXPECT_EQ(sortedB[2].mapRecord.value(), 9000);
  EXPECT_EQ(rig.Row(1).substr(0, 7), "Reich A");
  EXPECT_EQ(rig.Row(2).substr(0, 7), "Reich B");
}

// The text line only decides the order. Records rebuilt from it would lose digits, so the large
// army has to come back equal in all its fields.
TEST(SortArmies, WritesTheRecordsThemselvesBack) {
  // Values that the text form would cut: a seven-digit count, map record
  // 10000, a bonus above 999.
  ArmyRecord big = Army(201, 10000, 12345678, "KS ", 1234, -300);
  big.stepCounter = 7;
  big.bonus = 2000;
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir());
  test::WriteArmyFile(rig.dir(), 'A', {big, Army(101, 1, 1, "A  ")});
  RunOnRealmA(rig, SortArmies);
  const auto sorted = test::ReadArmies(rig.dir(), 'A');
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0].number, 101);
  EXPECT_EQ(sorted[1], big);
  // The number comes first and the map record second, so comparing the lines as text orders by
  // number and then by map record. The map record is used as stored, 9489, and not as a field
  // number.
  EXPECT_EQ(ArmySortLine(Army(201, 9489, 500, "K  ", 2, 10)), "2019489   500K    2 10  0  0");
}

ArmyRecord A201() {
  return Army(201, k0512, 500, "K  ", 2, 10);
}
// Differs from A201 in count, leaders and move points, so a merge shows in all three: 500 + 300 =
// 800, 2 + 1 = 3, and the lower of 10 and 6.
ArmyRecord A202() {
  return Army(202, 700, 300, "K  ", 1, 6);
}

// After the two numbers comes the question whether to correct. Enter accepts its capital N and
// merges, whereas a typed small n leaves both armies alone. Enter at the next army prompt ends the
// command.
TEST(MergeArmies, AddsCountsAndLeadersAndNumbersTheAbsorbed987) {
  struct Case {
    const char* name;
    std::string keys;
    int count, leaders, movePoints;
    int second;  // number of record 3 afterwards
  } cases[] = {
      {"merged", "type 201\nkey Enter\ntype 202\nkey Enter\nkey Enter\nkey Enter\n", 800, 3, 6,
       987},
      {"lower-case n does not merge",
       "type 201\nkey Enter\ntype 202\nkey Enter\ntype n\nkey Enter\nkey Enter\n", 500, 2, 10, 202},
      {"into itself is refused", "type 201\nkey Enter\ntype 201\nkey Enter\nkey Enter\n", 500, 2,
       10, 202},
      {"unknown army, then 0", "type 555\nkey Enter\nkey Enter\n", 500, 2, 10, 202},
      {"Esc after a merge keeps its men",
       "type 201\nkey Enter\ntype 202\nkey Enter\nkey Enter\nkey Esc\n", 800, 3, 6, 987},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys);
    test::WriteFixtureMap(rig.dir());
    test::WriteArmyFile(rig.dir(), 'A', {A201(), A202(), Army(987, 5, 40, "K  ", 4, 1)});
    const std::string tail = test::ArmyHeaderTail(rig.dir(), 'A');
    RunOnRealmA(rig, MergeArmies);
    const auto armies = test::ReadArmies(rig.dir(), 'A');
    // Merging removes no record. The absorbed army keeps its place and its 300 men and is only
    // renumbered to 987, so the file still holds three.
    ASSERT_EQ(armies.size(), 3u) << c.name;
    EXPECT_EQ(armies[0].number, 201) << c.name;
    EXPECT_EQ(armies[0].count, c.count) << c.name;
    EXPECT_EQ(armies[0].leaders, c.leaders) << c.name;
    EXPECT_EQ(armies[0].movePoints, c.movePoints) << c.name;
    EXPECT_EQ(armies[1].number, c.second) << c.name;
    EXPECT_EQ(armies[1].count, 300) << c.name;
    EXPECT_EQ(armies[2].count, 40) << c.name;  // an absorbed 987 is never merged
    EXPECT_EQ(test::ArmyHeaderTail(rig.dir(), 'A'), tail) << c.name;
  }
}

// Had 987 been accepted as the second army, the first would have grown to 540 men.
TEST(MergeArmies, TheAbsorbed987IsRefused) {
  HeadlessRig rig("type 201\nkey Enter\ntype 987\nkey Enter\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteArmyFile(rig.dir(), 'A', {A201(), Army(987, 5, 40, "K  ", 4, 1)});
  RunOnRealmA(rig, MergeArmies);
  EXPECT_EQ(test::ReadArmies(rig.dir(), 'A')[0].count, 500);
}

// The first snapshot is taken while the question is open and still shows 500 men. The second
// follows the Enter and shows the merged 800 men and 3 leaders in the same row.
TEST(MergeArmies, ShowsTheSummaryLine) {
  HeadlessRig rig(
      "type 201\nkey Enter\ntype 202\nkey Enter\nscreen\nkey Enter\nscreen\nkey Enter\n");
  test::WriteFixtureMap(rig.dir());
  test::WriteArmyFile(rig.dir(), 'A', {A201(), A202()});
  RunOnRealmA(rig, MergeArmies);
  const auto& shots = rig.backend().snapshots();
  ASSERT_EQ(shots.size(), 2u);
  // Collects the raw screen bytes, one per cell, so the ü of the title is the single code page
  // byte 0x81 in the expected text.
  auto row = [&](int shot, int r) {
    std::string out;
    for (int c = 1; c <= 40; ++c) out += static_cast<char>(shots[shot].at(r, c).ch);
    return out;
  };
  EXPECT_EQ(row(0, 1).substr(0, 30), "Heere zusammenf\x81gen    Reich A");
  EXPECT_EQ(row(0, 4), " 201  0512          500 K   2  Hf       ");
  // Map record 700 appears as its field, 9301.
  EXPECT_EQ(row(0, 8), " 202  9301          300 K   1  Hf       ");
  EXPECT_EQ(row(0, 10).substr(0, 12), "Korrektur? N");
  EXPECT_EQ(row(1, 4), " 201  0512          800 K   3  Hf       ");
}

// The prompts ask for the source army, the new number, the men and the leaders, then for
// confirmation. In the refused cases x dismisses the note, and the Enter after it leaves.
TEST(SplitArmy, SplitsOffANewArmy) {
  struct Case {
    const char* name;
    std::string keys;
    int count, leaders;
    bool added;
  } cases[] = {
      {"split",
       "type 201\nkey Enter\ntype 202\nkey Enter\ntype 300\nkey Enter\ntype 1\nkey "
       "Enter\nkey Enter\nkey Enter\n",
       500, 2, true},
      {"0 at once", "type 201\nkey Enter\nkey Enter\n", 800, 3, false},
      {"not confirmed",
       "type 201\nkey Enter\ntype 202\nkey Enter\ntype 300\nkey Enter\ntype "
       "1\nkey Enter\ntype j\nkey Enter\nkey Enter\n",
       800, 3, false},
      {"more men than the army",
       "type 201\nkey Enter\ntype 202\nkey Enter\ntype 900\nkey "
       "Enter\nkey Enter\nkey x\nkey Enter\n",
       800, 3, false},
      {"more leaders than the army",
       "type 201\nkey Enter\ntype 202\nkey Enter\ntype 10\nkey "
       "Enter\ntype 4\nkey Enter\nkey x\nkey Enter\n",
       800, 3, false},
      {"Esc at the count", "type 201\nkey Enter\ntype 202\nkey Enter\nkey Esc\nkey Enter\n", 800, 3,
       false},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys);
    test::WriteFixtureMap(rig.dir());
    ArmyRecord source = Army(201, k0512, 800, "K  ", 3, 10);
    source.stepCounter = 4;
    source.bonus = 60;
    test::WriteArmyFile(rig.dir(), 'A', {source});
    const std::string tail = test::ArmyHeaderTail(rig.dir(), 'A');
    const std::string before = test::FileBytes(rig.dir(), "heere.A");
    RunOnRealmA(rig, SplitArmy);
    const auto armies = test::ReadArmies(rig.dir(), 'A');
    ASSERT_EQ(armies.size(), c.added ? 2u : 1u) << c.name;
    // The source gives up only men and leaders: 800 - 300 = 500 and 3 - 1 = 2. Its step counter
    // and its bonus of 60 stay.
    ArmyRecord expected = source;
    expected.count = c.count;
    expected.leaders = static_cast<int16_t>(c.leaders);
    EXPECT_EQ(armies[0], expected) << c.name;
    if (c.added) {
      // The new army takes over field, kind, move points and step counter from the source, but not
      // the bonus.
      ArmyRecord part = Army(202, k0512, 300, "K  ", 1, 10);
      part.stepCounter = 4;
      EXPECT_EQ(armies[1], part) << c.name;
    } else {
      // With nothing split off, even a rewritten header would count as a change.
      EXPECT_EQ(test::FileBytes(rig.dir(), "heere.A"), before) << c.name;
    }
    EXPECT_EQ(test::ArmyHeaderTail(rig.dir(), 'A'), tail) << c.name;
  }
}

// The realm range is left unset on purpose, so RunOnRealmA cannot be used.
TEST(MergeAndSplit, WithoutARealmSayNothingIsChosen) {
  for (void (*command)(Session&) : {&MergeArmies, &SplitArmy}) {
    HeadlessRig rig("key x\n");
    test::WriteFixtureMap(rig.dir());
    const auto files = rig.dir().List();
    EXPECT_TRUE(rig.Run([&] { command(rig.session()); }));
    // The text has 19 characters but takes 20 bytes, because the ä needs two in UTF-8.
    EXPECT_EQ(rig.Row(1).substr(0, 20), "Kein Reich gewählt!");
    EXPECT_EQ(rig.dir().List(), files);
  }
}

}  // namespace
}  // namespace vardun
