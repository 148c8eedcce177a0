#include "shell/menu_table.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

// Every item runs its command: a line lost when the table is edited shows
// here, not only when the game master clicks the item.
TEST(MenuTable, EveryItemButTheHeadingsAndEndeRunsACommand) {
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i) {
    const MenuItem& item = table[static_cast<std::size_t>(i)];
    EXPECT_EQ(item.number, i);
    const bool runsNothing = IsMenuHeading(i) || i == kMenuEnde;
    EXPECT_EQ(item.run == nullptr, runsNothing) << i << item.label;
  }
}

}  // namespace
}  // namespace vardun
