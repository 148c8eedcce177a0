#include <gtest/gtest.h>

#include <fstream>

#include "platform/history.h"
#include "shell/main_menu.h"
#include "shell/menu_table.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

// The item whose label holds `text`.
const MenuItem& ItemWith(const std::string& text) {
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i)
    if (table[i].label.find(text) != std::string::npos) return table[i];
  ADD_FAILURE() << text;
  return table[1];
}

// The labels of the steps run this turn carry a check mark in their leading
// blank; `checklist = false` draws the original screen.
TEST(Checklist, TheMenuMarksTheStepsRunThisTurn) {
  test::HeadlessRig rig("");
  std::ofstream(rig.dir().root() / "spielzug.dat") << " 3\r\n";
  History history(rig.dir().root());
  for (const char* label : {" (1) Spielzug ", " (2) Monster "}) {
    const int e = history.Begin(label, 3);
    std::ofstream(rig.dir().root() / "bericht.A", std::ios::app) << label << "\r\n";
    history.End(e);
  }
  const MenuItem& first = ItemWith("(1) Spielzug");
  const MenuItem& second = ItemWith("(2) Monster");
  const MenuItem& open = ItemWith("(9) Startkontrolle");
  DrawMainMenu(rig.session(), 0);
  EXPECT_EQ(rig.At(first.row, first.col).ch, 251);
  EXPECT_EQ(rig.At(second.row, second.col).ch, 251);
  EXPECT_EQ(rig.At(open.row, open.col).ch, ' ');

  rig.settings().checklist = false;
  DrawMainMenu(rig.session(), 0);
  EXPECT_EQ(rig.At(first.row, first.col).ch, ' ');
}

// "U" in the main menu takes the last command back after "J"; any other
// answer leaves the game as it is.
TEST(Checklist, TheUndoKeyOfTheMenu) {
  test::HeadlessRig rig("key U\nkey N\nkey U\nkey J\nkey Enter\n");
  const auto dir = rig.dir().root();
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  std::ofstream(dir / "bericht.A") << "alt\r\n";
  History history(dir);
  const FileState before = history.Current();
  const int e = history.Begin(" (10) Bewegen       ", 3);
  std::ofstream(dir / "bericht.A") << "neu\r\n";
  history.End(e);
  const FileState after = history.Current();
  EXPECT_FALSE(rig.Run([&] { MainMenu(rig.session()); }));
  EXPECT_EQ(history.Current(), before);
  // The undo is in the history, so that it can be undone in turn.
  EXPECT_EQ(history.Finished().front().label, "vardun undo 1");
  EXPECT_NE(after, before);
}

}  // namespace
}  // namespace vardun
