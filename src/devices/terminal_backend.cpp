// The terminal is driven through ncursesw: every cell is written as a wide
// character with an extended colour pair, and ncurses sends only what
// changed. All-motion mouse tracking is switched on by hand, since the mouse
// mask alone does not give hover motion on the usual terminals.
#include "devices/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <string_view>
#include <thread>
#include <vector>

#include "console/framebuffer.h"
#include "console/graphics_device.h"
#include "devices/char_locale.h"
#include "devices/terminal_look.h"
#include "devices/terminal_restore.h"
#include "devices/virtual_pointer.h"
#include "platform/cp437.h"

// curses.h defines many short macros; it comes last.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace vardun {
namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;

// How long an idle poll waits for input: input ends the wait at once; the
// wait ends early for the next phase of a blinking cell. The program's own
// timers (the blinking cursor of a prompt) are late by this much at most.
constexpr double kIdleWait = 0.050;
// While the graphics window is open an idle poll waits on the window's events
// (which end the wait at once) and looks at the terminal after it: keys typed
// into the terminal meanwhile are late by this much at most.
constexpr double kIdleWaitGraphics = 0.25;
constexpr int kIdlePolls = 4;         // empty polls in a row before polls wait
constexpr double kTightGap = 0.001;   // polls closer than this form one waiting loop
constexpr double kBlinkPhase = 0.25;  // each phase of a blinking cell, in seconds
constexpr std::size_t kQueueLimit = 256;
// A button change no mouse status call asked for within this time is one a
// mouse driver poll would never have seen: it is dropped, not replayed in a
// later screen. A command that polls the mouse takes a change within
// milliseconds.
constexpr double kStaleButtonChange = 0.5;

const mmask_t kMouseMask = ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION;
constexpr std::string_view kAllMotionOn = "\x1b[?1003h";
constexpr std::string_view kAllMotionOff = "\x1b[?1003l";
// What ncurses may have switched on for an xterm-like terminal.
constexpr std::string_view kMouseModesOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

double Steady() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A terminfo string without its padding marks ("$<5>").
std::string Capability(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string Extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

// The DOS form of a terminal's function key; empty for keys the program has
// no use for.
std::string DosKey(int code) {
  switch (code) {
    case KEY_UP:
      return Extended(72);
    case KEY_DOWN:
      return Extended(80);
    case KEY_LEFT:
      return Extended(75);
    case KEY_RIGHT:
      return Extended(77);
    case KEY_PPAGE:
    case KEY_A3:
      return Extended(73);
    case KEY_NPAGE:
    case KEY_C3:
      return Extended(81);
    case KEY_HOME:
    case KEY_A1:
      return Extended(71);
    case KEY_END:
    case KEY_C1:
      return Extended(79);
    case KEY_B2:
      return Extended(76);
    case KEY_DC:
      return Extended(83);
    case KEY_IC:
      return Extended(82);
    case KEY_BTAB:
      return Extended(15);
    case KEY_BACKSPACE:
      return "\b";
    case KEY_ENTER:
      return "\r";
    default:
      break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(10)) return Extended(59 + code - KEY_F(1));
  if (code == KEY_F(11)) return Extended(133);
  if (code == KEY_F(12)) return Extended(134);
  // Shift+F1 to F10 as xterm reports them.
  if (code >= KEY_F(13) && code <= KEY_F(22)) return Extended(84 + code - KEY_F(13));
  if (code > KEY_MAX) {
    // Keys with modifiers are known to ncurses by their terminfo names only.
    const char* name = keyname(code);
    if (name == nullptr) return {};
    static constexpr struct {
      const char* name;
      int scan;
    } kCtrl[] = {{"kLFT5", 115}, {"kRIT5", 116}, {"kHOM5", 119}, {"kEND5", 117}, {"kPRV5", 132},
                 {"kNXT5", 118}, {"kUP5", 141},  {"kDN5", 145},  {"kDC5", 147}};
    for (const auto& k : kCtrl)
      if (std::strcmp(name, k.name) == 0) return Extended(k.scan);
  }
  return {};
}

struct MouseEvent {
  int x = 0;
  int y = 0;
  int buttons = 0;
  bool buttonChange = false;  // false: motion only
  double at = 0;              // when the terminal's report was read
  // The program placed the pointer after this report came: it still tells
  // the buttons, but moves the pointer no more.
  bool beforePlacement = false;
};

class Terminal;
Terminal* g_active = nullptr;
void GiveBackAtExit();

class Terminal final : public TerminalBackend {
 public:
  explicit Terminal(bool asciiGlyphs);
  ~Terminal() override { Shutdown(); }

  void Present(const TextScreen& screen, const PointerView& pointer) override;
  std::optional<std::string> ReadKey() override;
  MouseState ReadMouse() override;
  void MovePointer(int x, int y) override;
  double Now() override;
  void Sleep(double seconds) override;
  void Bell() override;
  void Suspend() override;
  void Resume() override;
  bool Interactive() const override { return true; }
  bool BeginGraphics() override;
  void PresentGraphics(const Framebuffer& fb) override;
  void EndGraphics() override;
  bool GraphicsCloseRequested() const override { return device_ && device_->CloseRequested(); }
  std::string GraphicsProblem() const override { return graphicsProblem_; }
  void Shutdown() override;
  // The process is ending through exit() (not through the program's own end).
  void MarkExiting() { exiting_ = true; }

 private:
  bool Live() const { return active_ && !suspended_; }
  bool TooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }
  // Drawing.
  void Redraw();
  void DrawNotice();
  void Put(int row, int col, ShownCell cell);
  int PairFor(int fg, int bg, attr_t* attrs);
  void ForgetShown();
  // Input.
  void Drain();
  void OnChar(wint_t ch);
  void OnKeyCode(wint_t code);
  void OnMouse();
  void OnResize();
  // Where the 80 x 25 screen sits in a larger window: centred.
  void PlaceScreen();
  void PushKey(std::string key);
  void PushMouse(const MouseEvent& e);
  // The program's pointer and buttons after a report it takes now.
  void TakeMouse(const MouseEvent& e, double now);
  void WaitInput(double seconds);
  void WakeWithin(double seconds) override { wakeAt_ = Steady() + std::max(0.0, seconds); }
  double IdleWait();
  bool IdleWanted();
  void ReadDone(bool got);
  void TakeBackAfterStop();

  SCREEN* screen_ = nullptr;
  pid_t owner_ = getpid();
  bool active_ = false;
  bool suspended_ = false;
  bool mouseOn_ = false;
  int colours_ = 0;
  bool exiting_ = false;
  bool blinkShown_ = false;  // a blinking cell is on the screen
  int top_ = 0;              // window rows above the screen
  int left_ = 0;             // window columns left of the screen
  std::array<wchar_t, 256> glyph_{};
  std::array<std::array<int, 16>, 16> pairs_{};  // 0: not made yet, -1: none left
  int nextPair_ = 1;

  // What the terminal shows.
  std::array<ShownCell, kScreenRows * kScreenCols> shown_{};
  bool shownValid_ = false;
  bool noticeShown_ = false;
  TextScreen last_{};
  PointerView lastPointer_{};
  bool haveLast_ = false;

  // Input not yet read by the program.
  std::deque<std::string> keys_;
  std::deque<MouseEvent> mouse_;
  int realButtons_ = 0;  // the buttons held now, as the terminal told
  int buttons_ = 0;      // the buttons the program has seen
  VirtualPointer pointer_{(kScreenCols - 1) * 8, (kScreenRows - 1) * 8};
  int streak_ = 0;
  double lastRead_ = 0;
  // When the program has something to do next (WakeWithin), 0 for no time;
  // an idle wait in graphics mode ends by then.
  double wakeAt_ = 0;

  std::unique_ptr<GraphicsDevice> device_;
  std::string graphicsProblem_;
  MouseState lastDeviceMouse_{};
};

Terminal::Terminal(bool asciiGlyphs) {
  if (g_active != nullptr) throw TerminalError{"Das Terminal ist schon in Gebrauch."_cp};
  // Only the character set follows the user's locale: numbers and times are
  // formatted by the program itself and must not change with it.
  SetCharacterLocale();
  if (!isatty(kIn) || !isatty(kOut))
    throw TerminalError{
        "Das Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein."_cp};
  termios user{};
  if (tcgetattr(kIn, &user) != 0)
    throw TerminalError{"Das Terminal lässt sich nicht einstellen."_cp};
  const bool utf8 = !asciiGlyphs && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  // The handlers come before ncurses, so that ncurses leaves the signals to
  // them (it still handles the window size).
  terminal_restore::Install(kIn, user);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    terminal_restore::Uninstall();
    const char* term = std::getenv("TERM");
    throw TerminalError{"Der Terminaltyp \""_cp + Utf8ToCp437(term ? term : "") +
                        "\" ist unbekannt; bitte TERM prüfen."_cp};
  }
  set_term(screen_);
  // A terminal that cannot place the cursor (TERM=dumb, a printer) would
  // show nothing of the screen while the program acts on keys.
  if (Capability("cup").empty()) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    terminal_restore::Uninstall();
    const char* term = std::getenv("TERM");
    throw TerminalError{"Der Terminaltyp \""_cp + Utf8ToCp437(term ? term : "") +
                        "\" kann den Cursor nicht setzen; das Programm braucht ein Terminal "
                        "mit Bildschirmsteuerung (bitte TERM prüfen)."_cp};
  }
  active_ = true;
  g_active = this;
  static bool atExitSet = false;
  if (!atExitSet) {
    std::atexit(GiveBackAtExit);
    atExitSet = true;
  }

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    colours_ = COLORS;
  }
  mouseinterval(0);
  mouseOn_ = mousemask(kMouseMask, nullptr) != 0;

  // Glyphs a terminal shows one cell wide; ASCII stand-ins otherwise.
  for (int b = 0; b < 256; ++b) {
    char32_t u = Cp437ToUnicode(static_cast<uint8_t>(b));
    bool usable = utf8 && wcwidth(static_cast<wchar_t>(u)) == 1;
    glyph_[b] = usable ? static_cast<wchar_t>(u)
                       : static_cast<wchar_t>(AsciiStandIn(static_cast<uint8_t>(b)));
  }

  std::string leave(kAllMotionOff);
  if (mouseOn_ && !Capability("kmous").empty()) leave += kMouseModesOff;
  leave += Capability("sgr0") + Capability("cnorm") + Capability("rmkx") + Capability("rmcup");
  terminal_restore::SetLeaveBytes(leave);

  PlaceScreen();
  erase();
  refresh();
  if (mouseOn_) WriteAll(kOut, kAllMotionOn);
  termios program{};
  if (tcgetattr(kIn, &program) == 0) terminal_restore::SetProgramMode(program);
  lastRead_ = Steady();
}

void GiveBackAtExit() {
  if (g_active == nullptr) return;
  g_active->MarkExiting();
  g_active->Shutdown();
}

void Terminal::Shutdown() {
  if (!active_) return;
  if (getpid() != owner_) {
    // A forked child that ends through exit(): the terminal is the parent's.
    active_ = false;
    return;
  }
  // The terminal is given back first: closing the window talks to the
  // display, which may be gone (an X server that went away ends the program
  // through exit()).
  if (!suspended_) {
    if (mouseOn_) WriteAll(kOut, kAllMotionOff);
    endwin();
    // Mouse reports already on their way would land in the shell.
    tcflush(kIn, TCIFLUSH);
  }
  delscreen(screen_);
  screen_ = nullptr;
  terminal_restore::Uninstall();
  active_ = false;
  if (g_active == this) g_active = nullptr;
  if (device_) {
    if (exiting_) {
      // The program ends while the window is open: the display was lost.
      // The window goes with the process; closing it could hang.
      static const char kLost[] =
          "vardun: Die Verbindung zum Bildschirm des Grafikfensters ist abgebrochen.\n";
      WriteAll(2, kLost);
      (void)device_.release();
    } else {
      device_->Close();
      device_.reset();
    }
  }
}

// ---------------------------------------------------------------- drawing --

void Terminal::ForgetShown() {
  shownValid_ = false;
  noticeShown_ = false;
  clearok(curscr, TRUE);
}

void Terminal::Present(const TextScreen& screen, const PointerView& pointer) {
  if (!Live()) return;
  TakeBackAfterStop();
  last_ = screen;
  lastPointer_ = pointer;
  haveLast_ = true;
  blinkShown_ = false;
  for (int r = 1; r <= kScreenRows && !blinkShown_; ++r)
    for (int c = 1; c <= kScreenCols && !blinkShown_; ++c) blinkShown_ = screen.at(r, c).blink;
  if (!device_) Redraw();
}

void Terminal::Redraw() {
  // The window may have changed while it was handed over.
  const int top = top_, left = left_;
  PlaceScreen();
  if (top != top_ || left != left_) {
    erase();
    ForgetShown();
  }
  if (TooSmall()) {
    if (!noticeShown_) DrawNotice();
    return;
  }
  if (noticeShown_) {
    erase();
    ForgetShown();
  }
  const bool lit = std::fmod(Steady(), 2 * kBlinkPhase) < kBlinkPhase;
  int pointerRow = 0;
  int pointerCol = 0;
  if (lastPointer_.visible) {
    pointerRow = std::clamp(lastPointer_.y / 8 + 1, 1, kScreenRows);
    pointerCol = std::clamp(lastPointer_.x / 8 + 1, 1, kScreenCols);
  }
  bool changed = false;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      ShownCell s = ShowCell(last_.at(r, c), lit, r == pointerRow && c == pointerCol);
      ShownCell& was = shown_[(r - 1) * kScreenCols + (c - 1)];
      if (shownValid_ && was == s) continue;
      Put(r, c, s);
      was = s;
      changed = true;
    }
  }
  shownValid_ = true;
  if (changed) refresh();
}

void Terminal::Put(int row, int col, ShownCell cell) {
  attr_t attrs = A_NORMAL;
  int pair = PairFor(cell.fg, cell.bg, &attrs);
  wchar_t text[2] = {glyph_[cell.ch], L'\0'};
  cchar_t cc;
  // The pair goes through the extension argument: pair numbers above 255
  // do not fit the attribute bits.
  setcchar(&cc, text, attrs, 0, &pair);
  mvadd_wch(row - 1 + top_, col - 1 + left_, &cc);
}

void Terminal::PlaceScreen() {
  top_ = std::max(0, (LINES - kScreenRows) / 2);
  left_ = std::max(0, (COLS - kScreenCols) / 2);
}

int Terminal::PairFor(int fg, int bg, attr_t* attrs) {
  int tf;
  int tb;
  if (colours_ >= 16) {
    tf = AnsiColour(fg);
    tb = AnsiColour(bg);
  } else if (colours_ >= 8) {
    // Eight colours: the bright foregrounds as bold, backgrounds without intensity.
    tf = AnsiColour(fg & 7);
    tb = AnsiColour(bg & 7);
    if (fg & 8) *attrs |= A_BOLD;
  } else {
    if (bg != 0) *attrs |= A_REVERSE;
    if (fg & 8) *attrs |= A_BOLD;
    return 0;
  }
  int& pair = pairs_[tf][tb];
  if (pair == 0) {
    if (nextPair_ < COLOR_PAIRS && init_extended_pair(nextPair_, tf, tb) == OK) {
      pair = nextPair_++;
    } else {
      pair = -1;
    }
  }
  return pair > 0 ? pair : 0;
}

void Terminal::DrawNotice() {
  erase();
  const std::string lines[] = {
      "Das Fenster ist zu klein."_cp,
      "Das Programm braucht mindestens 80 x 25 Zeichen, jetzt sind es "_cp + std::to_string(COLS) +
          " x " + std::to_string(LINES) + ".",
      "Bitte das Fenster vergrößern."_cp};
  // Wrapped at blanks to the width there is, each line centred.
  const int width = std::max(COLS, 1);
  std::vector<std::string> rows;
  for (const std::string& text : lines) {
    std::string row;
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find(' ', pos);
      if (end == std::string::npos) end = text.size();
      std::string word = text.substr(pos, end - pos);
      pos = end + 1;
      if (!row.empty() && static_cast<int>(row.size() + 1 + word.size()) > width) {
        rows.push_back(row);
        row.clear();
      }
      row += (row.empty() ? "" : " ") + word;
    }
    rows.push_back(row);
  }
  int top = std::max(0, (LINES - static_cast<int>(rows.size())) / 2);
  for (std::size_t i = 0; i < rows.size() && top + static_cast<int>(i) < LINES; ++i) {
    const std::string& row = rows[i];
    int left = std::max(0, (width - static_cast<int>(row.size())) / 2);
    for (std::size_t k = 0; k < row.size() && left + static_cast<int>(k) < COLS; ++k) {
      attr_t attrs = A_NORMAL;
      int pair = PairFor(15, 4, &attrs);
      wchar_t text[2] = {glyph_[static_cast<uint8_t>(row[k])], L'\0'};
      cchar_t cc;
      setcchar(&cc, text, attrs, 0, &pair);
      mvadd_wch(top + static_cast<int>(i), left + static_cast<int>(k), &cc);
    }
  }
  refresh();
  noticeShown_ = true;
  shownValid_ = false;
}

// ------------------------------------------------------------------ input --

void Terminal::Drain() {
  if (!Live()) return;
  for (;;) {
    wint_t wc = 0;
    int r = get_wch(&wc);
    if (r == ERR) break;
    if (r == KEY_CODE_YES) {
      OnKeyCode(wc);
    } else {
      OnChar(wc);
    }
  }
}

void Terminal::OnChar(wint_t ch) {
  if (ch == L'\n' || ch == L'\r') return PushKey("\r");
  if (ch == 127) return PushKey("\b");
  if (ch == 0) return;
  if (ch < 128) return PushKey(std::string(1, static_cast<char>(ch)));
  uint8_t b = UnicodeToCp437(static_cast<char32_t>(ch));
  if (b == '?') return;  // no such character in the code page
  PushKey(std::string(1, static_cast<char>(b)));
}

void Terminal::OnKeyCode(wint_t code) {
  if (code == KEY_MOUSE) return OnMouse();
  if (code == KEY_RESIZE) return OnResize();
  std::string key = DosKey(static_cast<int>(code));
  if (!key.empty()) PushKey(std::move(key));
}

void Terminal::PushKey(std::string key) {
  // Typing while the window is too small to see anything goes nowhere.
  if (TooSmall() && !device_) return;
  if (keys_.size() >= kQueueLimit) keys_.pop_front();
  keys_.push_back(std::move(key));
}

void Terminal::OnMouse() {
  MEVENT ev{};
  if (getmouse(&ev) != OK) return;
  const int x = std::clamp(ev.x - left_, 0, kScreenCols - 1) * 8;
  const int y = std::clamp(ev.y - top_, 0, kScreenRows - 1) * 8;
  // ncurses reports a drag as motion without a button, so the buttons held
  // are kept here from the presses and releases.
  static constexpr struct {
    mmask_t pressed, released, clicked;
    int bit;
  } kButtons[] = {
      {BUTTON1_PRESSED, BUTTON1_RELEASED,
       BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED, 1},
      {BUTTON3_PRESSED, BUTTON3_RELEASED,
       BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED, 2},
      {BUTTON2_PRESSED, BUTTON2_RELEASED,
       BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED, 4},
  };
  const int before = realButtons_;
  for (const auto& b : kButtons) {
    if (ev.bstate & b.clicked) {
      PushMouse({x, y, realButtons_ | b.bit, true});
      PushMouse({x, y, realButtons_ & ~b.bit, true});
      continue;
    }
    if (ev.bstate & b.pressed) realButtons_ |= b.bit;
    if (ev.bstate & b.released) realButtons_ &= ~b.bit;
  }
  PushMouse({x, y, realButtons_, realButtons_ != before});
}

void Terminal::PushMouse(const MouseEvent& e) {
  if (TooSmall() || device_) {
    // Nothing to point at: the program sees no button until the next press.
    buttons_ = 0;
    return;
  }
  if (!e.buttonChange && !mouse_.empty() && !mouse_.back().buttonChange) {
    mouse_.back() = e;  // motion the program has not seen yet: only the newest counts
    return;
  }
  if (mouse_.size() >= kQueueLimit) mouse_.pop_front();
  mouse_.push_back(e);
  mouse_.back().at = Steady();
}

void Terminal::OnResize() {
  PlaceScreen();
  erase();
  ForgetShown();
  if (haveLast_ && !device_) Redraw();
}

void Terminal::WaitInput(double seconds) {
  if (device_) {
    device_->WaitEvent(seconds);
    return;
  }
  int ms = std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
  pollfd p{kIn, POLLIN, 0};
  int r = poll(&p, 1, ms);
  if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    // A terminal that hung up answers at once; waiting must still take time.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

double Terminal::IdleWait() {
  if (device_) {
    // The wait ends at the time the program asked to be woken; the first wait
    // after that time returns at once, so a loop that polls twice (mouse and
    // keys) still acts on time.
    if (wakeAt_ == 0) return kIdleWaitGraphics;
    const double left = wakeAt_ - Steady();
    if (left <= 0) {
      wakeAt_ = 0;
      return 0;
    }
    return std::min(left, kIdleWaitGraphics);
  }
  double wait = kIdleWait;
  if (blinkShown_) wait = std::min(wait, kBlinkPhase - std::fmod(Steady(), kBlinkPhase) + 0.001);
  return wait;
}

bool Terminal::IdleWanted() {
  // A program waiting for input polls again at once; a single check between
  // pieces of work must not be slowed down.
  if (Steady() - lastRead_ > kTightGap) streak_ = 0;
  return ++streak_ > kIdlePolls;
}

void Terminal::ReadDone(bool got) {
  if (got) streak_ = 0;
  lastRead_ = Steady();
}

void Terminal::TakeBackAfterStop() {
  if (!terminal_restore::TakeContinued() || !Live()) return;
  Suspend();
  Resume();
}

std::optional<std::string> Terminal::ReadKey() {
  if (!Live()) return std::nullopt;
  TakeBackAfterStop();
  Drain();
  auto take = [&]() -> std::optional<std::string> {
    if (device_) {
      if (auto k = device_->ReadKey()) return k;
    }
    if (keys_.empty()) return std::nullopt;
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  };
  auto key = take();
  if (!key && IdleWanted()) {
    WaitInput(IdleWait());
    Drain();
    key = take();
  }
  ReadDone(key.has_value());
  return key;
}

MouseState Terminal::ReadMouse() {
  if (!Live()) return MouseState{pointer_.x(), pointer_.y(), 0};
  TakeBackAfterStop();
  Drain();
  if (device_) {
    MouseState m = device_->ReadMouse();
    bool same = m.x == lastDeviceMouse_.x && m.y == lastDeviceMouse_.y &&
                m.buttons == lastDeviceMouse_.buttons;
    if (same && IdleWanted()) {
      WaitInput(IdleWait());
      Drain();
      m = device_->ReadMouse();
      same = m.x == lastDeviceMouse_.x && m.y == lastDeviceMouse_.y &&
             m.buttons == lastDeviceMouse_.buttons;
    }
    lastDeviceMouse_ = m;
    ReadDone(!same);
    return m;
  }
  if (mouse_.empty() && IdleWanted()) {
    WaitInput(IdleWait());
    Drain();
  }
  const double now = Steady();
  // Clicks made while no one asked for the mouse (during a key wait) are
  // over: the pointer and the buttons become what they left, without a
  // change the program would act on later.
  while (!mouse_.empty() && mouse_.front().buttonChange &&
         now - mouse_.front().at > kStaleButtonChange) {
    TakeMouse(mouse_.front(), now);
    mouse_.pop_front();
  }
  const bool got = !mouse_.empty();
  if (got) {
    MouseEvent e = mouse_.front();
    mouse_.pop_front();
    TakeMouse(e, now);
  }
  ReadDone(got);
  return MouseState{pointer_.x(), pointer_.y(), buttons_};
}

void Terminal::TakeMouse(const MouseEvent& e, double now) {
  if (e.buttonChange) buttons_ = e.buttons;
  if (e.beforePlacement) return;  // the placement told the pointer where it is
  if (e.buttonChange) {
    pointer_.RealButton(e.x, e.y, now);
  } else {
    pointer_.RealMotion(e.x, e.y, now);
  }
}

void Terminal::MovePointer(int x, int y) {
  if (device_) {
    device_->MovePointer(x, y);
    return;
  }
  Drain();
  // Every report not yet taken happened before the placement. Motion is
  // overtaken by it; a button change (the release of the click that chose the
  // command) still counts when the program reads it, but leaves the pointer
  // where the program put it. The reports only tell where the real mouse is.
  if (!mouse_.empty()) pointer_.RealSeen(mouse_.back().x, mouse_.back().y);
  while (!mouse_.empty() && !mouse_.back().buttonChange) mouse_.pop_back();
  for (MouseEvent& e : mouse_) e.beforePlacement = true;
  pointer_.MoveTo(x, y);
}

// ----------------------------------------------------- clock, bell, hand-over --

double Terminal::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

void Terminal::Sleep(double seconds) {
  if (!(seconds > 0)) return;
  seconds = std::min(seconds, 86400.0);
  const double end = Steady() + seconds;
  // Input typed meanwhile is kept, and blinking cells go on blinking.
  for (;;) {
    double left = end - Steady();
    if (left <= 0) break;
    if (!Live()) {
      std::this_thread::sleep_for(std::chrono::duration<double>(left));
      break;
    }
    WaitInput(std::min(left, 0.05));
    TakeBackAfterStop();
    Drain();
    if (haveLast_ && !device_) Redraw();
  }
  lastRead_ = Steady();
}

void Terminal::Bell() {
  if (Live()) {
    beep();
  } else {
    WriteAll(kOut, "\a");
  }
}

void Terminal::Suspend() {
  if (!Live()) return;
  if (mouseOn_) WriteAll(kOut, kAllMotionOff);
  endwin();
  tcflush(kIn, TCIFLUSH);
  suspended_ = true;
}

void Terminal::Resume() {
  if (!active_ || !suspended_) return;
  suspended_ = false;
  refresh();
  curs_set(1);
  curs_set(0);
  mousemask(kMouseMask, nullptr);
  if (mouseOn_) WriteAll(kOut, kAllMotionOn);
  termios program{};
  if (tcgetattr(kIn, &program) == 0) terminal_restore::SetProgramMode(program);
  // Buttons released while someone else had the terminal were never seen.
  mouse_.clear();
  realButtons_ = 0;
  buttons_ = 0;
  erase();
  ForgetShown();
  if (haveLast_ && !device_) Redraw();
}

// --------------------------------------------------------------- graphics --

bool Terminal::BeginGraphics() {
  if (device_) return true;
  std::unique_ptr<GraphicsDevice> device = MakeWindowGraphicsDevice();
  if (!device || !device->Open()) {
    graphicsProblem_ = device ? device->Problem() : std::string("Kein Grafikfenster verfügbar."_cp);
    return false;
  }
  graphicsProblem_.clear();
  device_ = std::move(device);
  lastDeviceMouse_ = MouseState{};
  return true;
}

void Terminal::PresentGraphics(const Framebuffer& fb) {
  if (device_) device_->Present(fb);
}

void Terminal::EndGraphics() {
  if (!device_) return;
  device_->Close();
  device_.reset();
  mouse_.clear();
  buttons_ = 0;
  if (!Live()) return;
  erase();
  ForgetShown();
  if (haveLast_) Redraw();
}

}  // namespace

std::unique_ptr<TerminalBackend> MakeTerminalBackend(bool asciiGlyphs) {
  return std::make_unique<Terminal>(asciiGlyphs);
}

}  // namespace vardun
