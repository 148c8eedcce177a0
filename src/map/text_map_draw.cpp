/*
 * Paints the text map and finds the cell under the pointer. DrawTextMap walks the hex rows;
 * records that pass ShownInRow go to DrawHexCell, the others become blocks of plus signs.
 * CellUnderPointer runs the same geometry backwards, so a change to the layout has to reach both.
 * DrawTextMap and DrawHexCell hide the mouse cursor while they print and show it again at the end.
 */
#include "map/text_map_draw.h"

#include <string>

#include "map/edge_glyphs.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

// Division rounded down, so that rows above the map never count as row 0.
int FloorDiv(int a, int b) {
  // C++ division truncates toward zero, so -51 / 100 gives 0 with remainder -51; as the signs
  // differ, the next line lowers it to -1.
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

void PrintOffMapCell(Console& con, int row, int col) {
  con.Color(colour::kText);
  for (int i = 0; i < kCellWidth; ++i) {
    con.PutCell(row, col + i, '+', 7, 0);
    con.PutCell(row + 1, col + i, '+', 7, 0);
  }
}

void PrintGlyph(Console& con, int row, int col, const Glyph& g, int bg) {
  con.Color(g.fg, bg);
  con.PrintAt(row, col, std::string(1, static_cast<char>(g.ch)));
}

// The edge legend: how rivers and roads of each edge value look.
const char* const kEdgeLegend[8] = {"0 ░░ ░░", "1 │░ ─░", "2 ─░ │░", "3 └░ ┐░",
                                    "4 ░─ ░│", "5 │─ ─│", "6 ── ││", "7 └─ ┐│"};

void DrawRightPanel(Console& con, const SharedState& st) {
  con.Color(colour::kPanel);
  for (int i = 0; i < 8; ++i) con.PrintAt(i + 1, 72, Utf8ToCp437(kEdgeLegend[i]));
  DrawModeLegend(con, st);
  con.Color(colour::kPanel);
  con.PrintAt(10, 72, "P =peil");
  con.PrintAt(12, 75, " ");
  con.PrintAt(18, 72, " Nummer ");
  con.PrintAt(20, 77, "\x18");
  con.PrintAt(21, 76, " \x18 ");
  con.PrintAt(22, 75, std::string("\x11\x1b\x04\x1a\x10"));
  con.PrintAt(23, 76, " \x19 ");
  con.PrintAt(24, 77, "\x19");
}

}  // namespace

int HexRowStartColumn(int middle) {
  // Middle 5150 gives 51, which is odd, so the row starts at column 4; 5250 gives 52 and column 1.
  // The test is against 0 because the remainder of a negative odd number is -1.
  return ((middle / 100) % 2 != 0 ? 3 : 0) + 1;
}

bool ShownInRow(int record, int middle) {
  if (record < 1 || record > kMapRecords) return false;
  // Records count from 1, so 5001 to 5100 share a row. Without the minus 1, record 5100 would be
  // put in the row of 5101.
  return FloorDiv(record - 1, 100) == FloorDiv(middle - 1, 100);
}

std::optional<HexCellPlace> CellUnderPointer(int centre, int mouseX, int mouseY) {
  if (mouseX < 0 || mouseY < 0 || mouseX >= kMapAreaPixelsX || mouseY >= kMapAreaPixelsY)
    return std::nullopt;
  // With centre 5150 and the pointer at (300, 90), k is 5, middle 5150 and shift 24; (300 - 24) /
  // 48 - 5 gives j = 0, so the result is record 5150 at row 11, column 34.
  const int k = mouseY / 16;
  const int middle = HexRowMiddle(centre, k);
  const int shift = (HexRowStartColumn(middle) - 1) * 8;
  // This must come before the division, which would round a small negative distance to 0 and take
  // the blank for the leftmost cell.
  if (mouseX < shift) return std::nullopt;
  const int j = (mouseX - shift) / (kCellWidth * 8) - 5;
  // Unshifted rows end at pixel 527, so pixels 528 to 551 would give a twelfth cell.
  if (j > 5) return std::nullopt;
  const int record = middle + j;
  if (!ShownInRow(record, middle)) return std::nullopt;
  return HexCellPlace{record, 2 * k + 1, HexRowStartColumn(middle) + (j + 5) * kCellWidth};
}

void DrawHexCell(Console& con, const GameTables& tables, const LandFile& land, int record, int row,
                 int col) {
  if (col < 1) return;
  con.MouseCursor(0);
  auto read = land.Read(MapRecordNo(record));
  if (!read) {
    PrintOffMapCell(con, row, col);
    con.MouseCursor(1);
    return;
  }
  const MapRecord& rec = *read;
  const int terrain = rec.terrain;

  // Field number: light red for a building, blinking for a deposit.
  int numberColour = rec.building > 0 ? 12 : 7 - terrain;
  // Adding 16 keeps the colour chosen before, so a building on a deposit gets 12 + 16 = 28.
  if (rec.mine > 0) numberColour += 16;
  con.Color(numberColour, colour::TerrainColour(terrain));
  // This fills the cell's whole upper line, so it has to precede the letter and the west edge,
  // which overwrite the two outer blanks.
  con.PrintAt(row, col, " " + FieldNo4(rec.fieldNumber.value()) + " ");

  // Owner, or the first army's realm in lower case.
  const std::string armies = TrimBlank(rec.armies);
  std::string letter;
  if (!armies.empty()) {
    con.Color(colour::kArmyMark);
    char first = armies[0];
    if (first >= 'A' && first <= 'Z') first = static_cast<char>(first + 32);
    letter = std::string(1, first);
  } else {
    con.Color(colour::kOwnerMark);
  }
  // The owner replaces the army letter but not the colour, so an owned field with armies shows its
  // owner in the army colour.
  if (rec.HasOwner()) letter = std::string(1, rec.owner);
  if (!letter.empty()) con.PrintAt(row, col + 5, letter);

  const EdgeData e = ReadEdgeData(land, record, rec);
  PrintGlyph(con, row, col, WestEdgeGlyph(tables, e), terrain);
  PrintGlyph(con, row + 1, col, LowerLeftCornerGlyph(tables, e), terrain);
  EdgePair sw = SouthWestEdgeGlyphs(tables, e);
  PrintGlyph(con, row + 1, col + 1, sw.first, terrain);
  PrintGlyph(con, row + 1, col + 2, sw.second, terrain);
  PrintGlyph(con, row + 1, col + 3, BottomCornerGlyph(tables, e), terrain);
  EdgePair se = SouthEastEdgeGlyphs(tables, e);
  PrintGlyph(con, row + 1, col + 4, se.first, terrain);
  PrintGlyph(con, row + 1, col + 5, se.second, terrain);
  con.MouseCursor(1);
}

void DrawTextMap(Console& con, const SharedState& st, const GameTables& tables,
                 const LandFile& land, int centre) {
  con.MouseCursor(0);
  con.Color(colour::kText);
  con.ClearScreen();
  for (int k = 0; k < kHexRows; ++k) {
    const int middle = HexRowMiddle(centre, k);
    const int start = HexRowStartColumn(middle);
    for (int j = -5; j <= 5; ++j) {
      const int record = middle + j;
      const int col = start + (j + 5) * kCellWidth;
      if (ShownInRow(record, middle)) {
        DrawHexCell(con, tables, land, record, 2 * k + 1, col);
      } else {
        PrintOffMapCell(con, 2 * k + 1, col);
      }
    }
  }
  DrawRightPanel(con, st);
  con.MouseCursor(1);
}

void DrawModeLegend(Console& con, const SharedState& st) {
  con.Color(colour::kPanel);
  // Printing all three letters again removes the mark of the previous layer; a layer other than S,
  // B or F leaves none marked.
  con.PrintAt(9, 72, "S  B  F");
  const std::string& layer = st.edgeEditLayer;
  int col = layer == "S" ? 72 : layer == "B" ? 75 : layer == "F" ? 78 : 0;
  if (col > 0) {
    con.Color(colour::kMenuLabel);
    con.PrintAt(9, col, layer);
  }
}

}  // namespace vardun
