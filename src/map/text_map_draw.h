// The screen of the text map: a window of 12 x 11 hex cells around a centre
// record, each cell 6 x 2 characters with field number, owner or army letter,
// terrain colour and edge lines, and the right panel with the legends, the
// field-number prompt, the edit-mode switch and the arrow pad.
#pragma once

#include <optional>

#include "console/console.h"
#include "console/shared_state.h"
#include "gamefiles/map_store.h"
#include "rules/game_tables.h"

namespace vardun {

// The geometry of the window. Hex row k (0 to 11) takes text rows 2k + 1 and
// 2k + 2 and shows the records a - 5 to a + 5, a = centre + (k - 5) x 100.
inline constexpr int kHexRows = 12;
inline constexpr int kCellWidth = 6;
// The map area in driver pixels: x below 552, y below 192.
inline constexpr int kMapAreaPixelsX = 552;
inline constexpr int kMapAreaPixelsY = 192;

// The middle record of hex row k.
inline int HexRowMiddle(int centre, int k) {
  return centre + (k - 5) * 100;
}
// The first text column of hex row k: odd rows are shifted by three
// characters.
int HexRowStartColumn(int middle);
// True when `record` is a field of the map that lies in the same display row
// as the row's middle record, i.e. when its cell shows the field.
bool ShownInRow(int record, int middle);

// A cell of the window: the record it shows and its top left character.
struct HexCellPlace {
  int record = 0;
  int row = 0;
  int col = 0;
};
// The cell under a pointer position (driver pixels) of a view around centre;
// nullopt when the pointer is over no cell that shows a field of the map (a
// "++++++" cell, the blank beside a shifted row, or outside the map area).
std::optional<HexCellPlace> CellUnderPointer(int centre, int mouseX, int mouseY);

// Draws the whole screen for the view around centre.
void DrawTextMap(Console& con, const SharedState& st, const GameTables& tables,
                 const LandFile& land, int centre);
// Draws one cell with its top left character at row, col; nothing when col is
// below 1. A record that land.dat does not hold shows as "++++++".
void DrawHexCell(Console& con, const GameTables& tables, const LandFile& land, int record, int row,
                 int col);
// The layer legend "S  B  F" with the current edge layer marked.
void DrawModeLegend(Console& con, const SharedState& st);

}  // namespace vardun
