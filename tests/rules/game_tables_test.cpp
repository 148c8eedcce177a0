#include "rules/game_tables.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

TEST(GameTables, BuiltFromTheirLists) {
  const GameTables& st = BuiltInTables();
  EXPECT_EQ(RealmName('A'), "Melnibonee");
  EXPECT_EQ(RealmName('Q'), "Monster");
  EXPECT_EQ(RealmName('Y'), "Y");
  EXPECT_EQ(st.RealmNameOf('B'), "Gnomenland");
  EXPECT_EQ(&BuiltInTables(), &st);  // built once
  EXPECT_EQ(RealmName('Z'), "");     // no entry, and no lookup past the table
  EXPECT_EQ(RealmName(' '), "");
  EXPECT_EQ(st.realmNames[0], "");
  struct Cell {
    int terrain, column, value;
  } terrain[] = {{0, 0, 1}, {0, 1, 72},  {1, 5, 18}, {1, 6, 12},
                 {4, 0, 9}, {7, 3, 920}, {7, 6, 980}};
  for (const auto& c : terrain)
    EXPECT_EQ(st.terrain[c.terrain][c.column], c.value) << c.terrain << "," << c.column;
  // First and last number of the glyph list and one of each kind in between.
  struct Glyph {
    int kind, variant, column, value;
  } glyphs[] = {{1, 1, 4, 9},   {1, 8, 5, 216}, {2, 7, 6, 217}, {3, 8, 5, 215},
                {4, 5, 6, 194}, {5, 3, 5, 179}, {5, 8, 6, 196}, {5, 8, 4, 9}};
  for (const auto& g : glyphs)
    EXPECT_EQ(st.mapGlyphs[g.kind][g.variant][g.column], g.value)
        << g.kind << "," << g.variant << "," << g.column;
}

}  // namespace
}  // namespace vardun
