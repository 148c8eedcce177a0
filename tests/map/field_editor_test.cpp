#include "map/field_editor.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/format.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using test::HeadlessRig;

constexpr int kField = 5051;

std::string Shown(const TextScreen& screen, int row, int col, int n) {
  std::string out;
  for (int c = col; c < col + n; ++c) AppendUtf8(out, Cp437ToUnicode(screen.at(row, c).ch));
  return out;
}

// Record 5051 belongs to B and carries deposit 3; B already has a building
// elsewhere.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == kField) {
      m.owner = 'B';
      m.mine = 3;
      m.armies = "BA";
    }
    if (r == 7000) {
      m.owner = 'B';
      m.building = 1;
    }
  });
  MineFile mines(dir);
  for (int m = 1; m <= 4; ++m) {
    MineRecord d;
    d.mapRecord = MapRecordNo(m == 3 ? kField : m * 1000);
    d.kind = m == 3 ? 'K' : 'E';
    d.yield = static_cast<int16_t>(m * 40);
    d.finder = m == 3 ? 'b' : ' ';
    EXPECT_TRUE(mines.Write(m, d));
  }
  test::AddBuilding(dir, 'B', test::Building(7000, 'B', "Alte Burg", BuildMonths::Finished()));
}

// Runs the editor on record r; returns r as the editor left it.
int RunEditor(HeadlessRig& rig, int r) {
  OpenMap map(rig.dir());
  EXPECT_TRUE(rig.Run([&] { FieldEditor(rig.session(), map, r); }));
  return r;
}

BuildingRecord BuildingAt(const GameDir& dir, int k) {
  return *BuildingFile(dir, *RealmLetter::From('B'), FileAccess::kReadOnly).Read(k);
}

TEST(FieldEditor, ShowsTheFieldAndPutsTheScreenBack) {
  HeadlessRig rig("screen\nkey x\n");
  WriteGame(rig.dir());
  BuildingRecord city = test::Building(kField, 'S', "Nordwacht", BuildMonths::Finished());
  city.armamentByMonth[0] = 10000;
  city.armamentByMonth[11] = 5000;
  test::AddBuilding(rig.dir(), 'B', city);
  test::ChangeField(rig.dir(), kField, [](MapRecord& m) { m.building = 1; });
  test::AddArmies(rig.dir(), 'B',
                  {test::Army(201, kField, 1500, "K", 2, 12), test::Army(202, 4000, 10, "K")});
  test::AddArmies(rig.dir(), 'A', {test::Army(301, kField, 75, "R", 1, 4)});
  rig.con().Color(2, 3);
  rig.con().PrintAt(5, 5, "vorher");
  const TextScreen before = rig.con().screen();
  const std::string land = test::FileBytes(rig.dir(), "land.dat");

  EXPECT_EQ(RunEditor(rig, kField), kField);
  ASSERT_EQ(rig.backend().snapshots().size(), 1u);
  const TextScreen& s = rig.backend().snapshots()[0];
  EXPECT_EQ(Shown(s, 2, 1, 12), " Gnomenland ");
  EXPECT_EQ(s.at(2, 2).fg, 14);
  EXPECT_EQ(s.at(2, 2).bg, 5);
  EXPECT_EQ(Shown(s, 4, 1, 13), " Stadt: (Fe)░");
  EXPECT_EQ(Shown(s, 5, 1, 12), " Nordwacht ░");
  EXPECT_EQ(Shown(s, 6, 1, 15), " Kap.: 25.000 ░");
  EXPECT_EQ(Shown(s, 7, 1, 9), " Kupfer ░");
  EXPECT_EQ(Shown(s, 8, 1, 13), " 120  GS (b)░");
  EXPECT_EQ(s.at(8, 2).fg, 9);
  EXPECT_EQ(Shown(s, 10, 1, 32), " B: 201   1500 K  , 2 Hf ( 12) ░");
  EXPECT_EQ(Shown(s, 11, 1, 32), " A: 301     75 R  , 1 Hf (  4) ░");
  EXPECT_EQ(Shown(s, 12, 1, 2), "░░");
  // The field's tile: number, owner, building, deposit, armies.
  EXPECT_EQ(Shown(s, 11, 56, 4), FieldNo4(test::FixtureFieldNumber(kField)));
  EXPECT_EQ(Shown(s, 11, 61, 1), "B");
  EXPECT_EQ(Shown(s, 11, 54, 1), "▄");
  EXPECT_EQ(s.at(11, 54).fg, 12);
  EXPECT_EQ(Shown(s, 13, 54, 1), "K");
  EXPECT_EQ(s.at(13, 54).bg, 15);
  EXPECT_EQ(Shown(s, 14, 54, 2), "BA");
  // The neighbours around it (row 50 is even).
  EXPECT_EQ(Shown(s, 4, 50, 4), FieldNo4(test::FixtureFieldNumber(kField - 101)));   // NW
  EXPECT_EQ(Shown(s, 4, 63, 4), FieldNo4(test::FixtureFieldNumber(kField - 100)));   // NE
  EXPECT_EQ(Shown(s, 11, 43, 4), FieldNo4(test::FixtureFieldNumber(kField - 1)));    // W
  EXPECT_EQ(Shown(s, 11, 69, 4), FieldNo4(test::FixtureFieldNumber(kField + 1)));    // E
  EXPECT_EQ(Shown(s, 18, 49, 4), FieldNo4(test::FixtureFieldNumber(kField + 99)));   // SW
  EXPECT_EQ(Shown(s, 18, 62, 4), FieldNo4(test::FixtureFieldNumber(kField + 100)));  // SE
  EXPECT_EQ(Shown(s, 23, 1, 11), " S:  Stadt ");
  EXPECT_EQ(Shown(s, 24, 1, 11), " M:  Mine  ");
  EXPECT_EQ(Shown(s, 25, 79, 2), "░ ");

  EXPECT_TRUE(rig.con().screen() == before);
  EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land);
}

TEST(FieldEditor, CreatesChangesAndRemovesTheBuilding) {
  struct Step {
    const char* keys;
    bool redraw;  // the editor asks for a redraw (r becomes 0)
    int16_t building;
    int16_t mapRecord;
    char kind;
    const char* name;
    BuildMonths months;
  } steps[] = {
      // A new record (kind "-", name "?" as defaults) is appended.
      {"key s\ntype f\nkey Enter\ntype Nordwacht\nkey Enter\ntype 3\nkey Enter\n", true, 1, kField,
       'F', "Nordwacht", BuildMonths::Months(3)},
      {"key S\nkey Enter\nkey Enter\ntype Fe\nkey Enter\n", false, 1, kField, 'F', "Nordwacht",
       BuildMonths::Finished()},
      // x at the kind prompt removes it but keeps the record on the field.
      {"key s\ntype x\nkey Enter\n", true, 0, kField, '-', "-", BuildMonths::Months(0)},
      // The next "S" reuses that record.
      {"key s\ntype B\nkey Enter\nkey Del\ntype Turm\nkey Enter\nkey Enter\n", false, 1, kField,
       'B', "Turm", BuildMonths::Months(0)},
      // x at the month prompt removes it and moves the record to record 1.
      {"key s\nkey Enter\nkey Enter\ntype x\nkey Enter\n", false, 0, 1, '-', "-",
       BuildMonths::Months(0)},
  };
  vardun::testing::TempGameDir game;
  WriteGame(game.dir());
  for (const Step& st : steps) {
    HeadlessRig rig(st.keys, game.dir().root());
    EXPECT_EQ(RunEditor(rig, kField), st.redraw ? 0 : kField) << st.keys;
    EXPECT_EQ(test::ReadField(game.dir(), kField).building, st.building) << st.keys;
    BuildingFile bau(game.dir(), *RealmLetter::From('B'), FileAccess::kReadOnly);
    EXPECT_EQ(bau.lastRecord(), 3) << st.keys;
    BuildingRecord b = BuildingAt(game.dir(), 3);
    EXPECT_EQ(b.mapRecord.value(), st.mapRecord) << st.keys;
    EXPECT_EQ(b.kind, st.kind) << st.keys;
    EXPECT_EQ(Trim(b.name), st.name) << st.keys;
    EXPECT_EQ(b.buildMonths, st.months) << st.keys;
    EXPECT_EQ(Trim(BuildingAt(game.dir(), 2).name), "Alte Burg");
  }
}

TEST(FieldEditor, PromptLines) {
  struct Case {
    const char* keys;
    const char* line;  // row 24 while the first answer is asked for
  } cases[] = {
      // The field number moves on to the next print zone (column 15) in blanks.
      {"key s\nscreen\nkey Enter\nkey Enter\nkey Enter\n", "Gemark 4950   H/F/S/B/x? -"},
      {"key m\nscreen\nkey Enter\nkey Enter\n", " Kupfer       Reich? b"},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys);
    WriteGame(rig.dir());
    RunEditor(rig, kField);
    ASSERT_EQ(rig.backend().snapshots().size(), 1u) << c.keys;
    const std::string line = c.line;
    EXPECT_EQ(Shown(rig.backend().snapshots()[0], 24, 1, static_cast<int>(line.size())), line)
        << c.keys;
  }
}

TEST(FieldEditor, ChangesTheDeposit) {
  HeadlessRig rig("key m\ntype a\nkey Enter\nkey Del\nkey Del\nkey Del\ntype 45\nkey Enter\n");
  WriteGame(rig.dir());
  EXPECT_EQ(RunEditor(rig, kField), kField);
  MineFile mines(rig.dir(), FileAccess::kReadOnly);
  MineRecord d = *mines.Read(3);
  EXPECT_EQ(d.finder, 'a');
  EXPECT_EQ(d.yield, 45);
  EXPECT_EQ(d.kind, 'K');
  EXPECT_EQ(d.mapRecord.value(), kField);
  EXPECT_EQ(mines.Read(2)->yield, 80);
  EXPECT_EQ(mines.Read(4)->yield, 160);
}

TEST(FieldEditor, KeysThatHaveNothingToEditWriteNothing) {
  struct Case {
    int r;
    const char* keys;
  } cases[] = {
      {4000, "key m\nkey x\n"},  // no deposit on the field: says so, waits for a key
      {4000, "key s\nkey x\n"},  // no owner: no building file
      {1, "key m\nkey x\n"},     // a corner: neighbours outside the map
      {10000, "key x\n"},       {100, "key Esc\n"}, {kField, "key F1\n"},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys);
    WriteGame(rig.dir());
    const auto files = rig.dir().List();
    const std::string land = test::FileBytes(rig.dir(), "land.dat");
    const std::string mines = test::FileBytes(rig.dir(), "mine.dat");
    const std::string bau = test::FileBytes(rig.dir(), "bau.B");
    EXPECT_EQ(RunEditor(rig, c.r), c.r) << c.r << " " << c.keys;
    EXPECT_EQ(rig.dir().List(), files);
    EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land);
    EXPECT_EQ(test::FileBytes(rig.dir(), "mine.dat"), mines);
    EXPECT_EQ(test::FileBytes(rig.dir(), "bau.B"), bau);
  }
}

// Esc cancels every prompt of the editor and Ctrl keys are no text: the
// game's files stay byte for byte as they were.
TEST(FieldEditor, EscAndCtrlKeysAtThePromptsWriteNothing) {
  const char* cases[] = {
      // "S" on the field with a building: Esc at the kind, the name, the month.
      "key s\nkey Esc\n",
      "key s\nkey Esc\nkey Enter\nkey Enter\n",
      "key s\nkey Enter\nkey Esc\n",
      "key s\nkey Enter\ntype Neu\nkey Esc\n",
      "key s\nkey Enter\nkey Enter\nkey Esc\n",
      "key s\ntype x\nkey Esc\n",
      // Kinds the prompt does not name are asked again; Ctrl-U is no kind.
      "key s\ntype q\nkey Enter\ntype \x15\nkey Enter\nkey Esc\n",
      // "M": Esc at the realm and at the value.
      "key m\nkey Esc\n",
      "key m\nkey Esc\nkey Esc\n",
      "key m\ntype c\nkey Enter\nkey Esc\n",
      "key m\ntype 9\nkey Enter\ntype 99\nkey Esc\n",
  };
  for (const char* keys : cases) {
    HeadlessRig rig(keys);
    WriteGame(rig.dir());
    test::AddBuilding(rig.dir(), 'B',
                      test::Building(kField, 'H', "Hauptstadt", BuildMonths::Finished()));
    test::ChangeField(rig.dir(), kField, [](MapRecord& m) { m.building = 1; });
    const auto files = rig.dir().List();
    std::vector<std::string> before;
    for (const auto& f : files) before.push_back(test::FileBytes(rig.dir(), f));
    EXPECT_EQ(RunEditor(rig, kField), kField) << keys;
    ASSERT_EQ(rig.dir().List(), files) << keys;
    for (std::size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(test::FileBytes(rig.dir(), files[i]), before[i]) << keys << files[i];
  }
}

TEST(FieldEditor, CtrlKeysNeverGoIntoANameAndAFieldWithoutBuildingGetsOne) {
  HeadlessRig rig(
      "key s\ntype q\nkey Enter\ntype s\nkey Enter\nkey Del\ntype A\x15\x01"
      "b\n"
      "key Enter\ntype 2\nkey Enter\n");
  WriteGame(rig.dir());
  EXPECT_EQ(RunEditor(rig, kField), 0);
  BuildingFile bau(rig.dir(), *RealmLetter::From('B'), FileAccess::kReadOnly);
  ASSERT_EQ(bau.lastRecord(), 3);
  BuildingRecord b = BuildingAt(rig.dir(), 3);
  EXPECT_EQ(b.kind, 'S');
  EXPECT_EQ(Trim(b.name), "Ab");
  EXPECT_EQ(b.buildMonths, BuildMonths::Months(2));
  EXPECT_EQ(test::ReadField(rig.dir(), kField).building, 1);
}

TEST(FieldEditor, SaysWhyAKeyDoesNothing) {
  struct Case {
    int r;
    const char* keys;
    const char* line;
  } cases[] = {
      {4000, "key s\nscreen\nkey x\n", "Die Gemark gehört keinem Reich"},
      {4000, "key m\nscreen\nkey x\n", "Auf dieser Gemark liegt keine Mine."},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(c.keys);
    WriteGame(rig.dir());
    RunEditor(rig, c.r);
    ASSERT_EQ(rig.backend().snapshots().size(), 1u);
    const std::string line = c.line;
    EXPECT_EQ(
        Shown(rig.backend().snapshots()[0], 24, 1, static_cast<int>(Utf8ToCp437(line).size())),
        line);
  }
}

// A full building file (lastRecord 32767) takes no new building: the map
// does not get a building that has no record.
TEST(FieldEditor, AFullBuildingFileIsRefusedWithAMessage) {
  HeadlessRig rig("key s\nscreen\nkey x\n");
  WriteGame(rig.dir());
  {
    BuildingFile bau(rig.dir(), *RealmLetter::From('B'));
    BuildingRecord filler = test::Building(9999, 'B', "x", BuildMonths::Finished());
    ASSERT_TRUE(bau.Write(kMaxCountedRecord, filler));
    bau.SetLastRecord(kMaxCountedRecord);
  }
  const std::string land = test::FileBytes(rig.dir(), "land.dat");
  const std::string bauBytes = test::FileBytes(rig.dir(), "bau.B");
  EXPECT_EQ(RunEditor(rig, kField), kField);
  EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land);
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.B"), bauBytes);
  EXPECT_EQ(Shown(rig.backend().snapshots()[0], 24, 1, 12), "bau.B ist vo");
}

}  // namespace
}  // namespace vardun
