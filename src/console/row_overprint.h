// One screen row that a command writes over again and again at the same
// places before anything is shown (a progress row): the texts are gathered
// and what stands in the row at the end is printed once, when the row is done
// or left by an error. The screen is the same as with every print made.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"

namespace vardun {

class RowOverprint {
 public:
  // The colours are the console's at each flush: they must not change while
  // texts are gathered.
  RowOverprint(Console& con, int row) : con_(con), row_(row) {}
  RowOverprint(const RowOverprint&) = delete;
  RowOverprint& operator=(const RowOverprint&) = delete;
  ~RowOverprint() { Flush(); }

  // As con.PrintAt(row, col, text). A text that would not fit in the row
  // (and so wrap) is printed at once, after what was gathered before it.
  void Put(int col, std::string_view text);

  // Prints what was gathered and starts anew.
  void Flush();

 private:
  Console& con_;
  int row_;
  std::array<char, kScreenCols> text_{};
  std::array<bool, kScreenCols> set_{};
};

}  // namespace vardun
