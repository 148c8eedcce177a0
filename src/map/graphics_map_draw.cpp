/*
 * Paints the 100 x 100 fields of the map as small squares into a framebuffer and prints the menu
 * and the status text beside them. The full-map views run through DrawPass, which reads the
 * records of land.dat in order and asks a callback for a colour or for nothing. Unselected fields
 * keep what was there before, so the terrain has to be drawn first and a view over it. The sight
 * range works the other way round: it starts from the realm's own files and paints just the fields
 * they name.
 */
#include "map/graphics_map_draw.h"

#include <array>

#include "gamefiles/army_file.h"
#include "gamefiles/territory_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {
namespace {

// The shift in FieldSquareX and the 2 in RecordAtPointer are written for a square of 4; changing
// this value alone would part the drawing from the pointer lookup.
constexpr int kSquare = 4;
// The last square of an odd row ends at pixel 405 (402 + 3), so marks at 410 can be set and
// blanked without touching a field.
constexpr int kProgressX = 410;
// How many rows a pass draws between two looks at the screen.
constexpr int kRowsPerProgress = 10;

constexpr int kSeenWaterColour = 9;
constexpr int kSeenLandColour = 11;
constexpr int kOwnFieldColour = 14;
constexpr int kOwnBuildingColour = 12;
constexpr int kArmyColour = 13;

// Lower case with the umlauts and sharp s written out, for matching names.
std::string NameKey(std::string_view cp437) {
  // Folds both spellings to one key: "Straßen" and "STRASSEN" become "strassen", "Flüsse" and
  // "fluesse" become "fluesse". The case labels are code page 437 bytes, so UTF-8 text must be
  // converted before it comes here.
  std::string out;
  for (char ch : cp437) {
    const auto c = static_cast<uint8_t>(ch);
    switch (c) {
      case 0x84:
      case 0x8E:
        out += "ae";
        break;
      case 0x94:
      case 0x99:
        out += "oe";
        break;
      case 0x81:
      case 0x9A:
        out += "ue";
        break;
      case 0xE1:
        out += "ss";
        break;
      default:
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : ch;
    }
  }
  return out;
}

struct ViewName {
  const char* utf8;
  int entry;
};
// The order is also the order in which ViewNames lists them. The first name stands for the entry
// that the menu labels "Neu zeichnen".
constexpr std::array<ViewName, 9> kViewNames = {{
    {"Gelände", kEntryRedraw},
    {"Reiche", kEntryRealms},
    {"Flüsse", kEntryRivers},
    {"Straßen", kEntryRoads},
    {"Brücken", kEntryBridges},
    {"Städte", kEntryCities},
    {"Heere", kEntryArmies},
    {"Minen", kEntryMines},
    {"Sichtbereich", kEntrySightRange},
}};

}  // namespace

const std::string& MenuLabel(int entry) {
  // Indexed by MenuEntry, so the three empty strings are needed to keep "Ende" at 20. Being
  // static, the strings outlive the call and the returned reference stays valid.
  static const std::array<std::string, kMenuEntries> labels = {"Wüste"_cp,
                                                               "Wasser"_cp,
                                                               "Hochland"_cp,
                                                               "Tiefland"_cp,
                                                               "Vulkan"_cp,
                                                               "Sumpf"_cp,
                                                               "Bergland"_cp,
                                                               "Gebirge"_cp,
                                                               "Neu zeichnen"_cp,
                                                               "Reiche"_cp,
                                                               "Flüsse"_cp,
                                                               "Straßen"_cp,
                                                               "Brücken"_cp,
                                                               "Städte"_cp,
                                                               "Heere"_cp,
                                                               "Minen"_cp,
                                                               "Sichtbereich"_cp,
                                                               "",
                                                               "",
                                                               "",
                                                               "Ende"_cp};
  static const std::string none;
  if (entry < 0 || entry >= kMenuEntries) return none;
  return labels[static_cast<std::size_t>(entry)];
}

void MapScreen::Print(int row, int col, std::string_view text, int colour) {
  // The font is dereferenced here, so it must be set before anything is printed.
  fb.PutText(row, col, text, colour, 0, *font);
}

void MapScreen::ClearToEnd(int row, int col) {
  // Columns count from 1: at the last column one blank is printed. Without the test a column
  // further right than one past the end would give a negative count, which turns huge as size_t.
  if (col <= Framebuffer::kTextCols)
    Print(row, col, std::string(static_cast<std::size_t>(Framebuffer::kTextCols - col + 1), ' '),
          0);
}

int FieldSquareY(int record) {
  return (record - 1) / 100 * kSquare;
}

int FieldSquareX(int record) {
  const int y = FieldSquareY(record);
  // Only odd rows have y % 8 == 4, which gives the shift of 2. Record 1 starts at x = 4, record
  // 101 at x = 0 + 4 + 2 = 6.
  return (record - 1) % 100 * kSquare + kSquare + (y % 8) / 2;
}

void PaintField(Framebuffer& fb, int record, int colour) {
  // Callers may pass a record number read from a file; one outside the map paints nothing.
  if (record < 1 || record > kMapFields) return;
  const int x = FieldSquareX(record), y = FieldSquareY(record);
  fb.FillRect(x, y, x + kSquare - 1, y + kSquare - 1, colour);
}

int RecordAtPointer(int x, int y) {
  // Reverses FieldSquareX and FieldSquareY. Pixel (6, 4) is in row 1, shifted back to 4, column 1,
  // so record 101; pixel (5, 4) shifts to 3, column 0, and gives 0.
  if (x < 0 || y < 0) return 0;
  const int row = y / kSquare;
  const int shifted = x - (row % 2) * 2;
  if (shifted < 0) return 0;
  const int column = shifted / kSquare;
  if (row >= kMapRowsShown || column < 1 || column > 100) return 0;
  return row * 100 + column;
}

void DrawPass(Framebuffer& fb, const LandFile& land,
              const std::function<std::optional<int>(const MapRecord&)>& colour,
              const PassProgress& progress) {
  for (int t = 1; t <= kMapFields; ++t) {
    if ((t - 1) % 100 == 0) {
      const int row = (t - 1) / 100;
      fb.SetPixel(kProgressX, row * kSquare, 15);
      // Called for rows 0, 10, 20 and so on, after the row's mark is set and before its fields are
      // painted.
      if (progress && row % kRowsPerProgress == 0) progress(fb);
    }
    auto field = land.Read(MapRecordNo(t));
    // A record that cannot be read is passed over, and so is one for which the callback gives no
    // colour; both keep their pixels.
    if (!field) continue;
    if (auto c = colour(*field)) PaintField(fb, t, *c);
  }
  for (int row = 0; row < kMapRowsShown; ++row) fb.SetPixel(kProgressX, row * kSquare, 0);
  // One more call, so that the last rows and the removal of the marks get shown too.
  if (progress) progress(fb);
}

void DrawTerrain(Framebuffer& fb, const LandFile& land, const PassProgress& progress) {
  // The mask keeps the colour within 0 to 15 whatever the file holds: a terrain of 17 would be
  // painted as 1.
  DrawPass(
      fb, land, [](const MapRecord& f) { return std::optional<int>(f.terrain & 15); }, progress);
}

void DrawMenu(MapScreen& screen, int selected) {
  // With a selected value outside 0 to 20, such as -1, no entry is yellow.
  for (int i = 0; i < kMenuEntries; ++i)
    screen.Print(i + 3, kMenuColumn, MenuLabel(i), i == selected ? kSelectedColour : kMenuColour);
}

void DrawSwatches(MapScreen& screen) {
  for (int i = 0; i < kMenuEntries; ++i) {
    // A terrain's entry number is its colour. Entry 8 has no swatch, so the later ones are one
    // lower, in step with HighlightColour: rivers, entry 10, show colour 9.
    if (i <= kEntryMountains)
      screen.Print(i + 3, kSwatchColumn, "#", i);
    else if (i >= kEntryRealms && i <= kEntryMines)
      screen.Print(i + 3, kSwatchColumn, "#", i - 1);
  }
}

bool HighlightSelects(int entry, const MapRecord& field) {
  switch (entry) {
    case kEntryRivers:
      return field.rivers > 0;
    case kEntryRoads:
      return field.roads > 0;
    case kEntryBridges:
      return field.bridges > 0;
    case kEntryCities:
      return field.building > 0;
    case kEntryArmies:
      // The text is blank-padded to 20 bytes, so it has to be trimmed before the test for empty
      // means anything.
      return !Trim(field.armies).empty();
    case kEntryMines:
      return field.mine > 0;
    default:
      return false;
  }
}

int HighlightColour(int entry) {
  return entry - 1;
}

void DrawHighlight(Framebuffer& fb, const LandFile& land, int entry, const PassProgress& progress) {
  const int colour = HighlightColour(entry);
  DrawPass(
      fb, land,
      [&](const MapRecord& f) {
        return HighlightSelects(entry, f) ? std::optional<int>(colour) : std::nullopt;
      },
      progress);
}

void DrawRealmFields(Framebuffer& fb, const LandFile& land, std::optional<char> owner, int colour,
                     const PassProgress& progress) {
  // The bytes are compared as unsigned because char may be signed; an owner byte of 0x80 or more
  // would then be negative and count as below the blank.
  DrawPass(
      fb, land,
      [&](const MapRecord& f) {
        // Any owner byte above the blank counts, also one below "A".
        const bool selected =
            owner ? f.owner == *owner : static_cast<uint8_t>(f.owner) > static_cast<uint8_t>(' ');
        return selected ? std::optional<int>(colour) : std::nullopt;
      },
      progress);
}

int DrawSightRange(Framebuffer& fb, const GameDir& dir, const LandFile& land, RealmLetter realm) {
  // The count is the number of the last record, and entries start at record 2, so 1 stands for an
  // empty territory.
  int count = 1;
  const std::string territoryName = TerritoryFileName(realm);
  if (dir.Exists(territoryName)) {
    TerritoryFile territory(dir, realm, FileAccess::kReadOnly);
    count = territory.lastRecord();
    for (int i = 2; i <= count; ++i) {
      auto entry = territory.Read(i);
      if (!entry) continue;
      const int r = entry->mapRecord.value();
      auto field = land.Read(entry->mapRecord);
      if (!field || r > kMapFields) continue;
      // Ownership is taken from the realm's own entry, not from land.dat; terrain and building
      // come from land.dat as it is now.
      if (entry->seenOwner != realm.value()) {
        PaintField(fb, r, field->terrain == kTerrainWater ? kSeenWaterColour : kSeenLandColour);
      } else {
        PaintField(fb, r, kOwnFieldColour);
        // Painted over the 14 just drawn, so a field with a building ends up in 12.
        if (field->building > 0) PaintField(fb, r, kOwnBuildingColour);
      }
    }
  }
  // The armies come after the territory so that their 13 covers the field colours.
  const std::string armyName = ArmyFileName(realm);
  if (dir.Exists(armyName)) {
    ArmyFile armies(dir, realm, FileAccess::kReadOnly);
    const int last = armies.lastRecord();
    for (int i = 2; i <= last; ++i) {
      auto army = armies.Read(i);
      if (army && army->mapRecord.value() >= 1 && army->mapRecord.value() <= kMapFields)
        PaintField(fb, army->mapRecord.value(), kArmyColour);
    }
  }
  return count;
}

void DrawStatus(MapScreen& screen, int record, const MapRecord& field, const MineFile* mines) {
  const int colour = 7;
  std::string head = " DS:" + NumScreen(record);
  // Record 0 is what RecordAtPointer gives off the map; the field number is then left out.
  if (record > 0) head += " G:" + NumScreen(field.fieldNumber.value());
  screen.Print(1, 54, head, colour);
  // Starts right behind the new text, so the tail of a longer earlier one is wiped.
  screen.ClearToEnd(1, 54 + static_cast<int>(head.size()));
  screen.Print(12, 76, std::string(1, field.owner), colour);
  screen.Print(13, 75, NumScreen(field.rivers), colour);
  screen.Print(14, 75, NumScreen(field.roads), colour);
  screen.Print(15, 75, NumScreen(field.bridges), colour);
  screen.Print(16, 75, NumScreen(field.building), colour);
  std::string armies = Trim(field.armies);
  if (armies.empty()) armies = "-";
  screen.Print(17, 76, armies, colour);
  screen.ClearToEnd(17, 76 + static_cast<int>(armies.size()));
  // The blank is printed as well when there is no deposit or no mine file, which removes the
  // letter of the field shown before.
  char kind = ' ';
  if (field.mine > 0 && mines) {
    if (auto deposit = mines->Read(field.mine)) kind = deposit->kind;
  }
  screen.Print(18, 76, std::string(1, kind), colour);
}

std::optional<int> ViewByName(std::string_view utf8Name) {
  // The asked name and the table names go through the same conversion and folding, so the table
  // can keep its umlauts.
  const std::string key = NameKey(Utf8ToCp437(utf8Name));
  for (const ViewName& v : kViewNames)
    if (NameKey(Utf8ToCp437(v.utf8)) == key) return v.entry;
  return std::nullopt;
}

std::string ViewNames() {
  std::string out;
  for (const ViewName& v : kViewNames) {
    if (!out.empty()) out += ", ";
    out += v.utf8;
  }
  return out;
}

}  // namespace vardun
