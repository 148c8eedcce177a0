/*
 * Gathers what one realm knows of the map and draws it as an indexed picture with a legend.
 * ReadRealmKnowledge merges the realm's territory, armies, buildings and sightings with land.dat;
 * WindowOf cuts the map down to the part that matters; LayoutFor turns window and scale into pixel
 * positions that the drawing functions share. DrawPlayerMap then paints in layers, squares first
 * and marks last, so the order of its passes decides what stays visible. PlayerMapPng returns the
 * encoded picture, and PlayerMapCommand writes it to a file.
 */
#include "map/player_map.h"

#include <algorithm>
#include <map>

#include "devices/png_writer.h"
#include "devices/psf_font.h"
#include "gamefiles/realm_files.h"
#include "gamefiles/territory_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/numbers.h"
#include "platform/output_guard.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

constexpr int kRows = 100;
constexpr int kColumns = 100;

// Colours chosen for print and screen: every terrain, the desert too, stands
// apart from the dark of the unknown fields.
const std::vector<Rgb>& Palette() {
  // The kPm constants are indexes into this list. The eight terrain colours must stay together in
  // code order, because DrawFieldSquare adds the terrain code to kPmTerrain.
  static const std::vector<Rgb> palette = {
      {0xFF, 0xFF, 0xFF},  // background
      {0x00, 0x00, 0x00},  // text
      {0x24, 0x24, 0x2C},  // unknown
      {0xEA, 0xD6, 0x8C},  // Wüste
      {0x3A, 0x6F, 0xD8},  // Wasser
      {0xB4, 0xC8, 0x6E},  // Hochland
      {0x62, 0xB0, 0x50},  // Tiefland
      {0xD2, 0x3C, 0x1E},  // Vulkan
      {0x5E, 0x80, 0x6C},  // Sumpf
      {0xA8, 0x7C, 0x4C},  // Bergland
      {0xA0, 0xA0, 0xA0},  // Gebirge
      {0xFF, 0x20, 0xFF},  // own field frame
      {0x00, 0x00, 0x00},  // foreign field frame
      {0xFF, 0xD7, 0x00},  // own army
      {0xFF, 0x30, 0x30},  // sighted army
      {0x7B, 0x2F, 0xBE},  // building
      {0x00, 0xD0, 0xFF},  // river
      {0x5A, 0x32, 0x10},  // road
      {0xF0, 0xF0, 0xF0},  // bridge
      {0x00, 0x00, 0x00},  // text on marks
  };
  return palette;
}

// A 3 x 5 pixel font for the numbers and letters written inside fields.
struct TinyGlyph {
  char c;
  std::array<uint8_t, 5> rows;  // bit 2 = left pixel
};
// Each number is one row of three pixels: 4 left, 2 middle, 1 right. "1" reads 2, 6, 2, 2, 7: a
// middle pixel, left and middle, two middle pixels, then a full base line.
constexpr std::array<TinyGlyph, 14> kTiny = {{
    {'0', {7, 5, 5, 5, 7}},
    {'1', {2, 6, 2, 2, 7}},
    {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}},
    {'5', {7, 4, 7, 1, 7}},
    {'6', {7, 4, 7, 5, 7}},
    {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}},
    {'9', {7, 5, 7, 1, 7}},
    {'H', {5, 5, 7, 5, 5}},
    {'F', {7, 4, 6, 4, 4}},
    {'S', {7, 4, 7, 1, 7}},
    {'B', {6, 5, 6, 5, 6}},
}};

// Tiny text in pixels of `k` x `k`; returns nothing, draws what it knows.
void TinyText(IndexedImage& img, int x, int y, std::string_view text, int k, uint8_t colour) {
  for (char c : text) {
    for (const TinyGlyph& g : kTiny) {
      if (g.c != c) continue;
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g.rows[static_cast<std::size_t>(row)] & (4 >> col))
            img.FillRect(x + col * k, y + row * k, k, k, colour);
    }
    // A character without a glyph draws nothing but still takes its place of three pixels and a
    // gap.
    x += 4 * k;
  }
}
int TinyWidth(std::size_t chars, int k) {
  // The gap after the last glyph is not counted: three digits at k = 1 take 3 * 4 - 1 = 11 pixels.
  return chars == 0 ? 0 : static_cast<int>(chars) * 4 * k - k;
}

// The picture's layout for a scale.
struct Layout {
  MapWindow window;
  int scale = 1;
  int side = 4;  // a field's square
  int mapX = 0, mapY = 0, mapW = 0, mapH = 0;
  int legendX = 0, legendY = 0;
  int width = 0, height = 0;
};

constexpr int kCharW = Framebuffer::kCellWidth;
constexpr int kCharH = Framebuffer::kCellHeight;
constexpr int kMargin = 8;
constexpr int kLabelW = 4 * kCharW + 6;  // a four-digit field number and a gap
constexpr int kLegendW = 34 * kCharW;
// Must equal the rows DrawLegend writes, since the picture's height is taken from it: a heading, 8
// terrains, unknown, a heading, 3 kinds of ownership, 3 marks, river, road, bridge and the closing
// line make 21.
constexpr int kLegendRows = 21;
constexpr int kLegendRowH = 20;
constexpr int kTitleW = 64 * kCharW;

Layout LayoutFor(const MapWindow& w, int scale) {
  Layout l;
  l.window = w;
  l.scale = scale;
  l.side = 4 * scale;
  l.mapX = kMargin + kLabelW;
  // Leaves room for the two title lines and, below them, the field numbers along the top edge.
  l.mapY = kMargin + 2 * kCharH + 4 + kCharH + 4;
  // The extra half square holds the right end of the shifted odd rows: 100 columns at side 4 take
  // 402 pixels.
  l.mapW = (w.lastColumn - w.firstColumn + 1) * l.side + l.side / 2;
  l.mapH = (w.lastRow - w.firstRow + 1) * l.side;
  l.legendX = l.mapX + l.mapW + kLabelW + 2 * kMargin;
  l.legendY = l.mapY;
  // For a narrow window the title can reach further right than the legend, so the wider of the two
  // counts.
  l.width = std::max(l.legendX + kLegendW, kMargin + kTitleW) + kMargin;
  l.height = std::max(l.mapY + l.mapH + 4 + kCharH + kMargin,
                      l.legendY + kLegendRows * kLegendRowH + kMargin);
  return l;
}

FieldPlace PlaceIn(const Layout& l, int record) {
  // A record outside the window gets an empty place; DrawMarks recognises it by its side of 0.
  if (!l.window.Holds(record)) return {};
  const int row = (record - 1) / kColumns, col = (record - 1) % kColumns;
  // The shift depends on the map row, not on the row within the window, so a field keeps its
  // neighbours wherever the window starts. With side 8 and a window from row 0 and column 0,
  // record 102 lies at mapX + 8 + 4, mapY + 8.
  return {l.mapX + (col - l.window.firstColumn) * l.side + (row % 2) * (l.side / 2),
          l.mapY + (row - l.window.firstRow) * l.side, l.side};
}

int LineWidth(int side) {
  return std::max(1, side / 6);
}

// The square of a field as the map shows it: terrain, the owner's frame.
void DrawFieldSquare(IndexedImage& img, const FieldPlace& p, const KnownField& f, char realm) {
  if (!f.known) {
    img.FillRect(p.x, p.y, p.side, p.side, kPmUnknown);
    return;
  }
  // The mask keeps the index within the eight terrain colours.
  img.FillRect(p.x, p.y, p.side, p.side, static_cast<uint8_t>(kPmTerrain + (f.terrain & 7)));
  // Fields without an owner have a character below "A" here and get no frame. The cast keeps bytes
  // from 0x80 up from comparing as negative.
  if (static_cast<uint8_t>(f.owner) < 'A') return;
  const uint8_t frame = f.owner == realm ? kPmOwnFrame : kPmForeignFrame;
  // The frame lies inside the square, 2 pixels thick at side 16, so it does not run into a
  // neighbour.
  const int t = std::max(1, p.side / 8);
  img.FillRect(p.x, p.y, p.side, t, frame);
  img.FillRect(p.x, p.y + p.side - t, p.side, t, frame);
  img.FillRect(p.x, p.y, t, p.side, frame);
  img.FillRect(p.x + p.side - t, p.y, t, p.side, frame);
}

// The rivers on a field's own edges (west, south-west, south-east).
void DrawRivers(IndexedImage& img, const FieldPlace& p, int bits) {
  // The row below is shifted by half a square, so the bottom side borders two fields: its left
  // half is the south-west edge, its right half the south-east edge.
  const int t = LineWidth(p.side), half = p.side / 2;
  if (bits & kEdgeWest) img.FillRect(p.x, p.y, t, p.side, kPmRiver);
  if (bits & kEdgeSouthWest) img.FillRect(p.x, p.y + p.side - t, half, t, kPmRiver);
  if (bits & kEdgeSouthEast) img.FillRect(p.x + half, p.y + p.side - t, p.side - half, t, kPmRiver);
}

// The neighbours across a field's own edges, as map records (0 = off the map).
int AcrossEdge(int record, int bit) {
  // In an odd row the field straight below by number lies to the south-west, in an even row to the
  // south-east. Record 101 (odd row) has 201 and 202 below it; record 201 (even row, first column)
  // has nothing to the south-west and 301 to the south-east. The column tests stop a step from
  // wrapping round to the other side of the map.
  const int row = (record - 1) / kColumns;
  const int odd = row % 2;
  // The squares' layout: odd rows are shifted right by half a square.
  int n = 0;
  if (bit == kEdgeWest) n = (record - 1) % kColumns == 0 ? 0 : record - 1;
  if (bit == kEdgeSouthWest)
    n = odd ? record + kColumns : ((record - 1) % kColumns == 0 ? 0 : record + kColumns - 1);
  if (bit == kEdgeSouthEast)
    n = odd ? ((record % kColumns) == 0 ? 0 : record + kColumns + 1) : record + kColumns;
  // From the last row the steps downwards pass the end of the map and give 0.
  return (n >= 1 && n <= kMapRecords) ? n : 0;
}

// The middle of an edge of a square.
void EdgeMiddle(const FieldPlace& p, int bit, int& x, int& y) {
  if (bit == kEdgeWest) {
    x = p.x;
    y = p.y + p.side / 2;
  } else {
    // The middles of the two halves of the bottom side: at side 16 they are 4 and 12 pixels from
    // the left.
    x = p.x + (bit == kEdgeSouthWest ? p.side / 4 : (3 * p.side) / 4);
    y = p.y + p.side - 1;
  }
}

void DrawRoads(IndexedImage& img, const Layout& l, const RealmKnowledge& k, int record) {
  const KnownField& f = k.fields[static_cast<std::size_t>(record)];
  const FieldPlace p = PlaceIn(l, record);
  const int t = LineWidth(p.side);
  const int cx = p.x + p.side / 2, cy = p.y + p.side / 2;
  for (int bit : {kEdgeWest, kEdgeSouthWest, kEdgeSouthEast}) {
    if (!(f.roads & bit)) continue;
    int ex = 0, ey = 0;
    EdgeMiddle(p, bit, ex, ey);
    img.Line(cx, cy, ex, ey, t, kPmRoad);
    const int n = AcrossEdge(record, bit);
    // The second half of the road is drawn only into a known field; otherwise it stops at the edge
    // and leaves the dark square untouched. A known field is inside the window that DrawPlayerMap
    // uses, so its place is a real one.
    if (n > 0 && k.fields[static_cast<std::size_t>(n)].known) {
      const FieldPlace q = PlaceIn(l, n);
      img.Line(ex, ey, q.x + q.side / 2, q.y + q.side / 2, t, kPmRoad);
    }
  }
}

void DrawBridges(IndexedImage& img, const FieldPlace& p, int bits) {
  // A quarter of the side, at least 2 pixels. The block is centred on the edge and so reaches into
  // the neighbouring field.
  const int b = std::max(2, p.side / 4);
  for (int bit : {kEdgeWest, kEdgeSouthWest, kEdgeSouthEast}) {
    if (!(bits & bit)) continue;
    int ex = 0, ey = 0;
    EdgeMiddle(p, bit, ex, ey);
    img.FillRect(ex - b / 2, ey - b / 2, b, b, kPmBridge);
    img.FillRect(ex - b / 2, ey - b / 2, b, 1, kPmText);
    img.FillRect(ex - b / 2, ey - b / 2 + b - 1, b, 1, kPmText);
  }
}

// Tiny text scale for a square.
int TinyScale(int side) {
  return std::max(1, side / 12);
}

// The marks in a field: buildings at the bottom, armies from the top.
void DrawMarks(IndexedImage& img, const FieldPlace& p, const std::vector<const MapArmy*>& own,
               const std::vector<const MapArmy*>& seen, const MapBuilding* building) {
  const int s = p.side;
  // The field is outside the window.
  if (s == 0) return;
  if (s < 12) {
    // Too small for numbers: a block per kind of mark.
    const int m = std::max(1, s / 2);
    if (building) img.FillRect(p.x, p.y + s - m, m, m, kPmBuilding);
    // With both kinds present the blocks move apart by half their width each: at side 8 they are 4
    // wide and start at 0 and 4, side by side.
    if (!own.empty())
      img.FillRect(p.x + (s - m) / 2 - (seen.empty() ? 0 : m / 2), p.y + (s - m) / 2, m, m,
                   kPmOwnArmy);
    if (!seen.empty())
      img.FillRect(p.x + (s - m) / 2 + (own.empty() ? 0 : m / 2), p.y + (s - m) / 2, m, m,
                   kPmSightedArmy);
    return;
  }
  // Army boxes from the top, a building as a strip at the bottom (with its
  // letter once the strip can hold it); the first army box is always drawn.
  const int k = TinyScale(s);
  const int boxH = 5 * k + 2;
  // From side 20 the strip is as tall as an army box and can carry the letter; below that it is a
  // thin bar.
  const int stripH = !building ? 0 : s >= 20 ? boxH : std::max(2, s / 6);
  const int bottom = p.y + s - 1 - (building ? stripH + 1 : 0);
  int y = p.y + 1;
  // How many boxes, each with a one-pixel gap, fit above the strip. At side 16 a box is 7 high:
  // without a building (15 - 1 + 2) / 8 gives 2 rows, with one the strip takes 3 pixels and (12 -
  // 1 + 2) / 8 gives 1.
  const int rows = std::max(1, (bottom - y + 2) / (boxH + 1));
  if (rows == 1 && !own.empty() && !seen.empty()) {
    // One row for both: own army on the left, sighted on the right, the own
    // army's number over both.
    img.FillRect(p.x + 1, y, s / 2 - 1, boxH, kPmOwnArmy);
    img.FillRect(p.x + s / 2, y, s - 1 - s / 2, boxH, kPmSightedArmy);
    // Cut to the last three digits, the most that fit: they need 11 * k pixels and the side is at
    // least 12 * k.
    const std::string number = std::to_string(own.front()->number % 1000);
    TinyText(img, p.x + (s - TinyWidth(number.size(), k)) / 2, y + 1, number, k, kPmMarkText);
  } else {
    int left = rows;
    auto box = [&](const MapArmy& a, uint8_t fill) {
      // Armies beyond the free rows are left out without a sign.
      if (left-- <= 0) return;
      img.FillRect(p.x + 1, y, s - 2, boxH, fill);
      const std::string number = std::to_string(a.number % 1000);
      TinyText(img, p.x + (s - TinyWidth(number.size(), k)) / 2, y + 1, number, k, kPmMarkText);
      y += boxH + 1;
    };
    // The sighted armies keep a row when the own ones would fill them all.
    const std::size_t ownRows =
        seen.empty() ? own.size()
                     : std::min<std::size_t>(own.size(), static_cast<std::size_t>(rows - 1));
    for (std::size_t i = 0; i < ownRows; ++i) box(*own[i], kPmOwnArmy);
    for (const MapArmy* a : seen) box(*a, kPmSightedArmy);
  }
  if (building) {
    const int by = p.y + s - 1 - stripH;
    img.FillRect(p.x + 1, by, s - 2, stripH, kPmBuilding);
    // True only for the tall strip; the thin bar stays without a letter.
    if (stripH == boxH) {
      const std::string letter(1, building->kind);
      TinyText(img, p.x + (s - TinyWidth(1, k)) / 2, by + 1, letter, k, kPmBackground);
    }
  }
}

void DrawEdgeNumbers(IndexedImage& img, const Layout& l, const RealmKnowledge& k,
                     const CellFont& font) {
  // Takes the smallest step at which neighbouring labels do not touch: rows need the height of a
  // character, columns the width of four. If none is enough, 20 stays.
  int rowStep = 1, colStep = 1;
  for (int step : {1, 2, 5, 10, 20}) {
    rowStep = step;
    if (step * l.side >= kCharH + 2) break;
  }
  for (int step : {1, 2, 5, 10, 20}) {
    colStep = step;
    if (step * l.side >= 4 * kCharW + 8) break;
  }
  const MapWindow& w = l.window;
  const auto number = [&](int row, int col) {
    // Rows and columns count from 0, the field numbers are stored by record from 1.
    return k.fieldNumbers[static_cast<std::size_t>(row * kColumns + col + 1)];
  };
  for (int row = w.firstRow; row <= w.lastRow; row += rowStep) {
    // Finds the first and the last numbered field of the row inside the window; 0 means none
    // found, and that side then gets no label.
    int first = 0, last = 0;
    for (int col = w.firstColumn; col <= w.lastColumn; ++col) {
      if (number(row, col) <= 0) continue;
      if (first == 0) first = number(row, col);
      last = number(row, col);
    }
    const int y = l.mapY + (row - w.firstRow) * l.side + l.side / 2 - kCharH / 2;
    if (first > 0) img.Text(l.mapX - kLabelW, y, FieldNo4(first), kPmText, font);
    if (last > 0) img.Text(l.mapX + l.mapW + 6, y, FieldNo4(last), kPmText, font);
  }
  for (int col = w.firstColumn; col <= w.lastColumn; col += colStep) {
    int top = 0, bottom = 0;
    for (int row = w.firstRow; row <= w.lastRow; ++row) {
      if (number(row, col) <= 0) continue;
      if (top == 0) top = number(row, col);
      bottom = number(row, col);
    }
    // Two characters to the left of the square's middle, which centres a four-digit number. The
    // shift of odd rows is not taken into account.
    const int x = l.mapX + (col - w.firstColumn) * l.side + l.side / 2 - 2 * kCharW;
    if (top > 0) img.Text(x, l.mapY - kCharH - 4, FieldNo4(top), kPmText, font);
    if (bottom > 0) img.Text(x, l.mapY + l.mapH + 4, FieldNo4(bottom), kPmText, font);
  }
}

// A legend swatch: a square of 16 pixels drawn as the map draws a field.
FieldPlace Swatch(const Layout& l, int row) {
  return {l.legendX, l.legendY + row * kLegendRowH, 16};
}

void LegendText(IndexedImage& img, const Layout& l, int row, std::string_view cp437,
                const CellFont& font) {
  img.Text(l.legendX + 24, l.legendY + row * kLegendRowH, cp437, kPmText, font);
}

void DrawLegend(IndexedImage& img, const Layout& l, const RealmKnowledge& k, const CellFont& font) {
  static const char* const kTerrainNames[8] = {"Wüste",  "Wasser", "Hochland", "Tiefland",
                                               "Vulkan", "Sumpf",  "Bergland", "Gebirge"};
  // Each entry moves this counter on by one, so the order of the statements is the order of the
  // legend.
  int row = 0;
  img.Text(l.legendX, l.legendY + row++ * kLegendRowH, "Gelände:"_cp, kPmText, font);
  for (int t = 0; t < 8; ++t) {
    KnownField f;
    f.known = true;
    f.terrain = t;
    // The samples are drawn by the same function as the map's fields, so a change to the squares
    // shows up in the legend too.
    DrawFieldSquare(img, Swatch(l, row), f, k.realm);
    LegendText(img, l, row++, Utf8ToCp437(kTerrainNames[t]), font);
  }
  DrawFieldSquare(img, Swatch(l, row), KnownField{}, k.realm);
  LegendText(img, l, row++, "unbekannt"_cp, font);
  img.Text(l.legendX, l.legendY + row++ * kLegendRowH, "Besitz (zuletzt gesehen):"_cp, kPmText,
           font);
  KnownField own;
  own.known = true;
  own.terrain = kTerrainLowland;
  own.owner = k.realm;
  DrawFieldSquare(img, Swatch(l, row), own, k.realm);
  LegendText(img, l, row++, "eigenes Reichsgebiet"_cp, font);
  KnownField foreign = own;
  // The sample owner must differ from the realm, or the legend would show the frame of an own
  // field: realm B gets "C", the others get "B".
  foreign.owner = k.realm == 'B' ? 'C' : 'B';
  DrawFieldSquare(img, Swatch(l, row), foreign, k.realm);
  LegendText(img, l, row++, "fremdes Reich"_cp, font);
  KnownField none = own;
  // The character that ReadRealmKnowledge stores for a field without an owner; it gets no frame.
  none.owner = '1';
  DrawFieldSquare(img, Swatch(l, row), none, k.realm);
  LegendText(img, l, row++, "ohne Herrn"_cp, font);
  const auto mark = [&](uint8_t colour, std::string_view text) {
    const FieldPlace p = Swatch(l, row);
    img.FillRect(p.x, p.y + 4, p.side, 8, colour);
    LegendText(img, l, row++, text, font);
  };
  mark(kPmOwnArmy, "eigenes Heer (mit Nummer)"_cp);
  mark(kPmSightedArmy, "gesichtetes Heer"_cp);
  mark(kPmBuilding, "Bauwerk: H, F, S, B"_cp);
  {
    const FieldPlace p = Swatch(l, row);
    img.FillRect(p.x, p.y + 7, p.side, 3, kPmRiver);
    LegendText(img, l, row++, "Fluss"_cp, font);
  }
  {
    const FieldPlace p = Swatch(l, row);
    img.FillRect(p.x, p.y + 7, p.side, 3, kPmRoad);
    LegendText(img, l, row++, "Straße"_cp, font);
  }
  {
    const FieldPlace p = Swatch(l, row);
    img.FillRect(p.x, p.y + 7, p.side, 3, kPmRiver);
    img.FillRect(p.x + 4, p.y + 4, 8, 8, kPmBridge);
    img.FillRect(p.x + 4, p.y + 4, 8, 1, kPmText);
    img.FillRect(p.x + 4, p.y + 11, 8, 1, kPmText);
    LegendText(img, l, row++, "Brücke"_cp, font);
  }
  img.Text(l.legendX, l.legendY + row++ * kLegendRowH, "Am Rand: Gemarkennummern"_cp, kPmText,
           font);
}

}  // namespace

std::vector<MapArmy> SightedInLastRun(const std::vector<std::string>& lines, const OpenMap& map) {
  const auto week = [](const std::string& line) { return line[12] - '0'; };
  // A week lower than that of the line before starts a new run. With weeks 1, 2, 4, 1, 3 the last
  // run begins at the fourth line. Lines shorter than 36 characters are skipped here and below, as
  // the fixed columns would lie past their end.
  std::size_t start = 0;
  int last = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() < 36) continue;
    const int w = week(lines[i]);
    if (last >= 0 && w < last) start = i;
    last = w;
  }
  // A later line replaces the position, so an army seen twice in the run appears once, where it
  // was last seen.
  std::map<std::pair<char, int>, int> at;  // seen army -> its map record
  // Keeps the order in which the armies were first sighted, which the map by key would lose.
  std::vector<std::pair<char, int>> order;
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() < 36) continue;
    const char realm = line[5];
    const int number = static_cast<int>(WordValue(std::string_view(line).substr(8, 3)));
    const int field = static_cast<int>(WordValue(std::string_view(line).substr(32, 4)));
    const auto record = map.RecordOfField(FieldNumber(field));
    // Skips a sighting whose field number leads to no map record or whose realm is not a capital
    // letter.
    if (!record || !record->onMap() || realm < 'A' || realm > 'Z') continue;
    const auto key = std::make_pair(realm, number);
    if (!at.contains(key)) order.push_back(key);
    at[key] = record->value();
  }
  std::vector<MapArmy> out;
  for (const auto& key : order) out.push_back({at[key], key.second, key.first});
  return out;
}

RealmKnowledge ReadRealmKnowledge(const GameDir& dir, const OpenMap& map, RealmLetter realm,
                                  int turn, std::string game) {
  RealmKnowledge k;
  k.realm = realm.value();
  k.turn = turn;
  k.game = std::move(game);
  // The numbers are read for the whole map, known or not, because the edge labels also need those
  // of dark fields.
  for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r)
    if (auto head = ReadFieldHead(map.land(), r))
      k.fieldNumbers[static_cast<std::size_t>(r.value())] = head->fieldNumber.value();
  if (dir.Exists(TerritoryFileName(realm))) {
    TerritoryFile territory(dir, realm, FileAccess::kReadOnly);
    const int last = territory.lastRecord();
    // Entries start at record 2.
    for (int i = 2; i <= last; ++i) {
      auto entry = territory.Read(i);
      if (!entry || !entry->mapRecord.onMap()) continue;
      auto field = map.Read(entry->mapRecord);
      if (!field) continue;
      KnownField& f = k.fields[static_cast<std::size_t>(entry->mapRecord.value())];
      // Keeps both counts right when a field is listed twice: it is counted as known once, and an
      // own field is taken off before its new owner is looked at. For realm A, an entry with owner
      // A and then one with B leave 1 known and 0 own.
      if (!f.known) ++k.knownFields;
      if (f.known && f.owner == k.realm) --k.ownFields;
      f.known = true;
      // The owner is the one the realm last saw, not the one in land.dat; anything below "A"
      // becomes "1". Terrain, rivers, roads and bridges come from land.dat as it is now.
      f.owner = static_cast<uint8_t>(entry->seenOwner) >= 'A' ? entry->seenOwner : '1';
      if (f.owner == k.realm) ++k.ownFields;
      f.terrain = field->terrain & 7;
      f.rivers = field->rivers & 7;
      f.roads = field->roads & 7;
      f.bridges = field->bridges & 7;
    }
  }
  if (auto armies = ArmiesToRead(dir, realm.value())) {
    const int last = armies->lastRecord();
    for (int i = 2; i <= last; ++i) {
      auto a = armies->Read(i);
      // Army records with a count of 0 or less are not shown.
      if (!a || !a->mapRecord.onMap() || a->count <= 0) continue;
      k.ownArmies.push_back({a->mapRecord.value(), a->number, k.realm});
    }
  }
  if (auto buildings = BuildingsToRead(dir, realm.value())) {
    const int last = buildings->lastRecord();
    for (int i = 2; i <= last; ++i) {
      auto b = buildings->Read(i);
      if (!b || !b->mapRecord.onMap() || !FindBuildingKind(b->kind)) continue;
      k.buildings.push_back({b->mapRecord.value(), b->kind, b->buildMonths.finished});
    }
  }
  // Without the sightings file the list simply stays empty.
  if (auto lines = ReadTextLines(dir, RealmFileName("sichtung", realm)))
    k.sightedArmies = SightedInLastRun(*lines, map);
  return k;
}

bool MapWindow::Holds(int record) const {
  if (record < 1 || record > kMapRecords) return false;
  const int row = (record - 1) / kColumns, col = (record - 1) % kColumns;
  return row >= firstRow && row <= lastRow && col >= firstColumn && col <= lastColumn;
}

MapWindow WindowOf(const RealmKnowledge& k) {
  // The limits start the wrong way round so that the first field taken sets all four; a bottom
  // still at -1 means that nothing was taken.
  int top = kRows, bottom = -1, left = kColumns, right = -1;
  const auto take = [&](int record) {
    const int row = (record - 1) / kColumns, col = (record - 1) % kColumns;
    top = std::min(top, row);
    bottom = std::max(bottom, row);
    left = std::min(left, col);
    right = std::max(right, col);
  };
  for (int r = 1; r <= kMapRecords; ++r)
    if (k.fields[static_cast<std::size_t>(r)].known) take(r);
  // Armies can stand on fields that are not known, so they widen the window as well. Buildings do
  // not; one outside the window is dropped when its marks are drawn.
  for (const MapArmy& a : k.ownArmies) take(a.record);
  for (const MapArmy& a : k.sightedArmies) take(a.record);
  MapWindow w;
  if (bottom < 0) return w;  // nothing known: the whole map, dark
  const auto widen = [](int& first, int& last, int size) {
    // Adds a margin of 3, then grows to at least 20 on both sides in turn. Row 50 alone becomes 47
    // to 53 and ends as 40 to 59; row 0 alone can grow only downwards and ends as 0 to 19.
    first = std::max(0, first - 3);
    last = std::min(size - 1, last + 3);
    while (last - first + 1 < 20 && (first > 0 || last < size - 1)) {
      if (first > 0) --first;
      // Tested again because the step just made at the other end may already have reached 20.
      if (last - first + 1 < 20 && last < size - 1) ++last;
    }
  };
  widen(top, bottom, kRows);
  widen(left, right, kColumns);
  w.firstRow = top;
  w.lastRow = bottom;
  w.firstColumn = left;
  w.lastColumn = right;
  return w;
}

FieldPlace PlayerMapField(const MapWindow& window, int record, int scale) {
  // Clamps the scale as DrawPlayerMap does, so for the same window the place matches the picture.
  return PlaceIn(LayoutFor(window, std::clamp(scale, 1, kPlayerMapMaxScale)), record);
}

IndexedImage DrawPlayerMap(const RealmKnowledge& k, int scale, const CellFont& font) {
  const Layout l = LayoutFor(WindowOf(k), std::clamp(scale, 1, kPlayerMapMaxScale));
  IndexedImage img(l.width, l.height, Palette(), kPmBackground);
  std::string title = "Vardun"_cp;
  if (!k.game.empty()) title += ", Spiel "_cp + k.game;
  title += ": Reich "_cp + std::string(1, k.realm);
  const std::string& name = RealmName(k.realm);
  if (!name.empty()) title += " (" + name + ")";
  title += ", Spielzug "_cp + std::to_string(k.turn);
  img.Text(kMargin, kMargin, title, kPmText, font);
  const std::string counts = "Reichsgebiet: "_cp + std::to_string(k.ownFields) +
                             " Gemarken, Sichtbereich: "_cp +
                             std::to_string(k.knownFields - k.ownFields) + " Gemarken"_cp;
  img.Text(kMargin, kMargin + kCharH + 2, counts, kPmText, font);

  // The dark ground also fills the half squares that the shift leaves free at the ends of the
  // rows.
  img.FillRect(l.mapX, l.mapY, l.mapW, l.mapH, kPmUnknown);
  // The squares must all be finished before the lines: roads and bridges reach into neighbouring
  // fields, and a square painted later would cover them. Bridges follow rivers and roads so that
  // they lie on top.
  for (int r = 1; r <= kMapRecords; ++r)
    if (l.window.Holds(r))
      DrawFieldSquare(img, PlaceIn(l, r), k.fields[static_cast<std::size_t>(r)], k.realm);
  for (int r = 1; r <= kMapRecords; ++r) {
    const KnownField& f = k.fields[static_cast<std::size_t>(r)];
    if (f.known && f.rivers) DrawRivers(img, PlaceIn(l, r), f.rivers);
  }
  for (int r = 1; r <= kMapRecords; ++r) {
    const KnownField& f = k.fields[static_cast<std::size_t>(r)];
    if (f.known && f.roads) DrawRoads(img, l, k, r);
  }
  for (int r = 1; r <= kMapRecords; ++r) {
    const KnownField& f = k.fields[static_cast<std::size_t>(r)];
    if (f.known && f.bridges) DrawBridges(img, PlaceIn(l, r), f.bridges);
  }
  std::map<int, std::vector<const MapArmy*>> own, seen;
  std::map<int, const MapBuilding*> built;
  // These lists point into the vectors of k, which must not change until the marks are drawn.
  for (const MapArmy& a : k.ownArmies) own[a.record].push_back(&a);
  for (const MapArmy& a : k.sightedArmies) seen[a.record].push_back(&a);
  // If two buildings share a field, emplace keeps the first.
  for (const MapBuilding& b : k.buildings) built.emplace(b.record, &b);
  std::vector<int> marked;
  for (const auto& [r, _] : own) marked.push_back(r);
  for (const auto& [r, _] : seen) marked.push_back(r);
  for (const auto& [r, _] : built) marked.push_back(r);
  // A field with several kinds of mark is in the list more than once; sorting brings the copies
  // together so that unique can remove them and DrawMarks runs once per field.
  std::sort(marked.begin(), marked.end());
  marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
  static const std::vector<const MapArmy*> none;
  for (int r : marked) {
    const auto o = own.find(r), s = seen.find(r);
    const auto b = built.find(r);
    DrawMarks(img, PlaceIn(l, r), o == own.end() ? none : o->second,
              s == seen.end() ? none : s->second, b == built.end() ? nullptr : b->second);
  }
  DrawEdgeNumbers(img, l, k, font);
  DrawLegend(img, l, k, font);
  return img;
}

namespace {

std::string GameNameOf(const GameDir& dir) {
  std::filesystem::path root = dir.root();
  // A path ending in a separator has an empty file name; its parent is the same directory without
  // the separator, so "spiele/eins/" gives "eins".
  if (root.filename().empty()) root = root.parent_path();
  return Utf8ToCp437(root.filename().string());
}

// The picture of realm `realm`'s map, or nullopt with the reason (UTF-8);
// `noMap` tells that the game has no land.dat.
std::optional<IndexedImage> Picture(const GameDir& dir, RealmLetter realm, int turn, int scale,
                                    const std::string& gameName, std::string& problem,
                                    bool& noMap) {
  // The font is looked for first; if it is missing, noMap keeps the value the caller gave it.
  std::string fontProblem;
  const CellFont* font = SystemCellFont(fontProblem);
  if (!font) {
    problem = Cp437ToUtf8(fontProblem);
    return std::nullopt;
  }
  noMap = !dir.Exists(kLandFile);
  if (noMap) {
    problem = "Die Karte land.dat fehlt im Spielverzeichnis " + dir.root().string() + ".";
    return std::nullopt;
  }
  const OpenMap map(dir, FileAccess::kReadOnly);
  const RealmKnowledge k = ReadRealmKnowledge(
      dir, map, realm, turn, gameName.empty() ? GameNameOf(dir) : Utf8ToCp437(gameName));
  return DrawPlayerMap(k, scale, *font);
}

}  // namespace

std::optional<std::string> PlayerMapPng(const GameDir& dir, RealmLetter realm, int turn, int scale,
                                        std::string& problem, const std::string& gameName) {
  bool noMap = false;
  const auto picture = Picture(dir, realm, turn, scale, gameName, problem, noMap);
  if (!picture) return std::nullopt;
  auto png = EncodePng(*picture);
  if (!png) problem = "Das Bild konnte nicht kodiert werden.";
  return png;
}

int PlayerMapCommand(const GameDir& dir, const std::string& realmText, int turn,
                     const std::filesystem::path& output, int scale, std::ostream& err) {
  // The command refuses a scale out of range, whereas DrawPlayerMap would clamp it.
  if (scale < 1 || scale > kPlayerMapMaxScale) {
    err << "vardun: --scale muss für die Karte eines Reiches zwischen 1 und " << kPlayerMapMaxScale
        << " liegen.\n";
    return 2;
  }
  const auto realm = RealmLetter::Parse(Utf8ToCp437(realmText));
  if (!realm) {
    err << "vardun: --player braucht ein Reich (--realm), einen Großbuchstaben von A bis Z.\n";
    return 2;
  }
  std::string problem;
  OutputTarget target;
  // Done before the files are read and drawn, so an unusable output is reported without that work.
  if (!CheckOutput(output, OutputKind::kPng, &dir, target, problem)) {
    err << "vardun: " << problem << "\n";
    return 1;
  }
  try {
    bool noMap = false;
    const auto picture = Picture(dir, *realm, turn, scale, "", problem, noMap);
    if (!picture) {
      err << "vardun: " << problem << "\n";
      // A missing land.dat gives 2, a missing font 1.
      return noMap ? 2 : 1;
    }
    if (!WriteIndexedPng(output, *picture, problem, &dir)) {
      err << "vardun: " << Cp437ToUtf8(problem) << "\n";
      return 1;
    }
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << "vardun: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vardun
