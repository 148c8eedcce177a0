#include "map/text_map_draw.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/format.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Columns col..col+n-1 of a row as UTF-8.
std::string Shown(const HeadlessRig& rig, int row, int col, int n) {
  return Cp437ToUtf8(rig.Text(row, col, n));
}

// The column of the cell of record a + j in the hex row of middle record a.
int CellCol(int a, int j) {
  return ((a / 100) % 2) * 3 + 1 + (j + 5) * 6;
}

TEST(TextMap, WindowShowsTheRecordsOfEachRow) {
  HeadlessRig rig("");
  const GameDir& dir = rig.dir();
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == 4547) m.owner = 'C';
    if (r == 4548) m.armies = "QA";
    if (r == 4549) {
      m.owner = 'B';
      m.armies = "A";
    }
  });
  LandFile land(dir);
  DrawTextMap(rig.con(), rig.state(), BuiltInTables(), land, 5050);

  // Every cell shows its record's field number; odd rows are shifted by three.
  for (int k = 0; k < 12; ++k) {
    const int a = 5050 + (k - 5) * 100;
    for (int j = -5; j <= 5; ++j) {
      const int col = CellCol(a, j);
      EXPECT_EQ(rig.Text(2 * k + 1, col + 1, 4),
                FieldNo4(land.Read(MapRecordNo(a + j))->fieldNumber.value()))
          << "row " << k << " cell " << j;
    }
  }
  EXPECT_EQ(CellCol(4550, -5), 4);  // top row 4545..4555, shifted
  EXPECT_EQ(rig.Text(1, 5, 4), FieldNo4(test::FixtureFieldNumber(4545)));
  EXPECT_EQ(rig.Text(23, 2, 4), FieldNo4(test::FixtureFieldNumber(5645)));
  EXPECT_EQ(rig.Text(1, 1, 3), "   ");

  // Owner letter, army letter in lower case, owner before army.
  EXPECT_EQ(rig.Text(1, CellCol(4550, -3) + 5, 1), "C");
  EXPECT_EQ(rig.At(1, CellCol(4550, -3) + 5).bg, 1);
  EXPECT_EQ(rig.Text(1, CellCol(4550, -2) + 5, 1), "q");
  EXPECT_EQ(rig.At(1, CellCol(4550, -2) + 5).fg, 14);
  EXPECT_EQ(rig.At(1, CellCol(4550, -2) + 5).bg, 4);
  EXPECT_EQ(rig.Text(1, CellCol(4550, -1) + 5, 1), "B");
  EXPECT_EQ(rig.At(1, CellCol(4550, -1) + 5).bg, 4);

  // The right panel.
  EXPECT_EQ(Shown(rig, 1, 72, 7), "0 ░░ ░░");
  EXPECT_EQ(Shown(rig, 8, 72, 7), "7 └─ ┐│");
  EXPECT_EQ(Shown(rig, 9, 72, 7), "S  B  F");
  EXPECT_EQ(rig.At(9, 72).bg, 4);
  EXPECT_EQ(rig.Text(10, 72, 7), "P =peil");
  EXPECT_EQ(rig.Text(18, 72, 8), " Nummer ");
  EXPECT_EQ(Shown(rig, 22, 75, 5), "◄←♦→►");
  EXPECT_EQ(Shown(rig, 20, 77, 1), "↑");
  EXPECT_EQ(Shown(rig, 24, 77, 1), "↓");
}

TEST(TextMap, CellsOffTheMapOrOutsideTheirRow) {
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir());
  LandFile land(rig.dir());
  // Centre at the start of a row: the left cells would belong to the row above.
  DrawTextMap(rig.con(), rig.state(), BuiltInTables(), land, 5003);
  EXPECT_EQ(rig.Text(11, 1, 6), "++++++");   // 4998
  EXPECT_EQ(rig.Text(12, 13, 6), "++++++");  // 5000
  EXPECT_EQ(rig.Text(11, 20, 4), FieldNo4(test::FixtureFieldNumber(5001)));
  // The top of the map: the rows above record 1 are all off the map.
  DrawTextMap(rig.con(), rig.state(), BuiltInTables(), land, 250);
  for (int col = 1; col <= 66; col += 6) EXPECT_EQ(rig.Text(1, col, 6), "++++++") << col;
  EXPECT_EQ(rig.Text(7, 2, 4), FieldNo4(test::FixtureFieldNumber(45)));
  // A centre far off the map draws only "++++++".
  DrawTextMap(rig.con(), rig.state(), BuiltInTables(), land, -3000);
  EXPECT_EQ(rig.Text(11, 31, 6), "++++++");
}

TEST(TextMap, EdgeGlyphsAndColours) {
  HeadlessRig rig("");
  const int r = 5050;
  test::WriteFixtureMap(rig.dir(), [&](int n, MapRecord& m) {
    if (n == r) {
      m.rivers = 3;  // west and south-west
      m.roads = 4;   // across the south-east edge
      m.building = 1;
      m.mine = 2;
    }
    if (n == r + 100) m.terrain = kTerrainWater;  // south-east neighbour
    if (n == r + 1) {
      m.bridges = 1;
      m.terrain = kTerrainMountains;
    }
  });
  LandFile land(rig.dir());
  DrawHexCell(rig.con(), BuiltInTables(), land, r, 11, 31);
  DrawHexCell(rig.con(), BuiltInTables(), land, r + 1, 11, 37);

  EXPECT_EQ(Shown(rig, 11, 31, 6), "│" + Cp437ToUtf8(FieldNo4(4951)) + " ");
  EXPECT_EQ(Shown(rig, 12, 31, 6), "└──┐│ ");
  EXPECT_EQ(rig.At(11, 31).fg, 9);   // river
  EXPECT_EQ(rig.At(12, 34).fg, 9);   // corner
  EXPECT_EQ(rig.At(12, 35).fg, 12);  // road
  EXPECT_EQ(rig.At(11, 31).bg, kTerrainLowland);
  // Number light red for the building, blinking for the deposit.
  EXPECT_EQ(rig.At(11, 32).fg, 12);
  EXPECT_TRUE(rig.At(11, 32).blink);
  // A bridge alone is an X; a plain field's number is 7 - terrain on terrain.
  EXPECT_EQ(rig.Text(11, 37, 1), "X");
  EXPECT_EQ(rig.At(11, 38).fg, 0);
  EXPECT_EQ(rig.At(11, 38).bg, kTerrainMountains);
  EXPECT_FALSE(rig.At(11, 38).blink);
  // No river on its own lower edges nor on the west neighbour's south-east edge.
  EXPECT_EQ(Shown(rig, 12, 37, 1), " ");
}

TEST(TextMap, PointerFindsTheCellUnderIt) {
  // Every character cell of the map area maps to the cell drawn there.
  for (int centre : {5050, 5003, 5098, 5150, 250}) {
    for (int row = 1; row <= 24; ++row) {
      for (int col = 1; col <= 69; ++col) {
        auto cell = CellUnderPointer(centre, (col - 1) * 8 + 3, (row - 1) * 8 + 3);
        if (!cell) continue;
        EXPECT_TRUE(row == cell->row || row == cell->row + 1);
        EXPECT_GE(col, cell->col);
        EXPECT_LT(col, cell->col + 6);
      }
    }
  }
  auto centreCell = CellUnderPointer(5050, 32 * 8, 11 * 8);
  ASSERT_TRUE(centreCell);
  EXPECT_EQ(centreCell->record, 5050);
  EXPECT_FALSE(CellUnderPointer(5003, 0, 80));    // a "++++++" cell
  EXPECT_FALSE(CellUnderPointer(5050, 5, 0));     // the blank before a shifted row
  EXPECT_FALSE(CellUnderPointer(5050, 540, 80));  // right of an unshifted row
  EXPECT_FALSE(CellUnderPointer(-700, 256, 88));  // centre off the map
}

}  // namespace
}  // namespace vardun
