/*
 * Shows one field in close-up over a saved screen and lets a single key start one edit. The map
 * record steers the panels: its building and mine values, army letters and owner decide which game
 * files are opened. The edits collect their answers first and then write, the building file ahead
 * of the map. A BuildingEdit carries the outcome back, and from it FieldEditor decides whether the
 * caller's record number becomes 0; a changed deposit leaves it alone.
 */
#include "map/field_editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/line_editor.h"
#include "gamefiles/building_file.h"
#include "gamefiles/building_lookup.h"
#include "gamefiles/hex.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm_files.h"
#include "map/field_tile.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

// Shifts only a to z, so CP437 umlauts and digits pass unchanged; 'h' (104) becomes 'H' (72).
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::string UpperAscii(std::string s) {
  for (char& c : s) c = UpperAscii(c);
  return s;
}

void FillBackground(Console& con) {
  con.Color(colour::kText);
  con.ClearScreen();
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= 79; ++col) con.PutCell(row, col, 176, 7, 0);  // ░
}

// The map record only says that there is a building, so its record number comes from a scan of the
// owner's file. No readable file, no match or no readable record leaves the panel empty.
void ShowBuilding(Session& s, const OpenMap& map, const MapRecord& rec, MapRecordNo r) {
  Console& con = s.con;
  con.Color(colour::kMenuLabel);
  con.Locate(4, 1);
  auto buildings = BuildingsToRead(s.dir, rec.owner);
  if (!buildings) return;
  MapRecord scratch;
  const int k = FindBuildingRecord(*buildings, map.land(), r, scratch);
  if (k == 0) return;
  auto b = buildings->Read(k);
  if (!b) return;
  const BuildingKind* kind = FindBuildingKind(b->kind);
  if (kind != nullptr) con.Print(" " + Utf8ToCp437(kind->name) + ": ");
  con.PrintLine("(" + b->buildMonths.Text() + ")");
  con.PrintLine(" " + Trim(b->name) + " ");
  if (b->buildMonths.finished) {
    double booked = 0;
    for (float v : b->armamentByMonth) booked += v;
    // What is left is the kind's capacity less the sum over all months: capacity 5000 with 1200
    // and 300 booked leaves 3500. An unknown kind counts as capacity 0.
    const double capacity = kind != nullptr ? kind->capacity : 0;
    con.Print(" Kap.: " + Trim(FormatThousands(ToInt32(capacity - booked))) + " ");
  }
}

void ShowDeposit(Session& s, const MapRecord& rec) {
  Console& con = s.con;
  if (!s.dir.Exists(kMineFile)) return;
  MineFile mines(s.dir, FileAccess::kReadOnly);
  auto deposit = mines.Read(rec.mine);
  if (!deposit) return;
  con.Color(colour::kDeposit);
  con.Locate(7, 1);
  con.PrintLine(" " + MineKindName(deposit->kind) + " ");
  con.Print(NumScreen(deposit->yield) + " GS (" + std::string(1, deposit->finder) + ")");
}

void ShowArmies(Session& s, const MapRecord& rec, MapRecordNo r) {
  Console& con = s.con;
  con.Color(colour::kText);
  // The row runs on across all letters, so the armies of several realms share one list from row 10
  // to the last screen row; what does not fit is left out.
  int row = 10;
  for (char letter : TrimBlank(rec.armies)) {
    auto armies = ArmiesToRead(s.dir, letter);
    if (!armies) continue;
    const int last = armies->lastRecord();
    for (int i = 2; i <= last && row <= kScreenRows; ++i) {
      auto a = armies->Read(i);
      if (!a || a->mapRecord != r) continue;
      con.PrintAt(row++, 1,
                  std::string(" ") + letter + ":" + NumText(a->number) + RightAligned(a->count, 7) +
                      " " + a->kind + "," + RightAligned(a->leaders, 2) + " Hf (" +
                      RightAligned(a->movePoints, 3) + ") ");
    }
  }
}

// The field and its six neighbours.
void DrawTileFlower(Session& s, const OpenMap& map, MapRecordNo r) {
  struct Place {
    int direction, row, col;
  };
  // Tiles are 12 columns by 6 rows; steps of 13 columns and 7 rows leave one free line between
  // them for rivers and roads running on. In the middle row the tiles cover columns 38 to 49, 51
  // to 62 and 64 to 75.
  static constexpr Place kFlower[] = {{0, 10, 51}, {6, 3, 45},  {1, 3, 58}, {5, 10, 38},
                                      {2, 10, 64}, {4, 17, 44}, {3, 17, 57}};
  for (const Place& p : kFlower)
    DrawFieldTile(s.con, s.tables, s.dir, map.land(), HexNeighbourAt(r.value(), p.direction), p.row,
                  p.col);
}

// Tells FieldEditor what was done; both flags stay false after an abort, a plain change or the
// removal of an existing building at the month prompt.
struct BuildingEdit {
  bool created = false;
  bool removedAtKind = false;
};

// Why a key of the editor does nothing, on the prompt line, until a key.
void SayWhy(Console& con, const std::string& why) {
  con.Color(colour::kText);
  // Padding to 79 columns wipes the rest of the prompt line; the min keeps the unsigned
  // subtraction from wrapping when the text is longer.
  con.PrintAt(24, 1, why + std::string(79 - std::min<std::size_t>(why.size(), 79), ' '));
  con.Locate(25, 1);
  WaitKey(con);
}

// The kinds the kind prompt names, and the kind the building has (kept by
// Enter on the default).
bool IsKindAnswer(const std::string& answer, char current) {
  if (answer.size() != 1) return false;
  const char c = answer[0];
  return c == 'H' || c == 'F' || c == 'S' || c == 'B' || c == 'X' || c == UpperAscii(current);
}

// "S": the building of the field, created when there is none yet. Nothing
// is written before the last answer: Esc at any prompt leaves the game as
// it was.
BuildingEdit EditBuilding(Session& s, OpenMap& map, MapRecordNo r) {
  Console& con = s.con;
  BuildingEdit result;
  auto rec = map.Read(r);
  if (!rec) return result;
  // Only a realm has a building file.
  auto realm = RealmLetter::From(rec->owner);
  if (!realm) {
    SayWhy(con, "Die Gemark gehört keinem Reich: ohne Reich kein Bauwerk."_cp);
    return result;
  }
  BuildingFile buildings(s.dir, *realm);
  MapRecord scratch;
  const int found = FindBuildingRecord(buildings, map.land(), r, scratch);
  BuildingRecord b;
  if (found != 0) {
    auto read = buildings.Read(found);
    if (!read) return result;
    // Starting from the stored record keeps the fields no prompt asks for, such as the booked
    // armament.
    b = *read;
  } else {
    if (buildings.IsFull()) {
      SayWhy(con, buildings.name() + " ist voll: kein weiteres Bauwerk möglich."_cp);
      return result;
    }
    b.mapRecord = r;
    b.kind = '-';
    b.name = "?";
  }

  con.Print("Gemark");
  con.Print(NumScreen(rec->fieldNumber.value()));
  con.NextZone();
  con.Print("H/F/S/B/x? ");
  const int kindRow = con.CursorRow();
  const int kindCol = con.CursorCol();
  std::string kind;
  for (;;) {
    // Each round offers the building's own kind again, since the string still holds the refused
    // answer.
    kind.assign(1, b.kind);
    con.Locate(kindRow, kindCol);
    if (!EditLine(con, kind, 1)) return result;
    kind = UpperAscii(kind);
    if (IsKindAnswer(kind, b.kind)) break;
    con.Beep();
  }
  // The map gets 1 or 0, never a building record number, which is why the lookups have to scan.
  int16_t building = 1;
  if (kind == "X") {
    building = 0;
    // A fresh record replaces the whole old one but still names field r, so a later "S" there
    // finds and reuses it.
    BuildingRecord removed;
    removed.mapRecord = r;
    removed.kind = '-';
    removed.name = "-";
    b = removed;
    result.removedAtKind = true;
  } else {
    b.kind = kind[0];
    con.PrintAt(24, 30, "Name? ");
    std::string name = Trim(b.name);
    if (!EditLine(con, name, 27)) return result;
    b.name = name;
    con.PrintAt(24, 60, "Baumonat? ");
    std::string months = b.buildMonths.Text();
    if (!EditLine(con, months, 2)) return result;
    if (months == "Fe") {
      b.buildMonths = BuildMonths::Finished();
    } else {
      b.buildMonths = BuildMonths::Months(WordInt16(months));
    }
    // "X" has already passed through the number branch, so its months are set to 0 here. The
    // record now names map record 1, and a scan for another field passes over it.
    if (UpperAscii(months) == "X") {
      building = 0;
      b.mapRecord = MapRecordNo(1);
      b.kind = '-';
      b.name = "-";
      b.buildMonths = BuildMonths::Months(0);
    }
  }
  // The building record first, then the map: the map never shows a
  // building whose record was not written.
  if (found != 0) {
    buildings.WriteOrThrow(found, b);
  } else {
    buildings.Append(b);  // not full: asked above
    result.created = true;
  }
  rec->building = building;
  if (!map.Write(r, *rec)) ThrowRefusedWrite(map.land().name(), r.value());
  return result;
}

// "M": the realm and the yield of the field's deposit; written only when
// both answers are given.
void EditDeposit(Session& s, const OpenMap& map, MapRecordNo r) {
  Console& con = s.con;
  auto rec = map.Read(r);
  if (!rec) return;
  std::optional<MineRecord> deposit;
  // Declared out here because the file opened for reading is also the one written after the
  // prompts.
  std::optional<MineFile> mines;
  if (rec->mine > 0 && s.dir.Exists(kMineFile)) {
    mines.emplace(s.dir);
    deposit = mines->Read(rec->mine);
  }
  // Covers a field without a mine, a missing mine file and a mine number with no readable record.
  if (!deposit) {
    SayWhy(con, "Auf dieser Gemark liegt keine Mine."_cp);
    return;
  }
  con.Print(" " + MineKindName(deposit->kind) + " ");
  con.Print("      Reich? ");
  std::string finder(1, deposit->finder);
  if (!EditLine(con, finder, 1)) return;
  con.PrintAt(24, 30, "Wert? ");
  std::string value = Trim(NumText(deposit->yield));
  if (!EditLine(con, value, 5, FieldKind::kNumber)) return;
  deposit->finder = finder.empty() ? ' ' : finder[0];
  deposit->yield = WordInt16(value);
  if (!mines->Write(rec->mine, *deposit)) ThrowRefusedWrite(mines->name(), rec->mine);
}

}  // namespace

void FieldEditor(Session& s, OpenMap& map, int& record) {
  const MapRecordNo r(record);
  Console& con = s.con;
  con.MouseCursor(0);
  const TextScreen saved = con.SaveScreen();
  FillBackground(con);
  BuildingEdit edit;
  if (auto rec = map.Read(r)) {
    if (rec->building > 0) ShowBuilding(s, map, *rec, r);
    if (rec->mine > 0) ShowDeposit(s, *rec);
    ShowArmies(s, *rec, r);
    if (rec->HasOwner()) {
      con.Color(colour::kOwnerName);
      con.PrintAt(2, 1, " " + s.tables.RealmNameOf(rec->owner) + " ");
    }
    DrawTileFlower(s, map, r);
    con.Color(colour::kTitle);
    con.Locate(23, 1);
    con.PrintLine(" S:  Stadt ");
    con.Print(" M:  Mine  ");

    std::string key = con.WaitForKey();
    // The edits print their first prompt without placing the cursor, so it has to stand on row 24
    // beforehand.
    con.Locate(24, 1);
    key = UpperAscii(key);
    if (key == "S") {
      edit = EditBuilding(s, map, r);
    } else if (key == "M") {
      EditDeposit(s, map, r);
    }
  }
  con.RestoreScreen(saved);
  con.MouseCursor(1);
  if (edit.created || edit.removedAtKind) record = 0;
}

}  // namespace vardun
