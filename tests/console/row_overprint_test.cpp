/*
 * Checks that texts gathered by RowOverprint end up on the screen as if PrintAt had printed each
 * in turn. One test makes the same puts on two headless consoles and compares them cell by cell;
 * the other pins down when gathered text appears.
 */
#include "console/row_overprint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Gathered prints leave the screen as the same prints made one by one.
TEST(RowOverprint, LeavesTheScreenAsEveryPrintWould) {
  using Puts = std::vector<std::pair<int, std::string>>;
  struct Case {
    const char* what;
    int row;
    // Column and text, put in this order. In the first case "S:  7 " covers columns 6 to 11 only,
    // so the "34" of the longer text must stay in columns 12 and 13.
    Puts puts;
  } cases[] = {
      {"a shorter text over a longer one", 3, {{1, " 203 "}, {6, "S:  1234 "}, {6, "S:  7 "}}},
      {"gaps stay as they were", 4, {{2, "ab"}, {10, "cd"}, {11, "xyz"}, {40, "Q"}}},
      {"to the row's last column", 5, {{75, "123456"}, {79, "ab"}}},
      {"a text that wraps, between others", 6, {{1, "vorher"}, {78, "langer Text"}, {3, "XY"}}},
      {"in the bottom row of the window", 25, {{1, "unten"}, {70, "ueber den Rand"}, {2, "!"}}},
      {"a column before the first", 7, {{0, "null"}, {3, "drei"}}},
  };
  for (const Case& c : cases) {
    HeadlessRig direct(""), gathered("");
    for (HeadlessRig* rig : {&direct, &gathered}) {
      rig->con().Color(14, 1);
      for (int r = 1; r <= kScreenRows; ++r) rig->con().PrintAt(r, 1, std::string(80, '.'));
      // A second colour tells the cells the puts wrote from the untouched dots.
      rig->con().Color(3, 4);
    }
    for (const auto& [col, text] : c.puts) direct.con().PrintAt(c.row, col, text);
    {
      // The inner scope destroys row before the comparison, which brings out the gathered text
      // without a Flush call.
      RowOverprint row(gathered.con(), c.row);
      for (const auto& [col, text] : c.puts) row.Put(col, text);
    }
    for (int r = 1; r <= kScreenRows; ++r)
      for (int col = 1; col <= kScreenCols; ++col)
        ASSERT_EQ(gathered.At(r, col), direct.At(r, col))
            << c.what << ": row " << r << " column " << col << "\n"
            << gathered.Row(r) << "\n"
            << direct.Row(r);
  }
}

TEST(RowOverprint, AFlushShowsWhatWasGatheredAndStartsAnew) {
  HeadlessRig rig("");
  RowOverprint row(rig.con(), 2);
  row.Put(1, "abc");
  EXPECT_EQ(rig.Text(2, 1, 3), "   ");
  row.Flush();
  EXPECT_EQ(rig.Text(2, 1, 3), "abc");
  // Printed past row, so a second flush that still held "abc" would show.
  rig.con().PrintAt(2, 1, "xyz");
  row.Flush();  // nothing gathered since: the row stays
  EXPECT_EQ(rig.Text(2, 1, 3), "xyz");
}

}  // namespace
}  // namespace vardun
