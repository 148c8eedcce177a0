#include "console/console.h"

#include <algorithm>

namespace vardun {

Console::Console(ConsoleBackend& backend) : backend_(backend) {}

void Console::Color(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 31);
  bg_ = std::clamp(bg, 0, 15);
}

void Console::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
}

Cell* Console::RowCells(int row) {
  if (scrolled_ != 0 && row >= top_ && row <= bottom_) {
    const int height = bottom_ - top_ + 1;
    row = top_ + (row - top_ + scrolled_) % height;
  }
  return &screen_.at(row, 1);
}

void Console::Settle() const {
  if (scrolled_ == 0) return;
  std::rotate(&screen_.at(top_, 1), &screen_.at(top_ + scrolled_, 1),
              &screen_.at(bottom_, 1) + kScreenCols);
  scrolled_ = 0;
}

void Console::PutCell(int row, int col, uint8_t ch, int fg, int bg) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
  Cell& c = RowCells(row)[col - 1];
  c.ch = ch;
  c.fg = static_cast<uint8_t>(fg & 15);
  c.blink = (fg & 16) != 0;
  c.bg = static_cast<uint8_t>(bg & 15);
}

void Console::FillRow(Cell* row, const Cell& blank) {
  if (!(blank == blankCell_)) {
    blankRow_.fill(blank);
    blankCell_ = blank;
  }
  std::copy(blankRow_.begin(), blankRow_.end(), row);
}

void Console::ScrollWindow() {
  // The rows of the window move up by one: the window's first row becomes
  // its last (see scrolled_) and is cleared.
  if (top_ < bottom_) scrolled_ = (scrolled_ + 1) % (bottom_ - top_ + 1);
  FillRow(RowCells(bottom_), Cell{' ', 7, static_cast<uint8_t>(bg_), false});
}

void Console::NewLine() {
  col_ = 1;
  if (row_ >= bottom_ && row_ >= top_) {
    if (row_ == bottom_) ScrollWindow();
    row_ = std::min(row_, bottom_);
  } else {
    ++row_;
  }
}

void Console::PutChar(uint8_t ch) {
  // A character after column 80 wraps first; the wrap is deferred so that the
  // last cell of the bottom row can be written without scrolling.
  if (col_ > kScreenCols) NewLine();
  PutCell(row_, col_, ch, fg_, bg_);
  ++col_;
}

void Console::Print(std::string_view text) {
  // As PutChar for each character, a row's run at a time.
  const Cell cell{' ', static_cast<uint8_t>(fg_ & 15), static_cast<uint8_t>(bg_ & 15),
                  (fg_ & 16) != 0};
  while (!text.empty()) {
    if (col_ > kScreenCols) NewLine();
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kScreenCols + 1 - col_));
    Cell* at = RowCells(row_) + (col_ - 1);
    for (std::size_t i = 0; i < n; ++i) {
      at[i] = cell;
      at[i].ch = static_cast<uint8_t>(text[i]);
    }
    col_ += static_cast<int>(n);
    text.remove_prefix(n);
  }
}

void Console::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

template <typename Line>
void Console::PrintEach(std::span<const Line> lines) {
  // The rows a line fills when it starts in column 1: each NewLine after it
  // scrolls once while the cursor stays in the window's last row.
  const auto rows = [](std::string_view line) {
    return line.empty() ? std::size_t{1} : (line.size() + kScreenCols - 1) / kScreenCols;
  };
  const std::size_t height = static_cast<std::size_t>(bottom_ - top_ + 1);
  // From the end: the first line of the shortest tail that scrolls the whole
  // window away; what is printed before it can no longer be seen.
  std::size_t tail = lines.size(), scrolls = 0;
  while (tail > 0 && scrolls < height) scrolls += rows(lines[--tail]);
  std::size_t i = 0;
  while (i < lines.size()) {
    // From the start of the window's last row every line scrolls, and the
    // tail alone scrolls away every row the window holds now, whatever the
    // lines before the tail would have left there: those are left out.
    if (scrolls >= height && i < tail && row_ == bottom_ && col_ == 1) {
      i = tail;
      continue;
    }
    PrintLine(lines[i]);
    ++i;
  }
}

void Console::PrintLines(std::span<const std::string> lines) {
  PrintEach(lines);
}

void Console::PrintLines(std::span<const std::string_view> lines) {
  PrintEach(lines);
}

void Console::NextZone() {
  int next = ((std::min(col_, kScreenCols + 1) - 1) / 14 + 1) * 14 + 1;
  if (next > kScreenCols) {
    NewLine();
  } else {
    // The way to the zone is written as blanks, as a print statement does.
    while (col_ < next) PutChar(' ');
  }
}

void Console::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void Console::ClearRows(int first, int last) {
  // Blanks in the foreground's colour without its blink bit, as PutCell
  // writes them.
  const Cell blank{' ', static_cast<uint8_t>(fg_ & 15), static_cast<uint8_t>(bg_ & 15), false};
  for (int r = first; r <= last; ++r) FillRow(RowCells(r), blank);
}

void Console::Cls() {
  ClearRows(top_, bottom_);
  row_ = top_;
  col_ = 1;
}

void Console::ClearScreen() {
  ClearRows(1, kScreenRows);
  row_ = top_;
  col_ = 1;
}

void Console::SetTextWindow(int top, int bottom) {
  Settle();
  top = std::clamp(top, 1, kScreenRows);
  bottom = std::clamp(bottom, top, kScreenRows);
  top_ = top;
  bottom_ = bottom;
  row_ = top_;
  col_ = 1;
}

void Console::RestoreScreen(const TextScreen& saved) {
  screen_ = saved;
  scrolled_ = 0;
}

void Console::Present() {
  Settle();
  backend_.Present(screen_, PointerView{pointerVisible_, mouseX, mouseY});
}

std::string Console::Inkey() {
  Present();
  auto key = backend_.ReadKey();
  return key ? *key : std::string();
}

std::string Console::WaitForKey() {
  for (;;) {
    std::string k = Inkey();
    if (!k.empty()) return k;
  }
}

void Console::MouseReset() {
  pointerVisible_ = false;
  MouseResetRanges();
}

void Console::MouseCursor(int flag) {
  pointerVisible_ = flag != 0;
}

void Console::MouseStatus() {
  Present();
  MouseState m = backend_.ReadMouse();
  mouseButtons = m.buttons;
  mouseX = std::clamp(m.x, minX_, maxX_);
  mouseY = std::clamp(m.y, minY_, maxY_);
}

void Console::MouseMoveTo(int row, int col) {
  mouseX = std::clamp(col * 8 - 8, minX_, maxX_);
  mouseY = std::clamp(row * 8 - 8, minY_, maxY_);
  backend_.MovePointer(mouseX, mouseY);
}

void Console::MouseWaitRelease() {
  while (mouseButtons > 0) MouseStatus();
}

void Console::MouseRangeX(int minX, int maxX) {
  minX_ = std::min(minX, maxX);
  maxX_ = std::max(minX, maxX);
}

void Console::MouseRangeY(int minY, int maxY) {
  minY_ = std::min(minY, maxY);
  maxY_ = std::max(minY, maxY);
}

void Console::MouseResetRanges() {
  minX_ = 0;
  maxX_ = graphics_ ? 639 : kScreenCols * 8 - 1;
  minY_ = 0;
  maxY_ = graphics_ ? 479 : kScreenRows * 8 - 1;
}

void Console::WaitForClick() {
  MouseWaitRelease();
  do {
    MouseStatus();
  } while (mouseButtons <= 0);
}

void Console::Sleep(double seconds) {
  Present();
  backend_.Sleep(seconds);
}

void Console::Beep() {
  if (sound_) backend_.Bell();
}

void Console::Tone(int /*hertz*/, double /*ticks*/) {
  // A terminal cannot play a tone of its own pitch; the bell stands for it.
  if (sound_) backend_.Bell();
}

}  // namespace vardun
