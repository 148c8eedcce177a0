/*
 * Starts external editors from a session on the headless backend. The failing start goes through
 * the main menu, so that the message and the return to the menu show in screen snapshots; the
 * successful one calls RunEditor directly and leaves its evidence in files of the game directory.
 */
#include "shell/editors.h"

#include <gtest/gtest.h>

#include "shell/main_menu.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

TEST(Editors, ProgramThatCannotRunGivesMessageAndMenuComesBack) {
  HeadlessRig rig("click 4 48\nscreen\nkey x\nscreen\nclick 4 70");
  rig.settings().wordstar = {"/nicht/vorhanden/ws"};
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  const auto& shots = rig.backend().snapshots();
  ASSERT_EQ(shots.size(), 2u);
  std::string line;
  for (int c = 1; c <= 80; ++c) line += static_cast<char>(shots[0].at(12, c).ch);
  EXPECT_EQ(line.find("Das Programm konnte nicht gestartet werden: /nicht/vorhanden/ws"), 0u);
  EXPECT_EQ(shots[1].at(4, 69).bg, 4);  // the menu again
}

TEST(Editors, RunsInTheGameDirectoryWithoutShell) {
  // With `sh -c`, the word after the command text becomes $0, so "a b;c" comes back whole only if
  // it was passed as one argument.
  HeadlessRig rig("");
  // The words reach the program as they are: no shell expands or splits them.
  rig.settings().tse = {"sh", "-c", "pwd > ort.txt; echo \"$0\" > arg.txt", "a b;c"};
  RunEditor(rig.session(), rig.settings().tse);
  std::ifstream ort(rig.dir().root() / "ort.txt");
  std::string where;
  std::getline(ort, where);
  EXPECT_EQ(std::filesystem::canonical(where), std::filesystem::canonical(rig.dir().root()));
  std::ifstream arg(rig.dir().root() / "arg.txt");
  std::string a;
  std::getline(arg, a);
  EXPECT_EQ(a, "a b;c");
}

}  // namespace
}  // namespace vardun
