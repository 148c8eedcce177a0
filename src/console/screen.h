// The 80 x 25 text screen as the program draws it: every cell a code page 437
// byte with its foreground (0-15), background (0-15) and blink flag.
#pragma once

#include <array>
#include <cstdint>

namespace vardun {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

struct TextScreen {
  std::array<Cell, kScreenRows * kScreenCols> cells{};
  // Rows and columns count from 1.
  Cell& at(int row, int col) { return cells[(row - 1) * kScreenCols + (col - 1)]; }
  const Cell& at(int row, int col) const { return cells[(row - 1) * kScreenCols + (col - 1)]; }
  bool operator==(const TextScreen&) const = default;
};

}  // namespace vardun
