// The building orders of all realms for one turn: the text file bau.dat
// (heading line, realm marker lines, order lines "W 0512 1 F Neue Burg"),
// read into BuildingOrders, and the removal of the orders for one field.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"

namespace vardun {

struct BuildingOrder {
  int lineNumber = 0;  // line of the file, from 1 (the heading)
  std::string line;    // as read
  // The realm of the last marker line before the order; none before the
  // first marker or after a marker that is no realm letter.
  std::optional<RealmLetter> realm;
  Words words;
  std::string kind;         // word 1 in upper case: "W" work, "S" road, "B" bridge
  int fieldNumber = 0;      // word 2, rounded: above 0 for every order
  int value = 0;            // word 3, rounded: months of work, or the edge mask
  char defaultKind = '-';   // first character of word 4
  std::string defaultName;  // words 5..10 joined, at most 27 characters
};

struct BuildingOrderFile {
  std::string heading;             // line 1, free text
  std::vector<std::string> lines;  // every line after the heading, as read
  std::vector<BuildingOrder> orders;
};

// A line of exactly one character: a realm marker.
inline bool IsRealmMarker(std::string_view line) {
  return line.size() == 1;
}

// The orders of the lines of a building order file (line 1 is the heading).
// Lines whose second word is not a number above 0 are no orders.
BuildingOrderFile ParseBuildingOrders(const std::vector<std::string>& lines);

// bau.dat (or another order file by name) read and parsed; nullopt when the
// file does not exist.
std::optional<BuildingOrderFile> ReadBuildingOrderFile(const GameDir& dir,
                                                       std::string_view name = kBuildingOrderFile);

// The name offered for a new building: word 5 followed by every later word
// that is not "-", joined by single blanks, cut to 27 characters.
std::string DefaultBuildingName(const Words& words);

// Removes the building orders for field `fieldNumber` from bau.dat, as
// battles and conquests do: bau.dat becomes bau.bak (an older bau.bak is
// deleted) and a new bau.dat holds the heading and every other line. Returns
// the number of lines left out; a missing bau.dat is left missing (0).
int RemoveBuildingOrdersForField(const GameDir& dir, int fieldNumber);
// The same for several fields in one rewrite.
int RemoveBuildingOrdersForFields(const GameDir& dir, const std::set<int>& fieldNumbers);

}  // namespace vardun
