// The picture of the whole map on the graphics screen: every field as a 4 x 4
// square in its terrain colour (odd rows shifted by half a square), the menu
// column with its swatches, the status panel of one field, and the highlight
// views that paint fields selected from the map, a territory or an army file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/framebuffer.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm.h"

namespace vardun {

constexpr int kMapFields = 10000;
constexpr int kMapRowsShown = 100;

// The menu column: 21 entries at text rows 3 to 23, column 60.
constexpr int kMenuEntries = 21;
constexpr int kMenuColumn = 60;
constexpr int kSwatchColumn = 70;
constexpr int kMenuColour = 4;       // red
constexpr int kSelectedColour = 14;  // yellow
enum MenuEntry : int {
  kEntryDesert = 0,
  kEntryMountains = 7,  // 0 to 7: the terrains, as paint colours
  kEntryRedraw = 8,
  kEntryRealms = 9,
  kEntryRivers = 10,
  kEntryRoads = 11,
  kEntryBridges = 12,
  kEntryCities = 13,
  kEntryArmies = 14,
  kEntryMines = 15,
  kEntrySightRange = 16,
  kEntryEnd = 20,
};

// The label of entry 0..20 (code page 437; entries 17 to 19 are empty).
const std::string& MenuLabel(int entry);

// The graphics screen of the map with the font of its text.
struct MapScreen {
  Framebuffer fb;
  const CellFont* font = nullptr;

  // Text on black, as the graphics mode prints it.
  void Print(int row, int col, std::string_view text, int colour);
  // Blanks from the column to the end of the row.
  void ClearToEnd(int row, int col);
};

// Called now and then during a full pass so that the progress marks show.
using PassProgress = std::function<void(const Framebuffer&)>;

// Top-left corner of the square of map record 1..10000.
int FieldSquareX(int record);
int FieldSquareY(int record);
// Draws the square of a map record in a colour.
void PaintField(Framebuffer& fb, int record, int colour);

// The map record whose square holds pointer pixel (x, y); 0 when the pixel is
// on no square (left of the first column, right of the last, below the last
// row, or the two pixels an odd row leaves free at its start).
int RecordAtPointer(int x, int y);

// One pass over records 1..10000 in order: every record for which `colour`
// gives a colour is drawn in it. A white mark at x = 410 shows each row as it
// is started; the marks are taken away after the pass. Records that land.dat
// does not hold are left alone.
void DrawPass(Framebuffer& fb, const LandFile& land,
              const std::function<std::optional<int>(const MapRecord&)>& colour,
              const PassProgress& progress);

// The plain terrain picture: each field in the colour of its terrain code.
void DrawTerrain(Framebuffer& fb, const LandFile& land, const PassProgress& progress);

// All 21 entries in red, `selected` (if 0..20) in yellow.
void DrawMenu(MapScreen& screen, int selected);
// The "#" swatches of entries 0 to 7 and 9 to 15.
void DrawSwatches(MapScreen& screen);

// The views of entries 10 to 15: whether a field is selected, and its colour.
bool HighlightSelects(int entry, const MapRecord& field);
int HighlightColour(int entry);
void DrawHighlight(Framebuffer& fb, const LandFile& land, int entry, const PassProgress& progress);

// The realms view: every field whose owner byte is above the blank when
// `owner` is nullopt, else every field whose owner is that character, in
// `colour`.
void DrawRealmFields(Framebuffer& fb, const LandFile& land, std::optional<char> owner, int colour,
                     const PassProgress& progress);

// The sight range of a realm from reich.x and heere.x: fields it only sees
// in 9 (water) or 11, its own fields in 14 (12 with a building), the fields of
// its armies in 13. A missing file counts as empty and is not created.
// Returns the territory count read from reich.x (at least 1).
int DrawSightRange(Framebuffer& fb, const GameDir& dir, const LandFile& land, RealmLetter realm);

// The status panel for map record `record` (1..10000): " DS:" and the record
// number, " G:" and the field number, owner, rivers, roads, bridges, building,
// armies and the kind of its deposit.
void DrawStatus(MapScreen& screen, int record, const MapRecord& field, const MineFile* mines);

// The views by the name a picture is asked for with (--view): the menu
// entries "Reiche" to "Sichtbereich" (the umlauts may be written ae, oe, ue,
// the sharp s ss; case does not matter) and "Gelände" for the plain terrain
// picture. Returns the menu entry (8 for the terrain picture), or nullopt.
std::optional<int> ViewByName(std::string_view utf8Name);
// The names ViewByName takes, for messages (UTF-8).
std::string ViewNames();

}  // namespace vardun
