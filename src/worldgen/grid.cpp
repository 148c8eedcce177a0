#include "worldgen/grid.h"

#include "map/hex.h"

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

std::array<int, 19> SightOf(int r) {
  std::array<int, 19> out{};
  auto keep = [](int x) { return x >= 1 && x <= kMapRecords ? x : 0; };
  std::size_t n = 0;
  out[n++] = keep(r);
  for (int k = 1; k <= 6; ++k) {
    const int near = Neighbour(r, k);
    out[n++] = keep(near);
    out[n++] = keep(Neighbour(near, k));
    out[n++] = keep(Neighbour(near, k + 1));
  }
  return out;
}

EdgeSlot EdgeOf(int r, int d) {
  switch (d) {
    case 3:
      return {r, 4};
    case 4:
      return {r, 2};
    case 5:
      return {r, 1};
    case 1:
      return {Neighbour(r, 1), 2};
    case 2:
      return {Neighbour(r, 2), 1};
    case 6:
      return {Neighbour(r, 6), 4};
    default:
      return {0, 0};
  }
}

int DirectionTo(int a, int b) {
  for (int d = 1; d <= 6; ++d)
    if (Neighbour(a, d) == b) return d;
  return 0;
}

}  // namespace vardun::worldgen
