// The console every command draws on and reads from: the text screen with its
// cursor, colours and scrolling window, the keyboard, the mouse driver calls
// with their virtual pointer, the clock and the speaker. It stands in for the
// DOS screen, keyboard and mouse driver; a backend shows and reads for it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/colours.h"
#include "console/screen.h"

namespace vardun {

class Console {
 public:
  explicit Console(ConsoleBackend& backend);

  ConsoleBackend& backend() { return backend_; }
  const TextScreen& screen() const {
    Settle();
    return screen_;
  }

  // --- text output (all texts are code page 437 bytes) ---
  // Foreground 0-31 (16 added = blinking), background 0-15.
  void Color(int fg, int bg);
  void Color(TextColours c) { Color(c.fg, c.bg); }
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_ > kScreenCols ? kScreenCols : col_; }
  // Prints at the cursor; the text wraps at column 80 and scrolls inside the
  // text window.
  void Print(std::string_view text);
  // Prints and ends the line (to column 1 of the next row, scrolling).
  void PrintLine(std::string_view text = {});
  // PrintLine for each line in turn. Lines that would scroll out of the
  // window before the last ones are drawn are left out: the screen comes out
  // as after printing every line.
  void PrintLines(std::span<const std::string> lines);
  void PrintLines(std::span<const std::string_view> lines);
  // Moves on to the next 14-column print zone (columns 1, 15, 29, ...),
  // writing blanks in the current colours on the way.
  void NextZone();
  // Prints at row and column, in the current colours.
  void PrintAt(int row, int col, std::string_view text);
  // Clears the text window in the current background; cursor to its top.
  void Cls();
  // Clears the whole screen regardless of the window.
  void ClearScreen();
  // The rows that scroll (and that Cls clears); the full screen by default.
  void SetTextWindow(int top, int bottom);
  void ResetTextWindow() { SetTextWindow(1, kScreenRows); }
  // The second screen page: the whole screen saved and put back.
  TextScreen SaveScreen() const {
    Settle();
    return screen_;
  }
  void RestoreScreen(const TextScreen& saved);
  // Writes one cell directly (no cursor movement).
  void PutCell(int row, int col, uint8_t ch, int fg, int bg);

  // --- keyboard ---
  // One key without waiting: "" when none, one character, or "\0" + scan code.
  std::string Inkey();
  // Waits for one key (polling; the screen is shown while waiting).
  std::string WaitForKey();

  // --- mouse driver calls ---
  int mouseX = 0;
  int mouseY = 0;
  int mouseButtons = 0;
  void MouseReset();
  void MouseCursor(int flag);
  // Status: updates mouseButtons, mouseX, mouseY (clamped to the ranges).
  void MouseStatus();
  // Pointer to a text cell: x = column x 8 - 8, y = row x 8 - 8.
  void MouseMoveTo(int row, int col);
  void MouseWaitRelease();
  // Driver functions 7 and 8: the pointer's horizontal and vertical range.
  void MouseRangeX(int minX, int maxX);
  void MouseRangeY(int minY, int maxY);
  void MouseResetRanges();
  // The common wait for a click: release, then poll until a button is down.
  void WaitForClick();

  // --- clock and speaker ---
  double Timer() { return backend_.Now(); }
  // Something is due in `seconds` (the next phase of a blinking mark): a
  // wait for input returns by then at the latest.
  void WakeWithin(double seconds) { backend_.WakeWithin(seconds); }
  void Sleep(double seconds);
  void Beep();
  void Tone(int hertz, double ticks);
  void SetSound(bool on) { sound_ = on; }

  // --- graphics mode ---
  bool graphicsMode() const { return graphics_; }
  void SetGraphicsMode(bool on) { graphics_ = on; }

  // Set by the main menu while it waits for a click, so that a headless run
  // that ends there counts as a clean end.
  bool waitingInMainMenu = false;

 private:
  // PrintLines for lines held as strings or as views.
  template <typename Line>
  void PrintEach(std::span<const Line> lines);
  void Present();
  // Fills screen rows first..last with blanks in the current colours.
  void ClearRows(int first, int last);
  // Sets the cells of a whole row to `blank`: a copy of a row made once for
  // each blank (a row is cleared at every scroll).
  void FillRow(Cell* row, const Cell& blank);
  void NewLine();
  void ScrollWindow();
  void PutChar(uint8_t ch);
  // The cells of screen row `row` (1..25) as the screen shows it.
  Cell* RowCells(int row);
  // Puts the window's rows back in screen order (see scrolled_).
  void Settle() const;

  ConsoleBackend& backend_;
  // A scroll of the window only turns its rows: while scrolled_ is not 0,
  // window row top_ + i is stored in row top_ + (i + scrolled_) mod height.
  // Everything that shows or hands out the screen settles it first.
  mutable TextScreen screen_;
  mutable int scrolled_ = 0;
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  int top_ = 1;
  int bottom_ = kScreenRows;
  bool pointerVisible_ = false;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  bool sound_ = true;
  bool graphics_ = false;
  // The last row FillRow made, all of blankCell_.
  Cell blankCell_{};
  std::array<Cell, kScreenCols> blankRow_{};
};

}  // namespace vardun
