/*
 * Paints one map record as a block of coloured cells, then adds the lines of its edges.
 * DrawFieldTile blanks the block first and lets later steps overwrite earlier ones: texts,
 * building, deposit and army letters, then river, bridge and road of each edge, last the pieces in
 * the gap around the block. ReadEdgeData supplies the field's own edge bits and the neighbours'
 * rivers, and the corner glyphs are chosen through the game tables.
 */
#include "map/field_tile.h"

#include <string>

#include "gamefiles/building_lookup.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm_files.h"
#include "map/edge_glyphs.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

constexpr int kLightBlue = 9;
constexpr int kDarkGrey = 8;
constexpr int kLightRed = 12;
constexpr uint8_t kVertical = 179;    // │
constexpr uint8_t kHorizontal = 196;  // ─

void Put(Console& con, int row, int col, uint8_t ch, int fg, int bg) {
  con.PutCell(row, col, ch, fg, bg);
}

// Takes one cell per byte, so the text has to be CP437 already.
void PutRun(Console& con, int row, int col, const std::string& cp437, int fg, int bg) {
  for (std::size_t i = 0; i < cp437.size(); ++i)
    con.PutCell(row, col + static_cast<int>(i), static_cast<uint8_t>(cp437[i]), fg, bg);
}

// The symbol of a building kind on the tile.
uint8_t BuildingSymbol(char kind) {
  switch (kind) {
    case 'H':
      return 219;  // █
    case 'F':
      return 178;  // ▓
    case 'S':
      return 220;  // ▄
    case 'B':
      return 254;  // ■
    default:
      // 0 marks kinds without a symbol, such as '-'; DrawBuilding then draws nothing.
      return 0;
  }
}

void DrawBuilding(Console& con, const GameDir& dir, const LandFile& land, const MapRecord& rec,
                  int r, int row, int col) {
  auto buildings = BuildingsToRead(dir, rec.owner);
  if (!buildings) return;
  MapRecord scratch;
  const int k = FindBuildingRecord(*buildings, land, MapRecordNo(r), scratch);
  if (k == 0) return;
  auto b = buildings->Read(k);
  if (!b) return;
  const uint8_t symbol = BuildingSymbol(b->kind);
  if (symbol == 0) return;
  // The symbol takes column offset 3, right before the field number, whose leading blank is at
  // offset 4.
  Put(con, row + 1, col + 3, symbol, b->buildMonths.finished ? kLightRed : 4, rec.terrain);
}

void DrawDeposit(Console& con, const GameDir& dir, const MapRecord& rec, int row, int col) {
  if (!dir.Exists(kMineFile)) return;
  MineFile mines(dir, FileAccess::kReadOnly);
  auto deposit = mines.Read(rec.mine);
  if (!deposit) return;
  Put(con, row + 3, col + 3, static_cast<uint8_t>(deposit->kind), 0, 15);
}

}  // namespace

void DrawFieldTile(Console& con, const GameTables& tables, const GameDir& dir, const LandFile& land,
                   int r, int row, int col) {
  // Neighbour numbers can lie outside the map, so the range is tested before a MapRecordNo is
  // made.
  if (r < 1 || r > kMapRecords) return;
  auto read = land.Read(MapRecordNo(r));
  if (!read) return;
  const MapRecord& rec = *read;
  const int t = rec.terrain;
  // The text colour mirrors the terrain number: terrain 2 gives colour 5.
  const int fg = 7 - t;

  con.Color(fg, colour::TerrainColour(t));
  for (int i = 0; i <= 5; ++i) con.PrintAt(row + i, col, std::string(12, ' '));
  con.PrintAt(row + 1, col + 4, " " + FieldNo4(rec.fieldNumber.value()) + " ");
  if (rec.HasOwner()) con.PrintAt(row + 1, col + 10, std::string(1, rec.owner));

  if (rec.building > 0) DrawBuilding(con, dir, land, rec, r, row, col);
  if (rec.mine > 0) DrawDeposit(con, dir, rec, row, col);
  const std::string armies = TrimBlank(rec.armies);
  if (!armies.empty()) {
    con.Color(14, colour::TerrainColour(t));
    con.PrintAt(row + 4, col + 3, armies);
  }

  const EdgeData e = ReadEdgeData(land, r, rec);
  // West edge.
  if (e.rivers & kEdgeWest)
    for (int i = 0; i <= 4; ++i) Put(con, row + i, col, kVertical, kLightBlue, t);
  // The order decides what shows: the bridge replaces rows 1 to 3 of the river with a line, a gap
  // and a line, and the road then fills the gap at row 2. With all three the column reads │ ─ ─ ─
  // │ from row 0 to 4.
  if (e.bridges & kEdgeWest) {
    Put(con, row + 1, col, kHorizontal, kDarkGrey, t);
    Put(con, row + 2, col, ' ', kDarkGrey, t);
    Put(con, row + 3, col, kHorizontal, kDarkGrey, t);
  }
  if (e.roads & kEdgeWest) Put(con, row + 2, col, kHorizontal, kLightRed, t);
  Put(con, row + 5, col, LowerLeftCornerGlyph(tables, e).ch, kLightBlue, t);
  // South-west edge.
  const std::string riverRun(5, static_cast<char>(kHorizontal));
  const std::string bridge = "│ │"_cp;
  // The bottom row splits into corner 0, run 1 to 5, corner 6 and run 7 to 11. The bridge covers 2
  // to 4, and its empty middle, 3, takes the road.
  if (e.rivers & kEdgeSouthWest) PutRun(con, row + 5, col + 1, riverRun, kLightBlue, t);
  if (e.bridges & kEdgeSouthWest) PutRun(con, row + 5, col + 2, bridge, kDarkGrey, t);
  if (e.roads & kEdgeSouthWest) Put(con, row + 5, col + 3, kVertical, kLightRed, t);
  Put(con, row + 5, col + 6, BottomCornerGlyph(tables, e).ch, kLightBlue, t);
  // South-east edge.
  if (e.rivers & kEdgeSouthEast) PutRun(con, row + 5, col + 7, riverRun, kLightBlue, t);
  if (e.bridges & kEdgeSouthEast) PutRun(con, row + 5, col + 8, bridge, kDarkGrey, t);
  if (e.roads & kEdgeSouthEast) Put(con, row + 5, col + 9, kVertical, kLightRed, t);

  // Where the lines run on between the tiles.
  if (e.rivers & kEdgeWest) Put(con, row - 1, col, kVertical, kLightBlue, 0);
  // Joined across the gap only when the west neighbour's river meets this corner too, and drawn on
  // colour 0 because the cell lies outside the tile.
  if ((e.rivers & (kEdgeWest | kEdgeSouthWest)) && (e.westRivers & kEdgeSouthEast))
    Put(con, row + 5, col - 1, kHorizontal, kLightBlue, 0);
  if ((e.rivers & (kEdgeSouthWest | kEdgeSouthEast)) && (e.southEastRivers & kEdgeWest))
    Put(con, row + 6, col + 6, kVertical, kLightBlue, 0);
  if (e.rivers & kEdgeSouthEast) Put(con, row + 5, col + 12, kHorizontal, kLightBlue, 0);
  if (e.roads & kEdgeWest) Put(con, row + 2, col - 1, kHorizontal, kLightRed, 0);
  if (e.roads & kEdgeSouthWest) Put(con, row + 6, col + 3, kVertical, kLightRed, 0);
  if (e.roads & kEdgeSouthEast) Put(con, row + 6, col + 9, kVertical, kLightRed, 0);
  con.Color(colour::kText);
}

}  // namespace vardun
