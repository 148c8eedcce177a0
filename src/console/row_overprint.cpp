/*
 * Gathers a row's texts in a character array with a flag per column. Flush prints each unbroken
 * run of flagged columns with one PrintAt and leaves the other columns untouched.
 */
#include "console/row_overprint.h"

#include <algorithm>
#include <cstddef>

namespace vardun {

void RowOverprint::Put(int col, std::string_view text) {
  if (col < 1 || col + static_cast<int>(text.size()) - 1 > kScreenCols) {
    // Flushing first lets this later text win where they overlap.
    Flush();
    con_.PrintAt(row_, col, text);
    return;
  }
  const auto at = static_cast<std::size_t>(col - 1);
  std::copy(text.begin(), text.end(), text_.begin() + static_cast<std::ptrdiff_t>(at));
  std::fill_n(set_.begin() + static_cast<std::ptrdiff_t>(at), text.size(), true);
}

void RowOverprint::Flush() {
  for (int col = 1; col <= kScreenCols;) {
    if (!set_[static_cast<std::size_t>(col - 1)]) {
      ++col;
      continue;
    }
    const int first = col;
    while (col <= kScreenCols && set_[static_cast<std::size_t>(col - 1)]) ++col;
    con_.PrintAt(row_, first,
                 std::string_view(text_.data() + first - 1, static_cast<std::size_t>(col - first)));
  }
  // Cleared flags keep the destructor's flush from printing old texts again.
  set_.fill(false);
}

}  // namespace vardun
