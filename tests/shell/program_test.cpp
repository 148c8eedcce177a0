// The real binary run headless: exit statuses, start-up failures and the
// screen dumps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/shared_state.h"
#include "shell/startup.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

using test::RunResult;
using test::RunVardun;

// Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A comma ends the item, an
// empty file or line counts as 0, and 99999 is held at 32767, the largest signed 16-bit value.
TEST(TurnNumber, FirstItemOfSpielzugDat) {
  struct Case {
    const char* text;
    int turn;
  } cases[] = {{"12\r\n", 12}, {" 12.5\r\n", 12}, {"13.5", 14}, {"\r\n", 0},
               {"", 0},        {"  7,x\r\n", 7},  {"-3\n", -3}, {"99999\r\n", 32767}};
  for (const auto& c : cases) EXPECT_EQ(TurnNumberOf(c.text), c.turn) << c.text;
}

// A script that runs out while the main menu waits is a normal end with 0, the same as choosing
// "Ende". Running out inside a command gives 3, so a script that is too short for its command is
// noticed.
TEST(Program, EndsCleanlyInMenuAndFailsWhileCommandWaits) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "game");
  tmp.Write("game/spielzug.dat", " 3\r\n");
  tmp.Write("ende.ev", "# Ende\nclick 4 70\n");
  tmp.Write("menu.ev", "click 7 9\n");
  tmp.Write("wait.ev", "click 6 66\n");  // a command that waits for a key
  std::string g = "--game-dir " + (tmp / "game").string() + " --events ";
  EXPECT_EQ(RunVardun(g + (tmp / "ende.ev").string(), tmp).status, 0);
  EXPECT_EQ(RunVardun(g + (tmp / "menu.ev").string(), tmp).status, 0);
  EXPECT_EQ(RunVardun(g + (tmp / "wait.ev").string(), tmp).status, 3);
}

TEST(Program, ScreenAndColourDumps) {
  TempDir tmp;
  tmp.Write("spielzug.dat", "7\r\n");
  tmp.Write("ev", "screen\nclick 4 70\n");
  std::string args = "--game-dir " + tmp.path().string() + " --events " + (tmp / "ev").string() +
                     " --screen-out " + (tmp / "s").string() + " --colours-out " +
                     (tmp / "c").string();
  ASSERT_EQ(RunVardun(args, tmp).status, 0);
  std::istringstream screens(tmp.Read("s"));
  std::string line;
  std::getline(screens, line);
  EXPECT_EQ(line, "--- screen 1 ---");
  std::getline(screens, line);
  std::getline(screens, line);
  // The label starts in column 5 with a blank of its own, which makes five blanks before the word.
  EXPECT_EQ(line.substr(0, 13), "     Spielzug");
  int lines = 0;
  while (std::getline(screens, line)) ++lines;
  // The heading and rows 1 and 2 are already read, so 23 of the first screen's 25 rows are left;
  // 25 more lines follow them.
  EXPECT_EQ(lines, 25 + 23);
  std::istringstream colours(tmp.Read("c"));
  std::getline(colours, line);
  std::getline(colours, line);
  // Three characters for each of the 80 cells of a row. The last digit of "071" agrees with the
  // background 1 that the menu gives the top left cell.
  ASSERT_EQ(line.size(), 240u);
  EXPECT_EQ(line.substr(0, 3), "071");
}

// The cases build on one another in the directory "leer": each adds what the one before lacked, so
// the order matters. Status 2 is common to them all, and only the message tells which check
// stopped the start.
TEST(Program, StartUpFailuresWriteNothing) {
  TempDir tmp;
  tmp.Write("ev", "click 4 70\n");
  std::string ev = " --events " + (tmp / "ev").string();
  // No game directory.
  RunResult r = RunVardun("--game-dir " + (tmp / "nichtda").string() + ev, tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("gibt es nicht"), std::string::npos);
  // No spielzug.dat.
  std::filesystem::create_directory(tmp / "leer");
  r = RunVardun("--game-dir " + (tmp / "leer").string() + ev, tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("spielzug.dat"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(tmp / "leer"));
  // Unknown event, with its line number.
  tmp.Write("leer/spielzug.dat", "1\r\n");
  tmp.Write("bad", "\n# comment\nklick 4 70\n");
  r = RunVardun("--game-dir " + (tmp / "leer").string() + " --events " + (tmp / "bad").string(),
                tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Zeile 3"), std::string::npos);
  // Unreadable events file.
  for (const char* unreadable : {"fehlt", "leer"}) {  // missing, a directory
    r = RunVardun(
        "--game-dir " + (tmp / "leer").string() + " --events " + (tmp / unreadable).string(), tmp);
    EXPECT_EQ(r.status, 2) << unreadable;
    EXPECT_NE(r.err.find("nicht lesbar"), std::string::npos) << unreadable;
  }
  // Malformed settings, with the line.
  tmp.Write("leer/vardun.toml", "sound = true\nexit_directory = \n");
  r = RunVardun("--game-dir " + (tmp / "leer").string() + ev, tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Zeile 2"), std::string::npos);
  // Left in place, the malformed settings would still be there to stop the next start before the
  // name clash is reported.
  std::filesystem::remove(tmp / "leer/vardun.toml");
  // Two names that differ only in case.
  tmp.Write("leer/heere.A", "");
  // This needs a file system that tells upper from lower case; elsewhere both writes reach the
  // same file and there is no clash.
  tmp.Write("leer/HEERE.A", "");
  r = RunVardun("--game-dir " + (tmp / "leer").string() + ev, tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("HEERE.A"), std::string::npos);
}

}  // namespace
}  // namespace vardun
