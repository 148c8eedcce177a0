/*
 * Converts between map records, which step by 100 per row, and field numbers, which step by 99.
 */
#include "worldgen/grid.h"

#include "gamefiles/hex.h"

namespace vardun::worldgen {

bool IsPlayable(int r) {
  if (r < 1 || r > kMapRecords) return false;
  const int row = RowOf(r), col = ColumnOf(r);
  return row >= 1 && row <= 98 && col >= 1;
}

int FieldNumberOf(int r) {
  if (!IsPlayable(r)) return 0;
  return (RowOf(r) - 1) * 99 + ColumnOf(r);
}

int RecordOfFieldNumber(int fieldNumber) {
  if (fieldNumber < 1 || fieldNumber > kPlayableFields) return 0;
  // Taking off one first keeps column 99 in its row: field 99 gives record 199, field 100 gives
  // 201.
  const int row = (fieldNumber - 1) / 99 + 1;
  const int col = (fieldNumber - 1) % 99 + 1;
  return row * 100 + col;
}

int Neighbour(int r, int d) {
  return HexNeighbourAt(r, d);
}

int Distance(int a, int b) {
  return HexDistance(a, b);
}

}  // namespace vardun::worldgen
