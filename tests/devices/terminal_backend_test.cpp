// The terminal backend in a real terminal emulator: the probe program shows
// known cells and echoes its input; the tests read what the terminal shows,
// type keys, send mouse reports and end the program in every way it can end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "devices/terminal_look.h"
#include "devices/terminal_run.h"
#include "devices/tmux_session.h"

namespace vardun {
namespace {

using testing::Field;
using testing::MouseReport;
using testing::TermCell;
using testing::TerminalRun;
using testing::TmuxSession;

// The probe under the given TERM. It prints its process id on row 25 when it
// is ready, the last key on row 10 and the last mouse state on row 11.
class Probe : public TerminalRun {
 public:
  explicit Probe(const std::string& term, const std::string& locale = "C.UTF-8")
      : TerminalRun({VARDUN_TERM_PROBE}, term, LocaleArgs(locale)) {}
  // Waits for the probe to be up; returns its process id.
  pid_t Ready() {
    if (!tmux().WaitForLine(25, "READY ")) return 0;
    return static_cast<pid_t>(std::stol(tmux().Line(25).substr(6)));
  }
  // The n-th key echoed, as its byte values.
  bool KeyEcho(int n, const std::string& bytes) {
    std::string want = "KEY#" + std::to_string(n) + " " + bytes;
    return TmuxSession::WaitUntil([&] { return Field(tmux().Line(10)) == want; }, 10);
  }
  // The mouse state echoed last: "x y buttons".
  bool MouseEcho(const std::string& state) {
    return TmuxSession::WaitUntil(
        [&] {
          std::string l = tmux().Line(11);
          auto p = l.find(' ');
          return p != std::string::npos && Field(l, p + 1) == state;
        },
        10);
  }
};

TEST(TerminalBackend, DrawsGlyphsColoursAndPointer) {
  SKIP_WITHOUT_TMUX();
  Probe p("tmux-256color");
  ASSERT_NE(p.Ready(), 0);
  EXPECT_EQ(p.tmux().Line(1).substr(0, 45), "►◄↑↓→←╔═╗░█⌂☺Wüste");
  auto cells = p.tmux().Cells();
  for (int i = 0; i < 16; ++i) {
    const TermCell& fg = cells[1][i];
    EXPECT_EQ(fg.glyph, std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(fg.fg, AnsiColour(i)) << "foreground " << i;
    EXPECT_EQ(fg.bg, 0) << "foreground " << i;
    EXPECT_FALSE(fg.bold);
    const TermCell& bg = cells[2][i];
    EXPECT_EQ(bg.fg, 15) << "background " << i;
    EXPECT_EQ(bg.bg, AnsiColour(i)) << "background " << i;
  }
  // The pointer placed at row 20, column 40 over grey on black: inverted.
  EXPECT_EQ(cells[19][39].fg, 0);
  EXPECT_EQ(cells[19][39].bg, 7);
  // Blinking text shows in both phases, yellow on red.
  EXPECT_TRUE(TmuxSession::WaitUntil([&] { return p.tmux().Line(4).rfind("BLINK", 0) == 0; }));
  EXPECT_TRUE(TmuxSession::WaitUntil([&] { return p.tmux().Line(4).rfind("     ", 0) == 0; }));
  cells = p.tmux().Cells();
  EXPECT_EQ(cells[3][0].fg, AnsiColour(14));
  EXPECT_EQ(cells[3][0].bg, AnsiColour(4));
  // The hardware cursor is hidden.
  EXPECT_EQ(p.tmux().Format("#{cursor_flag}"), "0");
}

TEST(TerminalBackend, AsciiStandInsUnderAnotherCharacterSet) {
  SKIP_WITHOUT_TMUX();
  Probe p("xterm-256color", "de_DE.ISO-8859-1");
  ASSERT_NE(p.Ready(), 0);
  EXPECT_EQ(p.tmux().Line(1).substr(0, 18), "><^v><+-+##^@Wuste");
}

TEST(TerminalBackend, EightColourTerminalShowsBrightAsBold) {
  SKIP_WITHOUT_TMUX();
  Probe p("screen");
  ASSERT_NE(p.Ready(), 0);
  auto cells = p.tmux().Cells();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(cells[1][i].fg, AnsiColour(i & 7)) << i;
    EXPECT_EQ(cells[1][i].bold, i >= 8) << i;
  }
}

TEST(TerminalBackend, KeysArriveInDosForm) {
  SKIP_WITHOUT_TMUX();
  Probe p("tmux-256color");
  ASSERT_NE(p.Ready(), 0);
  struct Case {
    const char* key;  // tmux key name, or literal text when literal is set
    bool literal;
    const char* bytes;
  } cases[] = {
      {"Up", false, "0 72"},    {"Down", false, "0 80"},  {"Left", false, "0 75"},
      {"Right", false, "0 77"}, {"PPage", false, "0 73"}, {"NPage", false, "0 81"},
      {"Home", false, "0 71"},  {"End", false, "0 79"},   {"DC", false, "0 83"},
      {"IC", false, "0 82"},    {"F1", false, "0 59"},    {"F10", false, "0 68"},
      {"Enter", false, "13"},   {"Escape", false, "27"},  {"BSpace", false, "8"},
      {"Tab", false, "9"},      {"a", true, "97"},        {"ü", true, "129"},
      {"ß", true, "225"},       {"Ä", true, "142"},
  };
  int n = 0;
  for (const auto& c : cases) {
    if (c.literal) {
      p.tmux().Literal(c.key);
    } else {
      p.tmux().Keys(c.key);
    }
    EXPECT_TRUE(p.KeyEcho(++n, c.bytes)) << c.key << ": " << p.tmux().Line(10);
  }
}

TEST(TerminalBackend, MouseInTheNegotiatedEncoding) {
  SKIP_WITHOUT_TMUX();
  // xterm-256color negotiates SGR reports, tmux-256color the classic bytes.
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    Probe p(term);
    ASSERT_NE(p.Ready(), 0);
    EXPECT_EQ(p.tmux().Format("#{mouse_any_flag}"), "1");
    const bool sgr = p.tmux().Format("#{mouse_sgr_flag}") == "1";
    EXPECT_EQ(sgr, std::string(term) == "xterm-256color");
    p.tmux().Literal(MouseReport(sgr, 0, 4, 69, false));  // left press on row 4, column 69
    EXPECT_TRUE(p.MouseEcho("544 24 1")) << p.tmux().Line(11);
    p.tmux().Literal(MouseReport(sgr, 32, 6, 70, false));  // dragged: still held
    EXPECT_TRUE(p.MouseEcho("552 40 1")) << p.tmux().Line(11);
    p.tmux().Literal(MouseReport(sgr, 0, 6, 70, true));
    EXPECT_TRUE(p.MouseEcho("552 40 0")) << p.tmux().Line(11);
    p.tmux().Literal(MouseReport(sgr, 35, 5, 10, false));  // hover
    EXPECT_TRUE(p.MouseEcho("72 32 0")) << p.tmux().Line(11);
    p.tmux().Literal(MouseReport(sgr, 2, 5, 10, false));  // right press
    EXPECT_TRUE(p.MouseEcho("72 32 2")) << p.tmux().Line(11);
    p.tmux().Literal(MouseReport(sgr, 2, 5, 10, true));
    EXPECT_TRUE(p.MouseEcho("72 32 0")) << p.tmux().Line(11);
    // The pointer is drawn where the mouse is: grey on black inverted.
    auto cells = p.tmux().Cells();
    EXPECT_EQ(cells[4][9].fg, 0);
    EXPECT_EQ(cells[4][9].bg, 7);
  }
}

TEST(TerminalBackend, PlacedPointerFollowsTheMouseRelatively) {
  SKIP_WITHOUT_TMUX();
  Probe p("xterm-256color");
  ASSERT_NE(p.Ready(), 0);
  p.tmux().Literal(MouseReport(true, 0, 20, 30, false));
  p.tmux().Literal(MouseReport(true, 0, 20, 30, true));
  ASSERT_TRUE(p.MouseEcho("232 152 0"));
  p.tmux().Literal("m");  // the program puts the pointer on row 12, column 10
  ASSERT_TRUE(p.MouseEcho("72 88 0"));
  // The real mouse goes up one row, far from row 12: the pointer goes up too.
  p.tmux().Literal(MouseReport(true, 35, 19, 30, false));
  EXPECT_TRUE(p.MouseEcho("72 80 0")) << p.tmux().Line(11);
}

TEST(TerminalBackend, TerminalRestoredHoweverTheProgramEnds) {
  SKIP_WITHOUT_TMUX();
  struct Case {
    const char* how;
    const char* exitLine;
  } cases[] = {{"q", "EXIT=0"},
               {"x", "EXIT=1"},
               {"C-c", "EXIT=130"},
               {"TERM", "EXIT=143"},
               {"HUP", "EXIT=129"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Probe p("xterm-256color");
    pid_t pid = p.Ready();
    ASSERT_NE(pid, 0);
    std::string how = c.how;
    if (how == "TERM") {
      kill(pid, SIGTERM);
    } else if (how == "HUP") {
      kill(pid, SIGHUP);
    } else if (how == "C-c") {
      p.tmux().Keys("C-c");
    } else {
      p.tmux().Literal(how);
    }
    p.ExpectRestored(c.exitLine);
  }
}

TEST(TerminalBackend, HandsTheTerminalOverAndTakesItBack) {
  SKIP_WITHOUT_TMUX();
  Probe p("xterm-256color");
  pid_t pid = p.Ready();
  ASSERT_NE(pid, 0);
  // Suspend and Resume, as around an outside program.
  p.tmux().Literal("s");
  ASSERT_TRUE(p.tmux().WaitForText("SUSPENDED"));
  EXPECT_EQ(p.tmux().Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0");
  p.tmux().Literal("go");
  p.tmux().Keys("Enter");
  ASSERT_TRUE(p.tmux().WaitForLine(1, "►◄↑↓"));
  EXPECT_EQ(p.tmux().Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "1 0 1");
  p.tmux().Literal(MouseReport(true, 0, 7, 7, false));
  EXPECT_TRUE(p.MouseEcho("48 48 1"));
  p.tmux().Literal(MouseReport(true, 0, 7, 7, true));
  EXPECT_TRUE(p.MouseEcho("48 48 0"));
  // Stopped with Ctrl-Z and continued.
  kill(pid, SIGTSTP);
  EXPECT_TRUE(TmuxSession::WaitUntil(
      [&] { return p.tmux().Format("#{alternate_on} #{mouse_any_flag}") == "0 0"; }));
  kill(pid, SIGCONT);
  EXPECT_TRUE(TmuxSession::WaitUntil(
      [&] { return p.tmux().Format("#{alternate_on} #{mouse_any_flag}") == "1 1"; }));
  EXPECT_TRUE(p.tmux().WaitForLine(1, "►◄↑↓"));
  p.tmux().Literal("q");
  p.ExpectRestored("EXIT=0");
}

TEST(TerminalBackend, GraphicsWithoutADisplaySaysWhy) {
  SKIP_WITHOUT_TMUX();
  Probe p("xterm-256color");  // tmux gives the probe no DISPLAY
  ASSERT_NE(p.Ready(), 0);
  p.tmux().Literal("g");
  ASSERT_TRUE(p.tmux().WaitForLine(12, "GRAPHICS "));
  std::string line = Field(p.tmux().Line(12));
  if (line == "GRAPHICS ON") GTEST_SKIP() << "a display is reachable from the terminal";
  EXPECT_GT(line.size(), std::string("GRAPHICS OFF ").size()) << line;
  // The text screen and the input are the terminal's again.
  EXPECT_TRUE(p.tmux().WaitForLine(1, "►◄↑↓"));
  p.tmux().Keys("Up");
  EXPECT_TRUE(p.KeyEcho(2, "0 72"));
}

TEST(TerminalBackend, SmallWindowGetsANoticeUntilEnlarged) {
  SKIP_WITHOUT_TMUX();
  Probe p("xterm-256color");
  ASSERT_NE(p.Ready(), 0);
  p.tmux().Resize(60, 20);
  EXPECT_TRUE(p.tmux().WaitForText("Das Fenster ist zu klein."));
  EXPECT_TRUE(p.tmux().WaitForText("60 x 20"));
  p.tmux().Literal("z");  // typed while nothing can be seen: dropped
  p.tmux().Resize(79, 25);
  EXPECT_TRUE(p.tmux().WaitForText("79 x 25"));
  // A larger window shows the screen in its middle; clicks are taken
  // relative to it.
  p.tmux().Resize(100, 30);
  const std::string margin(10, ' ');
  ASSERT_TRUE(p.tmux().WaitForLine(3, margin + "►◄↑↓"));
  EXPECT_TRUE(p.tmux().WaitForLine(27, margin + "READY "));
  p.tmux().Literal("k");
  EXPECT_TRUE(
      TmuxSession::WaitUntil([&] { return Field(p.tmux().Line(12)) == margin + "KEY#1 107"; }, 10))
      << p.tmux().Line(12);
  const bool sgr = p.tmux().Format("#{mouse_sgr_flag}") == "1";
  p.tmux().Literal(MouseReport(sgr, 0, 2 + 5, 10 + 20, false));  // screen row 5, column 20
  EXPECT_TRUE(TmuxSession::WaitUntil(
      [&] {
        std::string l = p.tmux().Line(13);
        auto at = l.find(' ', 10);
        return at != std::string::npos && Field(l, at + 1) == "152 32 1";
      },
      10))
      << p.tmux().Line(13);
}

}  // namespace
}  // namespace vardun
