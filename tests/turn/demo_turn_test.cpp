// The demo's first turn as docs/TURN.md walks it, played headless twice: by
// mouse (tests/turn/demo_turn/mouse.events) and by keyboard alone
// (keyboard.events). Both must run every step once, in order, and leave the
// same game; the start control reports the demo's planted mistakes and the
// army changed in the editor, nothing that the turn's armament explains.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "turn/game_consistency.h"
#include "worldgen/new_game.h"

namespace vardun::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VARDUN_SOURCE_DIR) / "tests/turn/demo_turn";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of the game directory (the history left out: it holds times).
std::map<std::string, std::string> GameFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadAll(e.path());
  return files;
}

struct PlayedTurn {
  std::map<std::string, std::string> files;
  std::string checklist;  // `history --turn`
};

PlayedTurn Play(const std::string& script) {
  TempDir tmp;
  NewGameOptions options;
  options.seed = 2;
  options.size = GameSize::kStandard;
  GenerateGame(tmp / "demo", options);
  const std::string game = "--game-dir " + (tmp / "demo").string();
  const RunResult run = RunVardun(game + " --seed 2 --events " + (kScripts / script).string() +
                                      " --screen-out " + (tmp / "screen.txt").string(),
                                  tmp);
  EXPECT_EQ(run.status, 0) << script << "\n" << run.err << tmp.Read("screen.txt");
  PlayedTurn t;
  t.checklist = RunVardun(game + " history --turn", tmp).out;
  ExpectConsistentGame(tmp / "demo");
  t.files = GameFiles(tmp / "demo");
  return t;
}

// The start control's findings, with their realm: the lines of bericht.x
// that start with "Heer" and are no movement losses.
std::vector<std::string> Findings(const PlayedTurn& t) {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'Q'; ++c) {
    const auto it = t.files.find(std::string("bericht.") + c);
    if (it == t.files.end()) continue;
    std::istringstream lines(it->second);
    for (std::string l; std::getline(lines, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.rfind("Heer", 0) == 0 && l.find(':') == std::string::npos)
        out.push_back(std::string(1, c) + " " + Cp437ToUtf8(l));
    }
  }
  return out;
}

TEST(DemoTurn, ByMouseAndByKeyboardEveryStepRunsOnceAndBothLeaveTheSameGame) {
  const PlayedTurn mouse = Play("mouse.events");
  const PlayedTurn keyboard = Play("keyboard.events");

  // Every step once, in order: one time on each of the 21 lines, nothing
  // open, twice or out of order.
  for (const PlayedTurn* t : {&mouse, &keyboard}) {
    std::istringstream lines(t->checklist);
    int steps = 0;
    for (std::string l; std::getline(lines, l);) {
      ++steps;
      EXPECT_EQ(l.find("offen"), std::string::npos) << l;
      EXPECT_EQ(l.find("-mal"), std::string::npos) << l;
      EXPECT_EQ(l.find("außer der Reihe"), std::string::npos) << l;
    }
    EXPECT_EQ(steps, 21) << t->checklist;
  }

  EXPECT_EQ(Findings(mouse), (std::vector<std::string>{
                                 "A Heer 102 falsche Anzahl!",
                                 "H Heer 101 falsche Anzahl!",
                                 "I Heer 399 ist nicht gerüstet!",
                                 "K Heer 101 zieht von 6648 - anstatt von 6549 !",
                             }));

  ASSERT_EQ(mouse.files.size(), keyboard.files.size());
  for (const auto& [name, bytes] : mouse.files) {
    const auto it = keyboard.files.find(name);
    ASSERT_NE(it, keyboard.files.end()) << name << " only after the mouse's turn";
    EXPECT_TRUE(it->second == bytes) << name << " differs between the two turns";
  }
  // The monsters' realm, left out of the steps after the movement, gets no
  // taxes, sight report, listing or letter.
  for (const char* name : {"steuer.Q", "sichtb.Q", "heerprnt.Q", "brief.Q"})
    EXPECT_EQ(mouse.files.count(name), 0u) << name;
}

}  // namespace
}  // namespace vardun::test
