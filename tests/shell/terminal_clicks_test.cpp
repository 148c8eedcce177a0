// The program in a real terminal emulator, worked with the mouse as a person
// works it: the pointer moves to a label, the button goes down and, a moment
// later, up again. The pickers, a selection list, a field prompt and a whole
// step of the turn on a small generated game, in both mouse encodings a
// terminal may negotiate (SGR reports, and the classic bytes).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "devices/terminal_run.h"
#include "devices/tmux_session.h"
#include "records/records_fixture.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using testing::Field;
using testing::MouseReport;
using testing::TerminalRun;
using testing::TmuxSession;

// How long a person holds the button of a click.
constexpr useconds_t kHold = 150 * 1000;

// xterm-256color makes the program ask for SGR reports, tmux-256color for
// the classic bytes.
const char* const kTerms[] = {"xterm-256color", "tmux-256color"};

class ClickedGame {
 public:
  // A small generated game (realms A to P, each with its army, territory,
  // armament and order file) plus the letter files `letters`, opened in the
  // program under `term`.
  explicit ClickedGame(const std::string& term, std::initializer_list<const char*> letters = {})
      : dir_(Make(tmp_, letters)),
        run_({VARDUN_BINARY, "--game-dir", dir_.string()}, term),
        game_(dir_) {}

  TmuxSession& tmux() { return run_.tmux(); }
  const std::filesystem::path& dir() const { return dir_; }
  TerminalRun& run() { return run_; }
  const GameDir& game() const { return game_; }

  bool MenuShown() { return tmux().WaitForText("   Ende   "); }
  bool Sgr() { return tmux().Format("#{mouse_sgr_flag}") == "1"; }

  // The mouse moves onto the cell, the left button goes down, stays down a
  // moment and comes up.
  void Click(int row, int col) {
    const bool sgr = Sgr();
    tmux().Literal(MouseReport(sgr, 35, row, col, false));
    tmux().Literal(MouseReport(sgr, 0, row, col, false));
    usleep(kHold);
    tmux().Literal(MouseReport(sgr, 0, row, col, true));
  }
  // The mouse moves without a button.
  void Hover(int row, int col) { tmux().Literal(MouseReport(Sgr(), 35, row, col, false)); }

  // n cells of a row from column col (both from 1), as UTF-8.
  std::string Text(int row, int col, int n) {
    const auto cells = tmux().Cells();
    std::string out;
    for (int c = col; c < col + n && row <= static_cast<int>(cells.size()); ++c)
      out += cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)].glyph;
    return out;
  }
  std::string Header() { return tmux().Line(2); }
  bool HeaderSays(const std::string& range) {
    return TmuxSession::WaitUntil([&] { return Header().find(range) != std::string::npos; }, 5);
  }

  // The column of `text` on the choice line (row 23), from 1; 0 when absent.
  int ChoiceColumn(const std::string& text) {
    const std::string line = tmux().Line(23);
    const auto at = line.find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }

  // After a menu click: the listing and the choice line are shown, and they
  // stay (the release of the menu click chooses nothing).
  void ExpectPickerWaits(const std::string& firstFile) {
    ASSERT_TRUE(tmux().WaitForLine(1, "File                Datum")) << tmux().Line(1);
    ASSERT_TRUE(tmux().WaitForText("welches Reich?"));
    EXPECT_EQ(Field(tmux().Line(3)).substr(0, firstFile.size()), firstFile);
    usleep(600 * 1000);
    EXPECT_TRUE(tmux().WaitForText("welches Reich?", 0.1)) << "the picker did not wait";
    EXPECT_EQ(Field(tmux().Line(1)), "File                Datum");
  }

  void End() {
    ASSERT_TRUE(MenuShown());
    Click(4, 70);
    run_.ExpectRestored("EXIT=0");
  }

 private:
  static std::filesystem::path Make(const test::TempDir& tmp,
                                    std::initializer_list<const char*> letters) {
    NewGameOptions opt;
    opt.seed = 2;
    opt.size = GameSize::kSmall;
    const auto dir = tmp / "spiel";
    GenerateGame(dir, opt);
    for (const char* name : letters) std::ofstream(dir / name) << "Brief\r\n";
    return dir;
  }

  test::TempDir tmp_;
  std::filesystem::path dir_;
  TerminalRun run_;
  GameDir game_;
};

// The four pickers of the menu, each clicked as a person clicks: the listing
// and the choice line wait for the next click, a letter picks one realm and
// "alle" every realm offered.
TEST(TerminalClicks, ThePickersWaitForTheClickOnTheChoiceLine) {
  SKIP_WITHOUT_TMUX();
  const struct {
    int row, col;  // the menu label
    const char* firstFile;
    const char* choice;
    const char* range;
  } cases[] = {
      {18, 30, "HEERE    A", "C", " von Reich C bis Reich C "},
      {14, 30, "REICH    A", "alle", " von Reich A bis Reich P "},
      {9, 50, "BRIEF    D", "F", " von Reich F bis Reich F "},
      {14, 5, "RUEST    A", "alle", " von Reich A bis Reich P "},
  };
  for (const char* term : kTerms) {
    SCOPED_TRACE(term);
    ClickedGame g(term, {"brief.D", "brief.F"});
    ASSERT_TRUE(g.MenuShown()) << g.tmux().Line(1);
    EXPECT_EQ(g.Sgr(), std::string(term) == "xterm-256color");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.firstFile);
      g.Click(c.row, c.col);
      g.ExpectPickerWaits(c.firstFile);
      const int col = g.ChoiceColumn(c.choice);
      ASSERT_GT(col, 1) << g.tmux().Line(23);
      // Any letter of "alle" chooses all; its last one is taken here.
      g.Click(23, col + static_cast<int>(std::string(c.choice).size()) - 1);
      ASSERT_TRUE(g.MenuShown());
      EXPECT_TRUE(g.HeaderSays(c.range)) << g.Header();
    }
    // "*" keeps the range.
    g.Click(18, 30);
    g.ExpectPickerWaits("HEERE    A");
    g.Click(23, 1);
    ASSERT_TRUE(g.MenuShown());
    EXPECT_TRUE(g.HeaderSays(" von Reich A bis Reich P ")) << g.Header();
    g.End();
  }
}

// "( 5) editieren": the realm picked, an army chosen in the selection list
// by moving the mouse down one line and clicking, its count typed over in the
// field prompt, the list left through "zurück.".
TEST(TerminalClicks, AnArmyEditedThroughTheListAndItsPrompts) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : kTerms) {
    SCOPED_TRACE(term);
    ClickedGame g(term);
    ASSERT_TRUE(g.MenuShown()) << g.tmux().Line(1);
    const ArmyRecord before = test::ReadArmies(g.game(), 'C').at(0);
    g.Click(18, 30);  // " dir *.heere "
    g.ExpectPickerWaits("HEERE    A");
    g.Click(23, g.ChoiceColumn("C"));
    ASSERT_TRUE(g.MenuShown());
    ASSERT_TRUE(g.HeaderSays(" von Reich C bis Reich C "));

    g.Click(11, 5);  // " ( 5) editieren "
    ASSERT_TRUE(g.tmux().WaitForText("zurück."));
    // "zurück." is highlighted (black on light grey) until the mouse moves
    // down a line.
    auto highlighted = [&](int row) { return g.tmux().Cells()[row - 1][44].bg == 7; };
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return highlighted(4); }));
    g.Hover(12, 5);
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return highlighted(5); })) << g.tmux().Line(4) << "\n"
                                                                        << g.tmux().Line(5);
    g.Click(12, 5);
    ASSERT_TRUE(g.tmux().WaitForText("Nummer?"));
    g.tmux().Keys("Enter");
    ASSERT_TRUE(g.tmux().WaitForText("Gemark?"));
    g.tmux().Keys("Enter");
    ASSERT_TRUE(g.tmux().WaitForText("Anzahl?"));
    for (int i = 0; i < 6; ++i) g.tmux().Keys("DC");
    g.tmux().Literal("777");
    g.tmux().Keys("Enter");
    for (const char* prompt : {"Art?", "Heerführer?", "Bewegungspunkte?", "Bonus?"}) {
      ASSERT_TRUE(g.tmux().WaitForText(prompt)) << prompt;
      g.tmux().Keys("Enter");
    }
    // Back in the list, on "zurück." again: a click leaves.
    ASSERT_TRUE(g.tmux().WaitForText(" 777 "));
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return highlighted(4); }));
    g.Click(12, 5);
    ASSERT_TRUE(g.MenuShown());
    const ArmyRecord after = test::ReadArmies(g.game(), 'C').at(0);
    EXPECT_EQ(after.number, before.number);
    EXPECT_EQ(after.count, 777);
    EXPECT_EQ(after.mapRecord, before.mapRecord);
    g.End();
  }
}

// " Grob darstellen ": the field number typed into the prompt the view opens
// with, and again after a click on " Nummer "; Esc then opens the field
// editor on the field the program put the pointer on, the centre, although
// the mouse itself never moved there.
TEST(TerminalClicks, TheTextMapPromptsAndTheFieldEditor) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : kTerms) {
    SCOPED_TRACE(term);
    ClickedGame g(term);
    ASSERT_TRUE(g.MenuShown()) << g.tmux().Line(1);
    auto centre = [&] { return g.Text(11, 32, 4); };
    g.Click(4, 30);
    ASSERT_TRUE(g.tmux().WaitForText("P =peil"));
    g.tmux().Literal("1435");
    g.tmux().Keys("Enter");
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return centre() == "1336"; })) << centre();
    g.Click(18, 75);  // " Nummer "
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return Field(g.tmux().Line(18), 71).empty(); }))
        << g.tmux().Line(18);
    g.tmux().Literal("2050");
    g.tmux().Keys("Enter");
    ASSERT_TRUE(TmuxSession::WaitUntil([&] { return centre() == "1951"; })) << centre();
    g.tmux().Keys("Escape");
    ASSERT_TRUE(g.tmux().WaitForText(" S:  Stadt "));
    // The field's own tile, in the middle of its neighbours.
    EXPECT_EQ(g.Text(11, 56, 4), "1951") << g.tmux().Line(11);
    g.tmux().Literal("x");  // no command of the field editor
    ASSERT_TRUE(g.tmux().WaitForText("P =peil"));
    g.tmux().Keys("Enter");
    g.End();
  }
}

// "(10) Bewegen" as a whole step: its own choice line waits for the click on
// a realm, the two questions are answered, and only that realm moves.
TEST(TerminalClicks, TheMovementOfOneRealm) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : kTerms) {
    SCOPED_TRACE(term);
    ClickedGame g(term);
    ASSERT_TRUE(g.MenuShown()) << g.tmux().Line(1);
    g.Click(17, 5);  // " (10) Bewegen "
    g.ExpectPickerWaits("ZUG      A");
    g.Click(23, g.ChoiceColumn("C"));
    ASSERT_TRUE(g.tmux().WaitForText("Todesfälle (j/n) ?"));
    g.tmux().Keys("Enter");
    ASSERT_TRUE(g.tmux().WaitForText("Bewegungsboni löschen (j/n) ?"));
    g.tmux().Keys("Enter");
    ASSERT_TRUE(g.MenuShown());
    EXPECT_TRUE(g.HeaderSays(" von Reich C bis Reich C ")) << g.Header();
    EXPECT_TRUE(g.game().Exists("kampf.log"));
    EXPECT_TRUE(g.game().Exists("bericht.C"));
    EXPECT_FALSE(g.game().Exists("bericht.B"));
    g.End();
  }
}

std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// "(13) bauen" without building orders: the sight of every army is renewed
// and the menu comes back; the territory lists end as in a headless run of
// the same click.
TEST(TerminalClicks, TheConstructionRenewsTheSightAsHeadless) {
  SKIP_WITHOUT_TMUX();
  for (const char* term : kTerms) {
    SCOPED_TRACE(term);
    ClickedGame g(term);
    ASSERT_TRUE(g.MenuShown()) << g.tmux().Line(1);
    // No building orders: the command goes straight to the sight. Realm A
    // has forgotten every field, so that the sight must enter them anew.
    std::filesystem::remove(g.dir() / "bau.dat");
    const std::string before = FileBytes(g.dir() / "reich.A");
    ASSERT_GT(before.size(), 8u);
    std::string header = before.substr(0, 4);
    header[0] = 1;
    header[1] = 0;
    std::ofstream(g.dir() / "reich.A", std::ios::binary | std::ios::trunc) << header;
    const auto headless = g.dir().parent_path() / "headless";
    std::filesystem::copy(g.dir(), headless, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(headless / ".verlauf");
    const auto events = g.dir().parent_path() / "bauen.events";
    std::ofstream(events) << "click 15 50\n";
    const std::string command = std::string(VARDUN_BINARY) + " --game-dir " + headless.string() +
                                " --events " + events.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    g.Click(15, 50);  // " (13) bauen "
    ASSERT_TRUE(g.MenuShown());
    ASSERT_TRUE(TmuxSession::WaitUntil(
        [&] { return FileBytes(g.dir() / "reich.A") == FileBytes(headless / "reich.A"); }, 5));
    EXPECT_GT(FileBytes(g.dir() / "reich.A").size(), 8u);
    for (char realm = 'A'; realm <= 'P'; ++realm) {
      const std::string name = std::string("reich.") + realm;
      EXPECT_EQ(FileBytes(g.dir() / name), FileBytes(headless / name)) << name;
    }
    g.End();
  }
}

}  // namespace
}  // namespace vardun
