// The run state every command sees besides the files: the realm range, the
// turn number, the text map's edge layer and the entries of the selection
// list. One instance lives for the whole program run; the fixed tables are
// apart from it (rules/game_tables.h).
#pragma once

#include <array>
#include <string>

namespace vardun {

// The current realm range: the realms from first() to last() (character
// codes, inclusive, in letter order), which every per-realm command works
// through. Both ends start as a blank: no realm chosen yet. It is changed
// only through Set, by the realm pickers and the few commands that choose the
// realms they worked on (the turn counter's reset, the movement, the
// teleport, the army letters on the map, the letter scan, the statistics).
class RealmBounds {
 public:
  int first() const { return first_; }
  int last() const { return last_; }
  // Both ends at once; Set(' ', ' ') is the range of no realm.
  void Set(int first, int last) {
    first_ = first;
    last_ = last;
  }
  friend bool operator==(const RealmBounds&, const RealmBounds&) = default;

 private:
  int first_ = ' ';
  int last_ = ' ';
};

struct SharedState {
  // Index (1-based) of the entry chosen in the last selection list.
  int listSelection = 0;
  // Edge layer the text-map editor changes: "F" rivers, "S" roads, "B" bridges.
  std::string edgeEditLayer = "S";
  // Entries offered by the selection list (1..n used).
  std::array<std::string, 201> ListItems;
  RealmBounds realmRange;
  int turnNumber = 0;
  // Set by a command that ended before it did any of its work (the game
  // master cancelled its first question): the menu then does not count it
  // as a step of the turn that ran.
  bool commandCancelled = false;
};

}  // namespace vardun
