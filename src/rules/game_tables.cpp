/*
 * Turns flat number lists and the realm names into one GameTables object that its callers share.
 * BuiltInTables fills it at the first call and hands out a const reference to it; RealmNameOf
 * looks names up by letter. The lists carry no keys, so the position of a value alone decides
 * which table cell it lands in.
 */
#include "rules/game_tables.h"

#include "platform/cp437.h"

namespace vardun {
namespace {

// For kind 1..5, variant 1..8, column 1..6.
constexpr std::array<int, 240> kGlyphNumbers = {
    0, 0, 0, 9, 32,  0,   0, 0, 1, 9, 88,  0,   0, 1, 0, 12, 196, 0,   0, 1, 1, 12, 88,  0,
    1, 0, 0, 9, 179, 0,   1, 0, 1, 9, 197, 0,   1, 1, 0, 12, 197, 0,   1, 1, 1, 9,  216, 0,
    2, 1, 0, 4, 4,   196, 2, 1, 0, 4, 0,   32,  0, 1, 0, 4,  4,   32,  0, 1, 0, 4,  0,   32,
    2, 1, 1, 4, 4,   193, 2, 1, 1, 4, 0,   192, 0, 1, 1, 4,  4,   217, 0, 1, 1, 4,  0,   32,
    0, 0, 0, 9, 32,  32,  0, 0, 2, 9, 88,  32,  0, 2, 0, 12, 179, 32,  0, 2, 2, 12, 88,  32,
    2, 0, 0, 9, 196, 196, 2, 0, 2, 9, 197, 196, 2, 2, 0, 12, 197, 196, 2, 2, 2, 9,  215, 196,
    4, 2, 0, 1, 1,   218, 4, 2, 0, 1, 0,   32,  0, 2, 0, 1,  1,   32,  0, 2, 0, 1,  0,   32,
    4, 2, 2, 1, 1,   194, 4, 2, 2, 1, 0,   196, 0, 2, 2, 1,  1,   191, 0, 2, 2, 1,  0,   32,
    0, 0, 0, 9, 32,  32,  0, 0, 4, 9, 88,  32,  0, 4, 0, 12, 179, 32,  0, 4, 4, 12, 88,  32,
    4, 0, 0, 9, 196, 196, 4, 0, 4, 9, 197, 196, 4, 4, 0, 12, 197, 196, 4, 4, 4, 9,  215, 196,
};

// For terrain 0..7, column 0..6.
constexpr std::array<int, 56> kTerrainNumbers = {
    1, 72,  36,  36,  24,  980, 980,  // Wüste
    0, 960, 960, 960, 960, 18,  12,   // Wasser
    2, 36,  24,  24,  18,  980, 980,  // Hochland
    1, 36,  24,  24,  18,  980, 980,  // Tiefland
    9, 940, 940, 940, 940, 980, 980,  // Vulkan
    1, 72,  36,  72,  36,  980, 980,  // Sumpf
    3, 36,  24,  36,  24,  980, 980,  // Bergland
    4, 72,  36,  920, 920, 980, 980,  // Gebirge
};

const char* const kRealmNames[25] = {
    "Melnibonee", "Gnomenland", "Amber",     "Mihllik",   "Rotland",  "Gondor",    "Lolorien",
    "Wrasnien",   "Riva",       "Bretanien", "Narveduen", "Furasuko", "Worldsend", "Walhalla",
    "Onika",      "Mordok",     "Monster",   "R",         "S",        "T",         "U",
    "V",          "W",          "X",         "Y"};

}  // namespace

// The tables are filled from their lists in the order the start-up of the
// program always read them.
const GameTables& BuiltInTables() {
  // A function-local static: the lambda runs once, even when threads make the first call together,
  // and later calls get the same object.
  static const GameTables tables = [] {
    GameTables t;
    // One index runs through all three loops, so their nesting must match the list's layout: kind
    // 2, variant 1, column 1 takes element 48.
    std::size_t n = 0;
    for (int kind = 1; kind <= 5; ++kind)
      for (int variant = 1; variant <= 8; ++variant)
        for (int col = 1; col <= 6; ++col) t.mapGlyphs[kind][variant][col] = kGlyphNumbers[n++];
    for (int i = 1; i <= 25; ++i) t.realmNames[i] = Utf8ToCp437(kRealmNames[i - 1]);
    // Starts again at 0 for the second list; terrain 3, column 0 then takes element 21.
    n = 0;
    for (int terrain = 0; terrain <= 7; ++terrain)
      for (int col = 0; col <= 6; ++col) t.terrain[terrain][col] = kTerrainNumbers[n++];
    return t;
  }();
  return tables;
}

const std::string& GameTables::RealmNameOf(char letter) const {
  // Static, since a reference to a plain local would dangle after the return.
  static const std::string kNone;
  if (letter < 'A' || letter > 'Y') return kNone;
  // 'C' is 67, which gives index 3, "Amber".
  return realmNames[static_cast<std::size_t>(letter - 64)];
}

}  // namespace vardun
