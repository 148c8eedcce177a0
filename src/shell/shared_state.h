// The state every command sees besides the files: the realm range, the turn
// number, the built-in tables and the shared buffers of the selection list and
// the word splitter. One instance lives for the whole program run.
#pragma once

#include <array>
#include <string>

namespace vardun {

struct SharedState {
  // Index (1-based) of the entry chosen in the last selection list.
  int listSelection = 0;
  // Edge layer the text-map editor changes: "F" rivers, "S" roads, "B" bridges.
  std::string edgeEditLayer = "S";
  // Realm names by letter; index = letter code - 64 (A = 1 .. Y = 25).
  std::array<std::string, 26> RealmNames;
  // Entries offered by the selection list (1..n used).
  std::array<std::string, 201> ListItems;
  // One input line and its words 1..10 after SplitWords.
  std::string LineBuffer;
  std::array<std::string, 11> LineWords;
  // Edge drawing rules of the text map: [kind 1..5][variant 1..8][column 1..6].
  int MapGlyphTable[6][9][7] = {};
  // Per terrain 0..7: height level (column 0) and movement costs (1..6).
  int TerrainTable[8][7] = {};
  // The current realm range as character codes; 32 (a blank) = none chosen.
  int firstRealm = 32;
  int lastRealm = 32;
  int turnNumber = 0;
};

// Fills the built-in tables (realm names, terrain table, glyph table) as
// start-up does.
void BuildSharedTables(SharedState& state);

// Realm name for a letter A..Y; empty for anything else.
const std::string& RealmName(const SharedState& state, char letter);

}  // namespace vardun
