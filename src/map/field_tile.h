// One field of the map drawn as a large 12 x 6 tile: field number, owner,
// building symbol, deposit, army letters and the rivers, roads and bridges of
// its edges. The field editor draws a field and its six neighbours this way.
#pragma once

#include "console/console.h"
#include "console/shared_state.h"
#include "gamefiles/map_store.h"
#include "platform/game_dir.h"
#include "rules/game_tables.h"

namespace vardun {

// Draws record r with its top left character at row, col. A record that is
// not part of the map (a neighbour beyond the border) draws nothing.
void DrawFieldTile(Console& con, const GameTables& tables, const GameDir& dir, const LandFile& land,
                   int r, int row, int col);

}  // namespace vardun
