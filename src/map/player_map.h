// A player's map: what one realm knows this turn, taken from its own files
// only (the fields of reich.x with the owner as the realm last saw them, its
// armies and buildings, the armies it sighted in the last movement), drawn
// as a picture with a title, field numbers along the edges and a legend, so
// that the player can read it without the program. The whole-map data is
// copied for known fields only before anything is drawn.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/indexed_image.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"

namespace vardun {

// What realm `realm` knows of one field (map record 1..10000).
struct KnownField {
  bool known = false;
  char owner = '1';  // the owner as the realm last saw it; "1" = none
  int terrain = 0;
  int rivers = 0;  // edge bits of the field's own west, south-west and south-east edges
  int roads = 0;
  int bridges = 0;
};

struct MapArmy {
  int record = 0;  // map record
  int number = 0;
  char realm = ' ';
};

struct MapBuilding {
  int record = 0;
  char kind = ' ';
  bool finished = true;
};

// Everything the player's map shows, and nothing else.
struct RealmKnowledge {
  char realm = 'A';
  int turn = 0;
  std::string game;  // the game's name for the title (code page 437)
  std::vector<KnownField> fields = std::vector<KnownField>(kMapRecords + 1);
  std::vector<MapArmy> ownArmies;
  std::vector<MapArmy> sightedArmies;
  std::vector<MapBuilding> buildings;
  // The field number of every map record (0 = none), for the edges: the
  // map's numbering is printed on every player's map.
  std::vector<int> fieldNumbers = std::vector<int>(kMapRecords + 1, 0);
  int ownFields = 0;    // entries whose owner is the realm
  int knownFields = 0;  // all entries
};

// The armies of sighting lines seen in the last movement run: the lines after
// the last place where the week column goes down (every run appends weeks 0
// to 4 in order), each seen army once at the field of its last line. The
// field numbers are translated through `map`; lines too short to hold a
// sighting are passed over.
std::vector<MapArmy> SightedInLastRun(const std::vector<std::string>& lines, const OpenMap& map);

// Reads what `realm` knows from reich.x, heere.x, bau.x and sichtung.x (a
// missing file counts as empty and is not created) and the map.
RealmKnowledge ReadRealmKnowledge(const GameDir& dir, const OpenMap& map, RealmLetter realm,
                                  int turn, std::string game);

// Picture scales of the player's map: fields of 4 x scale pixels; army
// numbers are written from scale 3 on.
inline constexpr int kPlayerMapDefaultScale = 3;
inline constexpr int kPlayerMapMaxScale = 8;

// The palette entries of the player's map (index in the picture's palette).
enum PlayerMapColour : uint8_t {
  kPmBackground = 0,
  kPmText = 1,
  kPmUnknown = 2,
  kPmTerrain = 3,  // 3..10: terrain codes 0..7
  kPmOwnFrame = 11,
  kPmForeignFrame = 12,
  kPmOwnArmy = 13,
  kPmSightedArmy = 14,
  kPmBuilding = 15,
  kPmRiver = 16,
  kPmRoad = 17,
  kPmBridge = 18,
  kPmMarkText = 19,
  kPmColours = 20,
};

// The part of the map the picture shows: the rows and columns (0..99) of
// every known field and every army it shows, with three more on each side,
// at least 20 of each.
struct MapWindow {
  int firstRow = 0, lastRow = 99, firstColumn = 0, lastColumn = 99;
  bool Holds(int record) const;
};
MapWindow WindowOf(const RealmKnowledge& knows);

// Where map record `record`'s square lies in the picture of scale `scale`
// (side 0 when it lies outside the window): its top-left corner and side.
struct FieldPlace {
  int x = 0;
  int y = 0;
  int side = 0;
};
FieldPlace PlayerMapField(const MapWindow& window, int record, int scale);

// Draws the picture.
IndexedImage DrawPlayerMap(const RealmKnowledge& knows, int scale, const CellFont& font);

// The subcommand map-picture with --player: reads, draws and writes the PNG.
// Returns the exit status (0 done, 1 the picture could not be made or
// written, 2 a bad request); messages go to `err`.
int PlayerMapCommand(const GameDir& dir, const std::string& realmText, int turn,
                     const std::filesystem::path& output, int scale, std::ostream& err);

// The PNG bytes of realm `realm`'s map, for the letters; nullopt with
// `problem` (UTF-8) when it cannot be made. The title names the game
// `gameName` (UTF-8), or the game directory's name when it is empty.
std::optional<std::string> PlayerMapPng(const GameDir& dir, RealmLetter realm, int turn, int scale,
                                        std::string& problem, const std::string& gameName = "");

}  // namespace vardun
