// The map grid as the generator sees it: which records are in play, the
// field numbers printed on the players' maps, neighbours and distances.
#pragma once

#include <array>
#include <cstdint>

#include "gamefiles/hex.h"
#include "rules/hex_steps.h"

namespace vardun::worldgen {

inline constexpr int kRows = 100;
inline constexpr int kColumns = 100;

inline int RowOf(int r) {
  return r / 100;
}
inline int ColumnOf(int r) {
  return r % 100;
}

// Rows 1 to 98 and columns 1 to 99. Row 0, row 99 and the records whose number
// is a multiple of 100 form the water border around the world; every
// neighbour of a field in play is a field in play or a border record.
bool IsPlayable(int r);

// Fields in play are numbered row by row from 1 (record 101 is field 0001,
// record 201 field 0100); border records carry field number 0.
int FieldNumberOf(int r);
// The record of a field number; 0 for a number that names no field in play.
int RecordOfFieldNumber(int fieldNumber);
// Number of fields in play.
inline constexpr int kPlayableFields = 98 * 99;

// The neighbour of r in direction d (1 north-east .. 6 north-west; 7..12 act
// as 1..6); 0 for any other direction. Not clipped at the map's border.
int Neighbour(int r, int d);
// Steps between two records.
int Distance(int a, int b);

// The 19 fields an army sees (SightPattern), the edge of a step (EdgeOfStep)
// and the direction between neighbours (DirectionBetween) are the rules'
// (rules/hex_steps.h).

}  // namespace vardun::worldgen
