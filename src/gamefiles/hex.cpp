#include "gamefiles/hex.h"

#include <cstdlib>

namespace vardun {

int HexNeighbour(int r, int& direction) {
  // Any direction above 6 is lowered by 6 once, in the caller's variable too;
  // 13 and more stay above 6 and name no neighbour.
  if (direction > 6) direction -= 6;
  // Row parity by truncating division, as the record arithmetic is defined.
  const int odd = (r / 100) % 2;
  switch (direction) {
    case 0:
      return r;
    case 1:
      return r + odd - 100;
    case 2:
      return r + 1;
    case 3:
      return r + odd + 100;
    case 4:
      return r + odd + 99;
    case 5:
      return r - 1;
    case 6:
      return r + odd - 101;
    default:
      return 0;
  }
}

int HexNeighbourAt(int r, int direction) {
  return HexNeighbour(r, direction);
}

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
