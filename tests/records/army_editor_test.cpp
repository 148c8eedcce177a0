/*
 * Runs the army editor on a headless rig whose script supplies the keystrokes, then checks the
 * list entries, the screen or the stored armies. A test builds a rig from its script, writes the
 * fixture map and the file heere.A into the rig's folder, and only then starts the editor, which
 * works on those files. A script has to answer the prompts in their order and finish by leaving
 * the list, so a new prompt in the editor means new keys here.
 */
#include "records/army_editor.h"

#include <gtest/gtest.h>

#include "platform/format.h"
#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Army;
using test::HeadlessRig;

// Armies store a map record, while the player sees and types a field number. This is the record
// whose field shows as 0512.
const int16_t k0512 = test::RecordOfFixtureField(512);

// The step counter has no prompt in the editor. Its value 3 therefore shows whether an edit keeps
// the parts of the record that it does not ask for.
ArmyRecord Warriors() {
  ArmyRecord a = Army(201, k0512, 500, "K  ", 2, 10);
  a.stepCounter = 3;
  a.bonus = 50;
  return a;
}

// The map has to be there as well, because the list and the field prompt work with field numbers
// that are looked up from map records.
void WriteGame(const GameDir& dir, std::vector<ArmyRecord> armies = {Warriors()}) {
  test::WriteFixtureMap(dir);
  test::WriteArmyFile(dir, 'A', armies);
}

// Enter alone accepts what a prompt already shows, so this walks through n prompts without
// changing them.
std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "key Enter\n";
  return keys;
}

// Runs the editor on realm A; the script ends by leaving the list.
HeadlessRig& RunEditor(HeadlessRig& rig) {
  rig.state().realmRange.Set('A', 'A');
  EXPECT_TRUE(rig.Run([&] { ArmyEditor(rig.session()); }));
  return rig;
}

// Entry 1 is the way back and also the heading, so army i (from 0) stands at entry i + 2, and the
// two action lines follow the last army.
TEST(ArmyEditor, ListsTheArmiesWithTheActionLines) {
  HeadlessRig rig("screen\nkey Enter\n");
  WriteGame(rig.dir(), {Warriors(), Army(302, 0, 1234567, "R", 1, 4)});
  RunEditor(rig);
  const auto& items = rig.state().ListItems;
  EXPECT_EQ(items[1], "zurück.    Anz     Hf  Bp Bon"_cp);
  EXPECT_EQ(items[2], "201 0512   500 K    2  10  50");
  // A field of map record 0 reads 0000; counts are cut to their column.
  EXPECT_EQ(items[3], "302 0000234567 R    1   4   0");
  EXPECT_EQ(items[4], "neues Heer");
  EXPECT_EQ(items[5], "letztes Heer löschen"_cp);
  const TextScreen& shot = rig.backend().snapshots().at(0);
  EXPECT_EQ(shot.at(5, 44).ch, '2');  // the box's first army line
  std::string row1;
  for (int c = 1; c <= 15; ++c) row1 += static_cast<char>(shot.at(1, c).ch);
  EXPECT_EQ(row1, "        Reich A");
}

// End goes to the deletion line and one Up from there to the new army. A chosen army asks in turn
// for number, field, count, kind, leaders, move points and bonus, which is why seven Enters accept
// a whole record.
TEST(ArmyEditor, AddsChangesAndDeletesArmies) {
  struct Case {
    const char* name;
    std::string keys;
    std::vector<ArmyRecord> expected;
  };
  ArmyRecord typed = Army(301, test::RecordOfFixtureField(7), 1500, "R  ", 3, 12);
  typed.bonus = 75;
  // Typing overwrites in place: three Rights and a 3 turn 0512 into 0513, and an 8 over the first
  // digit turns 500 into 800.
  ArmyRecord changed = Warriors();
  changed.count = 800;
  changed.mapRecord = MapRecordNo(test::RecordOfFixtureField(513));
  ArmyRecord cleared;
  const Case cases[] = {
      {"new army with every default",
       "key End\nkey Up\nkey Enter\n" + Enters(7),
       {Warriors(), cleared}},
      {"new army typed",
       "key End\nkey Up\nkey Enter\ntype 301\nkey Enter\ntype 7\nkey Enter\ntype 1500\nkey "
       "Enter\ntype R\nkey Enter\ntype 3\nkey Enter\ntype 12\nkey Enter\ntype 75\nkey Enter\n",
       {Warriors(), typed}},
      {"army changed",
       "key Down\nkey Enter\nkey Enter\nkey Right\nkey Right\nkey Right\ntype "
       "3\nkey Enter\ntype 8\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey "
       "Enter\n",
       {changed}},
      // A number field refuses letters: "abc" over the count keeps 500.
      {"letters over a number",
       "key Down\nkey Enter\nkey Enter\nkey Enter\ntype abc\nkey Enter\n" + Enters(4),
       {Warriors()}},
      {"unknown field keeps the old one",
       "key Down\nkey Enter\nkey Enter\ntype 0000\n" + Enters(6),
       {Warriors()}},
      {"last army deleted", "key End\nkey Enter\n", {}},
      {"nothing to delete", "key End\nkey Enter\nkey End\nkey Enter\n", {}},
      // The new army starts cleared, not from the deleted record.
      {"deleted, then new",
       "key End\nkey Enter\nkey End\nkey Up\nkey Enter\n" + Enters(7),
       {cleared}},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys + "key Enter\n");
    WriteGame(rig.dir());
    // The rest of the file header has to survive adding, changing and deleting alike.
    const std::string tail = test::ArmyHeaderTail(rig.dir(), 'A');
    RunEditor(rig);
    EXPECT_EQ(test::ReadArmies(rig.dir(), 'A'), c.expected) << c.name;
    EXPECT_EQ(test::ArmyHeaderTail(rig.dir(), 'A'), tail) << c.name;
  }
}

// The 9s typed at the earlier prompts make a partly edited record differ from the stored one.
// Comparing the whole file would then show a write made before the last prompt was answered.
TEST(ArmyEditor, EscAtAnyPromptWritesNothing) {
  for (int prompt = 0; prompt < 7; ++prompt) {
    for (bool fresh : {false, true}) {
      std::string keys = fresh ? "key End\nkey Up\nkey Enter\n" : "key Down\nkey Enter\n";
      for (int k = 0; k < prompt; ++k) keys += "type 9\nkey Enter\n";
      keys += "key Esc\nkey Enter\n";
      HeadlessRig rig(keys);
      WriteGame(rig.dir());
      const std::string before = test::FileBytes(rig.dir(), "heere.A");
      RunEditor(rig);
      EXPECT_EQ(test::FileBytes(rig.dir(), "heere.A"), before) << prompt << fresh;
    }
  }
}

TEST(ArmyEditor, AFullListOffersNoNewArmy) {
  std::vector<ArmyRecord> many;
  for (int i = 0; i < 220; ++i) many.push_back(Army(100 + i, k0512, i, "A"));
  // Enter on the full-list line brings up a note, which x dismisses. End and Enter then delete the
  // last army, and the final Enter leaves.
  HeadlessRig rig("key End\nkey Up\nkey Enter\nkey x\nkey End\nkey Enter\nkey Enter\n");
  WriteGame(rig.dir(), many);
  RunEditor(rig);
  const auto& items = rig.state().ListItems;
  // Entry 198 holds army 196 counted from 0, hence number 100 + 196 = 296 and count 196.
  EXPECT_EQ(items[198], "296 0512   196 A    1   0   0");
  // The entries are read after the deletion, so the line already says 219 instead of 220.
  EXPECT_EQ(items[199], "Liste voll: 219 Heere");
  EXPECT_EQ(items[200], "letztes Heer löschen"_cp);
  // The note wrote nothing; the deletion removed the last army (not listed).
  const auto armies = test::ReadArmies(rig.dir(), 'A');
  ASSERT_EQ(armies.size(), 219u);
  // The numbers ran from 100 to 319, and 319 was the one deleted.
  EXPECT_EQ(armies.back().number, 318);
}

// RunEditor is not used here because it would choose realm A.
TEST(ArmyEditor, WithoutARealmDoesNothing) {
  HeadlessRig rig("key x\n");
  WriteGame(rig.dir());
  const auto files = rig.dir().List();
  EXPECT_TRUE(rig.Run([&] { ArmyEditor(rig.session()); }));
  EXPECT_EQ(rig.dir().List(), files);
}

}  // namespace
}  // namespace vardun
