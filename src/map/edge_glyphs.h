// The line characters of a field's edges in the text map and the field
// editor's tiles: rivers, roads and bridges of the field's own three edges and
// the corners where the neighbours' rivers meet them, chosen through the glyph
// table of the game tables.
#pragma once

#include <cstdint>

#include "gamefiles/map_store.h"
#include "rules/game_tables.h"

namespace vardun {

// The edge bits that decide a field's glyphs.
struct EdgeData {
  int rivers = 0;
  int roads = 0;
  int bridges = 0;
  int westRivers = 0;       // rivers of the west neighbour (record - 1)
  int southEastRivers = 0;  // rivers of the south-east neighbour
};

// The edge data of record `r` read from the map: its own bits only for
// records 1 to 9999, the west neighbour's rivers for records 2 to 10000, the
// south-east neighbour's for that record within 1 to 9999; a neighbour of
// water counts as having rivers on all three edges.
EdgeData ReadEdgeData(const LandFile& land, int r, const MapRecord& rec);

struct Glyph {
  uint8_t ch = ' ';
  int fg = 7;
};

// Kind 1: the west edge (one character).
Glyph WestEdgeGlyph(const GameTables& tables, const EdgeData& e);
// Kind 2: the lower left corner.
Glyph LowerLeftCornerGlyph(const GameTables& tables, const EdgeData& e);
// Kind 3 and 5: the south-west and south-east edges (two characters; the
// second is always drawn in light blue).
struct EdgePair {
  Glyph first;
  Glyph second;
};
EdgePair SouthWestEdgeGlyphs(const GameTables& tables, const EdgeData& e);
EdgePair SouthEastEdgeGlyphs(const GameTables& tables, const EdgeData& e);
// Kind 4: the bottom corner.
Glyph BottomCornerGlyph(const GameTables& tables, const EdgeData& e);

}  // namespace vardun
