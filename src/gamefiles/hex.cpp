#include "gamefiles/hex.h"

#include <cstdlib>

namespace vardun {

int HexDistance(int a, int b) {
  const int rowA = a / 100, colA = a % 100;
  const int rowB = b / 100, colB = b % 100;
  const int dr = std::abs(rowB - rowA);
  int dc = std::abs(colB - colA);
  const bool oddA = rowA % 2 != 0;
  // Diagonal steps cover columns for free: moving right from an odd row or
  // left from an even row gains a column on the first step and every second
  // step after it.
  const bool gainsOnFirst = oddA ? colA < colB : colA > colB;
  dc -= gainsOnFirst ? (dr + 1) / 2 : dr / 2;
  if (dc < 0) dc = 0;
  return dr + dc;
}

}  // namespace vardun
