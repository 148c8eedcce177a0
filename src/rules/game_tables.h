// The game's fixed tables, built once from their built-in lists of numbers
// and never changed: the terrain table (height levels and movement costs),
// the realm names and the glyph table of the text map's edges. The run state
// (realm range, turn number) and the selection list's scratch are apart from
// them, in the shared state.
#pragma once

#include <array>
#include <string>

#include "rules/movement_costs.h"

namespace vardun {

struct GameTables {
  // Per terrain 0..7: height level (column 0) and doubled movement costs
  // (columns 1..6).
  TerrainCosts terrain = {};
  // Realm names by letter; index = letter code - 64 (A = 1 .. Y = 25; 0 and
  // Z have none).
  std::array<std::string, 26> realmNames;
  // Edge drawing rules of the text map: [kind 1..5][variant 1..8][column 1..6].
  int mapGlyphs[6][9][7] = {};

  // Realm name for a letter A..Y (code page 437); empty for anything else.
  const std::string& RealmNameOf(char letter) const;
};

// The tables, built on first use.
const GameTables& BuiltInTables();

// The name of the built-in tables.
inline const std::string& RealmName(char letter) {
  return BuiltInTables().RealmNameOf(letter);
}

}  // namespace vardun
