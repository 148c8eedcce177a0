#include "map/edge_glyphs.h"

namespace vardun {
namespace {

constexpr int kLightBlue = 9;

int NeighbourRivers(const LandFile& land, int n) {
  auto rec = land.Read(MapRecordNo(n));
  if (!rec) return 0;
  return rec->terrain == kTerrainWater ? 7 : rec->rivers;
}

// The variant of an edge kind (1, 3, 5) whose three expected values match the
// field's river, road and bridge bits of that edge; 0 when none does.
int EdgeVariant(const GameTables& tables, int kind, int bit, const EdgeData& e) {
  for (int v = 1; v <= 8; ++v) {
    const int* g = tables.mapGlyphs[kind][v];
    if ((e.rivers & bit) == g[1] && (e.roads & bit) == g[2] && (e.bridges & bit) == g[3]) return v;
  }
  return 0;
}

// The variant of a corner kind (2, 4): the field's river bit named by the
// kind, another river bit of the field and the neighbour's river bits.
int CornerVariant(const GameTables& tables, int kind, int neighbourRivers, const EdgeData& e) {
  for (int v = 1; v <= 8; ++v) {
    const int* g = tables.mapGlyphs[kind][v];
    if ((e.rivers & kind) == g[1] && (e.rivers & g[2]) == g[3] && (neighbourRivers & g[4]) == g[5])
      return v;
  }
  return 0;
}

EdgePair EdgeGlyphs(const GameTables& tables, int kind, int bit, const EdgeData& e) {
  int v = EdgeVariant(tables, kind, bit, e);
  if (v == 0) return {};
  const int* g = tables.mapGlyphs[kind][v];
  return {Glyph{static_cast<uint8_t>(g[5]), g[4]}, Glyph{static_cast<uint8_t>(g[6]), kLightBlue}};
}

Glyph CornerGlyph(const GameTables& tables, int kind, int neighbourRivers, const EdgeData& e) {
  int v = CornerVariant(tables, kind, neighbourRivers, e);
  if (v == 0) return Glyph{' ', kLightBlue};
  return Glyph{static_cast<uint8_t>(tables.mapGlyphs[kind][v][6]), kLightBlue};
}

}  // namespace

EdgeData ReadEdgeData(const LandFile& land, int r, const MapRecord& rec) {
  EdgeData e;
  if (r >= 1 && r <= 9999) {
    e.rivers = rec.rivers;
    e.roads = rec.roads;
    e.bridges = rec.bridges;
  }
  if (r >= 2 && r <= 10000) e.westRivers = NeighbourRivers(land, r - 1);
  const int se = r + (r / 100) % 2 + 100;
  if (se >= 1 && se <= 9999) e.southEastRivers = NeighbourRivers(land, se);
  return e;
}

Glyph WestEdgeGlyph(const GameTables& tables, const EdgeData& e) {
  return EdgeGlyphs(tables, 1, kEdgeWest, e).first;
}

Glyph LowerLeftCornerGlyph(const GameTables& tables, const EdgeData& e) {
  return CornerGlyph(tables, 2, e.westRivers, e);
}

EdgePair SouthWestEdgeGlyphs(const GameTables& tables, const EdgeData& e) {
  return EdgeGlyphs(tables, 3, kEdgeSouthWest, e);
}

Glyph BottomCornerGlyph(const GameTables& tables, const EdgeData& e) {
  return CornerGlyph(tables, 4, e.southEastRivers, e);
}

EdgePair SouthEastEdgeGlyphs(const GameTables& tables, const EdgeData& e) {
  return EdgeGlyphs(tables, 5, kEdgeSouthEast, e);
}

}  // namespace vardun
