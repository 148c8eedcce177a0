// The program itself in a real terminal emulator: the main menu as the
// terminal shows it, a click on "Ende", and the terminal given back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "devices/terminal_look.h"
#include "devices/terminal_run.h"
#include "devices/tmux_session.h"
#include "platform/cp437.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::Field;
using testing::MouseReport;
using testing::TempGameDir;
using testing::TerminalRun;

// A game directory holding only the turn number.
class MenuRun {
 public:
  MenuRun() = default;
  explicit MenuRun(const std::string& envArgs, const std::string& settings = "")
      : run_{Start(game_, settings), "xterm-256color", envArgs} {}
  TerminalRun& run() { return run_; }
  bool MenuShown() { return run_.tmux().WaitForText("   Ende   "); }
  void ClickEnde() {
    const bool sgr = run_.tmux().Format("#{mouse_sgr_flag}") == "1";
    run_.tmux().Literal(MouseReport(sgr, 0, 4, 69, false));
  }

 private:
  static std::vector<std::string> Start(const TempGameDir& game, const std::string& settings = "") {
    game.WriteText("spielzug.dat", " 1\r\n");
    if (!settings.empty()) game.WriteText("vardun.toml", settings);
    return {VARDUN_BINARY, "--game-dir", game.Path("").string()};
  }
  TempGameDir game_;
  TerminalRun run_{Start(game_), "xterm-256color"};
};

// A line of the screen with texts placed at their columns (from 1), as the
// terminal shows it.
std::string Placed(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string line(80, ' ');
  for (const auto& [col, text] : texts) {
    std::string cp = Utf8ToCp437(text);
    line.replace(col - 1, cp.size(), cp);
  }
  return Field(Cp437ToUtf8(line));
}

TEST(TerminalProgram, MainMenuShownAndEndeEndsTheProgram) {
  SKIP_WITHOUT_TMUX();
  MenuRun m;
  ASSERT_TRUE(m.MenuShown()) << m.run().tmux().Line(1);
  auto& tmux = m.run().tmux();
  EXPECT_EQ(Field(tmux.Line(2)), Placed({{5, " Spielzug 1 "}, {30, " von Reich   bis Reich   "}}));
  EXPECT_EQ(Field(tmux.Line(4)), Placed({{2, " Alles darstellen "},
                                         {25, " Grob darstellen "},
                                         {47, "   WordStar    "},
                                         {69, "   Ende   "}}));
  EXPECT_EQ(Field(tmux.Line(9)), Placed({{2, " ( 3) Rüstkontrolle "},
                                         {24, " (12) SB sortieren  "},
                                         {47, "      dir brief.*   "}}));
  EXPECT_EQ(
      Field(tmux.Line(11)),
      Placed({{2, " ( 5) editieren  "}, {19, "F"}, {20, "T "}, {24, " (20) SB = OK mark. "}}));
  auto cells = tmux.Cells();
  // Labels yellow on red, the screen blue, the header light cyan on green.
  EXPECT_EQ(cells[3][68].fg, AnsiColour(14));
  EXPECT_EQ(cells[3][68].bg, AnsiColour(4));
  EXPECT_EQ(cells[1][0].bg, AnsiColour(1));
  EXPECT_EQ(cells[1][4].fg, AnsiColour(11));
  EXPECT_EQ(cells[1][4].bg, AnsiColour(2));
  // The mouse pointer, placed at row 4, column 41 on " Grob darstellen ".
  EXPECT_EQ(cells[3][40].fg, AnsiColour((14 & 7) ^ 7));
  EXPECT_EQ(cells[3][40].bg, AnsiColour(4 ^ 7));

  m.ClickEnde();
  m.run().ExpectRestored("EXIT=0");
}

// The menu's umlauts under the locales a game master may have: none at all
// and "C" take UTF-8 for the glyphs; a locale of another character set keeps
// the ASCII stand-ins.
TEST(TerminalProgram, MenuGlyphsFollowTheLocale) {
  SKIP_WITHOUT_TMUX();
  const struct {
    const char* env;
    const char* label;
    const char* settings = "";
  } cases[] = {
      {"-u LANG -u LC_ALL -u LC_CTYPE", " (19) zusammenfügen "},
      {"-u LC_ALL -u LC_CTYPE LANG=C", " (19) zusammenfügen "},
      {"-u LC_ALL -u LC_CTYPE LANG=POSIX", " (19) zusammenfügen "},
      {"-u LC_ALL -u LC_CTYPE LANG=de_DE.ISO-8859-1", " (19) zusammenfugen "},
      {"LANG=C.UTF-8 LC_ALL=C.UTF-8", " (19) zusammenfugen ", "ascii_glyphs = true\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    MenuRun m(c.env, c.settings);
    ASSERT_TRUE(m.MenuShown()) << m.run().tmux().Line(1);
    EXPECT_NE(m.run().tmux().Line(8).find(c.label), std::string::npos) << m.run().tmux().Line(8);
    m.ClickEnde();
    m.run().ExpectRestored("EXIT=0");
  }
}

// A terminal that cannot place the cursor, and one the system does not know,
// are refused with a message and exit status 2; the terminal stays as it was.
TEST(TerminalProgram, TerminalsWithoutCursorControlAreRefused) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : {"dumb", "kein-solches-terminal"}) {
    SCOPED_TRACE(term);
    TempGameDir game;
    game.WriteText("spielzug.dat", " 1\r\n");
    // ncurses keeps what it allocated for a terminal it refused; that is no
    // leak of the program's.
    TerminalRun run({VARDUN_BINARY, "--game-dir", game.Path("").string()}, term,
                    TerminalRun::LocaleArgs("C.UTF-8") + " ASAN_OPTIONS=detect_leaks=0");
    ASSERT_TRUE(run.tmux().WaitForText("EXIT=2"));
    EXPECT_TRUE(run.tmux().WaitForText("TERM"));
    EXPECT_TRUE(run.tmux().WaitForText("TTY=same"));
  }
}

// A click on "Ende" made while a command waits for a key is not replayed in
// the menu afterwards (no mouse status call asked for it in time); the
// first click after the pointer jumped lands where the person points.
TEST(TerminalProgram, AClickDuringAKeyWaitIsNotReplayedLater) {
  SKIP_WITHOUT_TMUX();
  TempGameDir game;
  game.WriteText("spielzug.dat", " 1\r\n");  // no map: the text map says so and waits
  TerminalRun run({VARDUN_BINARY, "--game-dir", game.Path("").string()}, "xterm-256color");
  auto& tmux = run.tmux();
  ASSERT_TRUE(tmux.WaitForText("   Ende   "));
  const bool sgr = tmux.Format("#{mouse_sgr_flag}") == "1";
  tmux.Literal(MouseReport(sgr, 0, 4, 30, false));  // " Grob darstellen "
  tmux.Literal(MouseReport(sgr, 0, 4, 30, true));
  ASSERT_TRUE(tmux.WaitForText("Taste"));
  tmux.Literal(MouseReport(sgr, 0, 4, 69, false));  // "Ende", while the key is awaited
  tmux.Literal(MouseReport(sgr, 0, 4, 69, true));
  usleep(1200 * 1000);
  tmux.Literal("x");
  ASSERT_TRUE(tmux.WaitForText("   Ende   "));
  usleep(800 * 1000);
  EXPECT_FALSE(tmux.WaitForText("EXIT=", 0.5)) << "the old click ended the program";
  tmux.Literal(MouseReport(sgr, 0, 4, 69, false));
  tmux.Literal(MouseReport(sgr, 0, 4, 69, true));
  run.ExpectRestored("EXIT=0");
}

}  // namespace
}  // namespace vardun
