// The run state every command sees besides the files: the realm range, the
// turn number, the text map's edge layer and the scratch of the selection list
// and the word splitter. One instance lives for the whole program run; the
// fixed tables are apart from it (rules/game_tables.h).
#pragma once

#include <array>
#include <string>

namespace vardun {

struct SharedState {
  // Index (1-based) of the entry chosen in the last selection list.
  int listSelection = 0;
  // Edge layer the text-map editor changes: "F" rivers, "S" roads, "B" bridges.
  std::string edgeEditLayer = "S";
  // Entries offered by the selection list (1..n used).
  std::array<std::string, 201> ListItems;
  // One input line and its words 1..10 after SplitWords.
  std::string LineBuffer;
  std::array<std::string, 11> LineWords;
  // The current realm range as character codes; 32 (a blank) = none chosen.
  int firstRealm = 32;
  int lastRealm = 32;
  int turnNumber = 0;
  // Set by a command that ended before it did any of its work (the game
  // master cancelled its first question): the menu then does not count it
  // as a step of the turn that ran.
  bool commandCancelled = false;
};

}  // namespace vardun
