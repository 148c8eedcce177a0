// The turn's checklist in a real terminal: a step clicked in the menu gets
// its check mark, and clicked again it is asked for before it runs a second
// time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "devices/terminal_run.h"
#include "devices/tmux_session.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using testing::MouseReport;
using testing::TerminalRun;
using testing::TmuxSession;

// A click as a person makes it: press, a pause, release.
void Click(TerminalRun& run, int row, int col) {
  const bool sgr = run.tmux().Format("#{mouse_sgr_flag}") == "1";
  run.tmux().Literal(MouseReport(sgr, 0, row, col, false));
  usleep(150 * 1000);
  run.tmux().Literal(MouseReport(sgr, 0, row, col, true));
}

TEST(ChecklistTerminal, AStepClickedTwiceIsAskedFor) {
  SKIP_WITHOUT_TMUX();
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  ASSERT_EQ(test::RunVardun("new-game " + game.string() + " --size small --seed 2", tmp).status, 0);
  TerminalRun run({VARDUN_BINARY, "--game-dir", game.string()}, "xterm-256color");
  auto& tmux = run.tmux();
  ASSERT_TRUE(tmux.WaitForText("   Ende   ")) << tmux.Line(1);

  // " (2) Monster " (row 21, column 50) runs without a question and gets its mark.
  Click(run, 21, 53);
  ASSERT_TRUE(TmuxSession::WaitUntil([&] {
    return tmux.Line(21).find("√(2) Monster") != std::string::npos;
  })) << tmux.Line(21);
  const std::string orders = tmp.Read("spiel/monster.q");

  // Again: the question on row 24; "n" leaves the monsters as they are.
  Click(run, 21, 53);
  ASSERT_TRUE(tmux.WaitForLine(24, "(2) Monster lief in diesem Spielzug schon um "))
      << tmux.Line(24);
  EXPECT_NE(tmux.Line(24).find(". Noch einmal? (J/N)"), std::string::npos) << tmux.Line(24);
  tmux.Literal("n");
  ASSERT_TRUE(TmuxSession::WaitUntil([&] {
    return tmux.Line(24).find("Noch einmal") == std::string::npos;
  })) << tmux.Line(24);
  EXPECT_EQ(tmp.Read("spiel/monster.q"), orders);
  auto turn = test::RunVardun("--game-dir " + game.string() + " history --turn", tmp);
  EXPECT_EQ(turn.out.find("-mal"), std::string::npos) << turn.out;

  // "j" runs it a second time.
  Click(run, 21, 53);
  ASSERT_TRUE(tmux.WaitForLine(24, "(2) Monster lief")) << tmux.Line(24);
  tmux.Literal("j");
  ASSERT_TRUE(TmuxSession::WaitUntil([&] {
    return test::RunVardun("--game-dir " + game.string() + " history --turn", tmp)
               .out.find("(2-mal)") != std::string::npos;
  }));

  Click(run, 4, 70);
  run.ExpectRestored("EXIT=0");
}

}  // namespace
}  // namespace vardun
