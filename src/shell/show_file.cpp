/*
 * Prints a game file as readable text: record files as a table with a line on their shape,
 * anything else as numbered lines. ShowGameFile picks the format from the name and calls the
 * matching Show function, which opens the file read-only, lets PickRange settle the records, fills
 * a Table and prints it. The per-realm files and the conquest file keep a header in record 1,
 * which is printed as a line of its own before the table. Results go to out, refusals and file
 * errors to err, with status 1.
 */
#include "shell/show_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/conquest_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/territory_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_file.h"
#include "platform/game_names.h"
#include "platform/text_file.h"

namespace vardun {
namespace {

using Format = GameFileFormat;

// A name that GameFileKindOf does not know counts as text, so it is still shown line by line.
Format FormatOf(const std::string& name) {
  const std::optional<GameFileKind> kind = GameFileKindOf(name);
  return kind ? kind->format : Format::kText;
}

// Display width of a UTF-8 text (code points).
std::size_t Width(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx and are not counted: "Wüste" is 6 bytes long but 5
  // wide.
  std::size_t w = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++w;
  return w;
}

// Columns padded to their widest entry, numbers right-aligned.
class Table {
 public:
  // The headers fix the number of columns; cells of a row beyond them are not printed.
  explicit Table(std::vector<std::string> headers) : headers_(std::move(headers)) {}
  void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

  // Goes over the rows twice, because the width and the alignment of a column are known only after
  // its last cell has been seen.
  void Print(std::ostream& out) const {
    std::vector<std::size_t> width(headers_.size(), 0);
    // One cell that is no number turns its whole column to left-aligned, for example a "?" among
    // field numbers. The headers are measured but not tested, or hardly any column would count as
    // numeric.
    std::vector<bool> numeric(headers_.size(), true);
    auto measure = [&](const std::vector<std::string>& row) {
      for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
        width[i] = std::max(width[i], Width(row[i]));
    };
    measure(headers_);
    for (const auto& r : rows_) {
      measure(r);
      for (std::size_t i = 0; i < r.size() && i < numeric.size(); ++i)
        if (!IsNumber(r[i])) numeric[i] = false;
    }
    auto line = [&](const std::vector<std::string>& row) {
      std::string text;
      for (std::size_t i = 0; i < row.size() && i < width.size(); ++i) {
        // Cannot wrap below zero, since every row and the headers went through measure first.
        const std::string pad(width[i] - Width(row[i]), ' ');
        if (i > 0) text += "  ";
        text += numeric[i] ? pad + row[i] : row[i] + pad;
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out << text << '\n';
    };
    line(headers_);
    for (const auto& r : rows_) line(r);
  }

 private:
  // Looks only at the characters, which lets the "1e+10" that Real may produce pass. An empty cell
  // is no number, nor is a hex byte with a capital letter such as "1F".
  static bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
      if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == '+')) return false;
    return true;
  }

  std::vector<std::string> headers_;
  std::vector<std::vector<std::string>> rows_;
};

std::string Utf8(std::string_view cp437) {
  return Cp437ToUtf8(cp437);
}

// The quotes make blanks at either end of a stored text visible.
std::string Quoted(std::string_view cp437) {
  return "\"" + Utf8(cp437) + "\"";
}

// The view points at the parameter, which is enough because Quoted returns a string of its own.
std::string Letter(char c) {
  return Quoted(std::string_view(&c, 1));
}

std::string Num(long long v) {
  return std::to_string(v);
}

// The shortest text that reads back as the same value.
template <typename T>
std::string Real(T v) {
  // The shortest form of a float or double is far below 64 characters, so the result needs no
  // error check. to_chars writes no terminating zero; the length comes from res.ptr. A float 0.1
  // gives "0.1", not the digits of its double value.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// The bytes 10 and 255 become "0A FF"; no bytes give an empty text.
std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string s;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    if (!s.empty()) s += ' ';
    s += buf;
  }
  return s;
}

const char* TerrainName(int code) {
  static const char* const kNames[] = {"Wüste",  "Wasser", "Hochland", "Tiefland",
                                       "Vulkan", "Sumpf",  "Bergland", "Gebirge"};
  // A code outside 0 to 7 must not index the array, so it gets "?".
  return code >= 0 && code <= 7 ? kNames[code] : "?";
}

// The four digits of the field a map record names, when the game directory
// has a land.dat; "?" otherwise.
class FieldNames {
 public:
  // The field number is only an extra column: when land.dat is missing or fails to open, land_
  // stays empty and the file asked for is shown all the same.
  explicit FieldNames(const GameDir& dir) {
    if (!dir.Exists(kLandFile)) return;
    try {
      land_.emplace(dir, FileAccess::kReadOnly);
    } catch (const GameFileError&) {
    }
  }
  std::string Of(MapRecordNo mapRecord) const {
    if (!land_) return "?";
    // A record number that land.dat does not deliver gives "?" too.
    auto rec = land_->Read(mapRecord);
    return rec ? FieldNo4(rec->fieldNumber.value()) : "?";
  }

 private:
  std::optional<LandFile> land_;
};

// The records to print: all of first..last, or the one asked for when it
// lies within first..available.
bool PickRange(std::optional<int> record, int first, int last, int available, int& from, int& to,
               const std::string& name, std::ostream& err) {
  // The whole listing stops at last, the end of the records in use.
  if (!record) {
    from = first;
    to = last;
    return true;
  }
  // A single record may lie behind last as long as the file has it. With first 1, last 20 and
  // available 30, record 25 is accepted and 31 refused.
  if (*record < first || *record > available) {
    err << name << ": kein Satz " << *record << " (die Datei hat " << available << " Sätze)\n";
    return false;
  }
  from = to = *record;
  return true;
}

// The file's shape, with a note when it ends inside a record (a truncated
// file or stray bytes behind the last record).
void Intro(const GameDir& dir, std::ostream& out, const std::string& name, std::size_t length,
           int count) {
  // The caller passes the count of whole records, which is why the note below names count + 1 as
  // the broken one.
  out << name << ": " << count << " Sätze zu " << length << " Bytes\n";
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveGameFile(dir, name), ec);
  // With records of 10 bytes, a size of 35 and a count of 3, the note names record 4 and 5 bytes.
  // If the size cannot be read the note is left out; the test of length guards the division.
  if (!ec && length > 0 && size % length != 0)
    out << "(Achtung: die Datei endet mitten in Satz " << count + 1 << "; " << size % length
        << " Bytes hinter dem letzten ganzen Satz)\n";
}

// A per-realm file whose stored lastRecord names records it does not have.
void BeyondNote(std::ostream& out, int storedLast, int count) {
  if (storedLast > count)
    out << "(Achtung: lastRecord " << storedLast << " liegt hinter dem letzten Satz " << count
        << " der Datei)\n";
}

// `limit` names what ends the records in use: lastRecord of the per-realm
// files, the week's count of erob.log.
void UnusedNote(std::ostream& out, int lastRecord, int count, const char* limit = "lastRecord") {
  // With lastRecord 12 and 15 records in the file the note names 13 to 15.
  if (count > lastRecord)
    out << "(Sätze " << lastRecord + 1 << " bis " << count << " liegen hinter " << limit
        << " und sind nicht in Gebrauch)\n";
}

int ShowLand(const GameDir& dir, std::optional<int> record, std::ostream& out, std::ostream& err) {
  LandFile land(dir, FileAccess::kReadOnly);
  const int n = land.recordCount();
  int from = 0, to = 0;
  // The map has no header and no stored end, so n serves both as the last record in use and as the
  // last available.
  if (!PickRange(record, 1, n, n, from, to, kLandFile, err)) return 1;
  Intro(dir, out, kLandFile, MapRecord::kLength, n);
  Table t({"Satz", "Gemark", "Besitzer", "Res", "Terrain", "Gelände", "Flüsse", "Straßen",
           "Brücken", "Mine", "Bauwerk", "Heere"});
  for (int r = from; r <= to; ++r) {
    auto m = land.Read(MapRecordNo(r));
    if (!m) continue;
    // The terrain appears as code and as name, so an unknown code can still be read beside its
    // "?".
    t.Add({Num(r), FieldNo4(m->fieldNumber.value()), Letter(m->owner), Hex({m->reserved}),
           Num(m->terrain), TerrainName(m->terrain), Num(m->rivers), Num(m->roads), Num(m->bridges),
           Num(m->mine), Num(m->building), Quoted(m->armies)});
  }
  t.Print(out);
  return 0;
}

// Here the record asked for is a field number. Fields for which the index gives no map record are
// left out of the table.
int ShowIndex(const GameDir& dir, std::optional<int> record, std::ostream& out, std::ostream& err) {
  MapIndex index(dir, FileAccess::kReadOnly);
  const int n = index.recordCount();
  int from = 0, to = 0;
  if (!PickRange(record, 1, n, n, from, to, kIndexFile, err)) return 1;
  Intro(dir, out, kIndexFile, MapIndex::kLength, n);
  Table t({"Gemark", "Kartensatz"});
  for (int f = from; f <= to; ++f)
    if (auto r = index.RecordOf(FieldNumber(f))) t.Add({FieldNo4(f), Num(r->value())});
  t.Print(out);
  return 0;
}

int ShowMine(const GameDir& dir, std::optional<int> record, std::ostream& out, std::ostream& err) {
  MineFile mines(dir, FileAccess::kReadOnly);
  FieldNames fields(dir);
  const int n = mines.recordCount();
  int from = 0, to = 0;
  if (!PickRange(record, 1, n, n, from, to, kMineFile, err)) return 1;
  Intro(dir, out, kMineFile, MineRecord::kLength, n);
  Table t({"Satz", "Kartensatz", "Gemark", "Finder", "Art", "Ertrag"});
  for (int m = from; m <= to; ++m) {
    auto rec = mines.Read(m);
    if (!rec) continue;
    std::string kind = Letter(rec->kind);
    // The letter is always shown; the name follows only if there is one for it.
    if (auto name = MineKindName(rec->kind); !name.empty()) kind += " " + name;
    t.Add({Num(m), Num(rec->mapRecord.value()), fields.Of(rec->mapRecord), Letter(rec->finder),
           kind, Num(rec->yield)});
  }
  t.Print(out);
  return 0;
}

// Record 1 is the header and the armies start at record 2. The Show functions for buildings,
// territory and conquests follow the same course.
int ShowArmies(const GameDir& dir, const std::string& name, std::optional<int> record,
               std::ostream& out, std::ostream& err) {
  ArmyFile file(dir, name, FileAccess::kReadOnly);
  FieldNames fields(dir);
  const int count = file.recordCount();
  const int last = file.lastRecord();
  int from = 0, to = 0;
  if (!PickRange(record, 1, last, count, from, to, file.name(), err)) return 1;
  Intro(dir, out, file.name(), ArmyRecord::kLength, count);
  // Takes the number as stored in the header, so the note can compare it with what the file really
  // holds.
  BeyondNote(out, file.ReadHeader().lastRecord, count);
  // True for the whole listing and for record 1 asked for by itself. Moving from to 2 keeps the
  // header out of the table.
  if (from == 1) {
    const ArmyFileHeader h = file.ReadHeader();
    out << "Satz 1: lastRecord " << h.lastRecord << ", Reichsschatz " << Real(h.treasury)
        << ", Bytes 2-3 " << Hex({h.reserved1.begin(), h.reserved1.end()}) << ", Bytes 12-19 "
        << Hex({h.reserved2.begin(), h.reserved2.end()}) << '\n';
    from = 2;
  }
  // Record 1 alone leaves from at 2 and to at 1, so no empty table is printed.
  if (from > to) return 0;
  Table t({"Satz", "Nummer", "Kartensatz", "Gemark", "Anzahl", "Art", "Hf", "BP", "Schritt",
           "Bonus", "Res"});
  for (int i = from; i <= to; ++i) {
    auto a = file.Read(i);
    if (!a) continue;
    t.Add({Num(i), Num(a->number), Num(a->mapRecord.value()), fields.Of(a->mapRecord),
           Num(a->count), Quoted(a->kind), Num(a->leaders), Num(a->movePoints), Num(a->stepCounter),
           Num(a->bonus), Hex({a->reserved})});
  }
  t.Print(out);
  // Left out for a single record, where the listing does not claim to cover the file.
  if (!record) UnusedNote(out, last, count);
  return 0;
}

int ShowBuildings(const GameDir& dir, const std::string& name, std::optional<int> record,
                  std::ostream& out, std::ostream& err) {
  BuildingFile file(dir, name, FileAccess::kReadOnly);
  FieldNames fields(dir);
  const int count = file.recordCount();
  const int last = file.lastRecord();
  int from = 0, to = 0;
  if (!PickRange(record, 1, last, count, from, to, file.name(), err)) return 1;
  Intro(dir, out, file.name(), BuildingRecord::kLength, count);
  BeyondNote(out, file.ReadHeader().lastRecord, count);
  if (from == 1) {
    const BuildingFileHeader h = file.ReadHeader();
    bool blank = true;
    // Stays true only if every byte is zero; the 78 bytes then shrink to two words instead of a
    // long row of hex.
    for (uint8_t b : h.rest) blank = blank && b == 0;
    out << "Satz 1: lastRecord " << h.lastRecord << ", Bytes 2-79 "
        << (blank ? std::string("alle 00") : Hex(h.rest)) << '\n';
    from = 2;
  }
  if (from > to) return 0;
  std::vector<std::string> headers = {"Satz", "Kartensatz", "Gemark", "Art", "Name", "Baumonate"};
  // Twelve month columns for the values of armamentByMonth appended to each row below; Table would
  // drop values beyond the last header.
  for (int m = 1; m <= 12; ++m) headers.push_back("M" + Num(m));
  Table t(headers);
  for (int i = from; i <= to; ++i) {
    auto b = file.Read(i);
    if (!b) continue;
    std::vector<std::string> row = {
        Num(i),          Num(b->mapRecord.value()), fields.Of(b->mapRecord),
        Letter(b->kind), Quoted(b->name),           b->buildMonths.Text()};
    for (float v : b->armamentByMonth) row.push_back(Real(v));
    t.Add(std::move(row));
  }
  t.Print(out);
  if (!record) UnusedNote(out, last, count);
  return 0;
}

// The report mark and the owner seen are printed as quoted letters, so a blank mark stays
// distinguishable from a missing one.
int ShowTerritory(const GameDir& dir, const std::string& name, std::optional<int> record,
                  std::ostream& out, std::ostream& err) {
  TerritoryFile file(dir, name, FileAccess::kReadOnly);
  FieldNames fields(dir);
  const int count = file.recordCount();
  const int last = file.lastRecord();
  int from = 0, to = 0;
  if (!PickRange(record, 1, last, count, from, to, file.name(), err)) return 1;
  Intro(dir, out, file.name(), TerritoryRecord::kLength, count);
  BeyondNote(out, file.ReadHeader().lastRecord, count);
  if (from == 1) {
    const TerritoryHeader h = file.ReadHeader();
    out << "Satz 1: lastRecord " << h.lastRecord << ", Bytes 2-3 "
        << Hex({h.reserved.begin(), h.reserved.end()}) << '\n';
    from = 2;
  }
  if (from > to) return 0;
  Table t({"Satz", "Kartensatz", "Gemark", "Besitzer", "Marke"});
  for (int i = from; i <= to; ++i) {
    auto e = file.Read(i);
    if (!e) continue;
    t.Add({Num(i), Num(e->mapRecord.value()), fields.Of(e->mapRecord), Letter(e->seenOwner),
           Letter(e->reportMark)});
  }
  t.Print(out);
  if (!record) UnusedNote(out, last, count);
  return 0;
}

int ShowConquests(const GameDir& dir, std::optional<int> record, std::ostream& out,
                  std::ostream& err) {
  ConquestFile file(dir, FileAccess::kReadOnly);
  const int count = file.recordCount();
  // The listing runs to count(), while the header line below prints storedCount(), the number as
  // the file has it.
  const int last = file.count();
  int from = 0, to = 0;
  if (!PickRange(record, 1, last, count, from, to, kConquestFile, err)) return 1;
  Intro(dir, out, kConquestFile, ConquestRecord::kLength, count);
  if (from == 1) {
    out << "Satz 1: Anzahl " << file.storedCount() << '\n';
    from = 2;
  }
  if (from > to) return 0;
  Table t({"Satz", "Eroberer", "Vorbesitzer", "Gemark-Text", "Gemark"});
  for (int i = from; i <= to; ++i) {
    auto c = file.Read(i);
    if (!c) continue;
    // Shows the field twice, as the text in the record and as the number fieldNumber() makes of
    // it.
    t.Add({Num(i), Letter(c->conqueror), Letter(c->formerOwner), Quoted(c->fieldText),
           Num(c->fieldNumber().value())});
  }
  t.Print(out);
  if (!record) UnusedNote(out, last, count, "der Wochenzahl");
  return 0;
}

int ShowText(const GameDir& dir, const std::string& name, std::optional<int> record,
             std::ostream& out, std::ostream& err) {
  auto lines = ReadTextLines(dir, name);
  if (!lines) {
    err << name << ": Datei nicht vorhanden\n";
    return 1;
  }
  const int n = static_cast<int>(lines->size());
  int from = 0, to = 0;
  // Does not use PickRange, because its message speaks of records and this one of lines.
  if (record && (*record < 1 || *record > n)) {
    err << name << ": keine Zeile " << *record << " (die Datei hat " << n << " Zeilen)\n";
    return 1;
  }
  // An empty file gives the range 1 to 0: nothing is printed and the status is still 0.
  from = record ? *record : 1;
  to = record ? *record : n;
  for (int i = from; i <= to; ++i) {
    char num[16];
    // Numbers are right-aligned in five places and simply grow beyond that; the longest int with
    // its two blanks fits the 16 bytes.
    std::snprintf(num, sizeof num, "%5d  ", i);
    // Lines count from 1, the vector from 0. The text is stored in code page 437 and converted for
    // the output.
    out << num << Utf8((*lines)[static_cast<std::size_t>(i - 1)]) << '\n';
  }
  return 0;
}

}  // namespace

// Returns 0 when the file was shown and 1 when it is missing, lacks the record or line, or raises
// a GameFileError.
int ShowGameFile(const GameDir& dir, const std::string& name, std::optional<int> record,
                 std::ostream& out, std::ostream& err) {
  try {
    const Format format = FormatOf(name);
    // Text files are exempt because ShowText finds out and reports by itself that the file is
    // missing.
    if (format != Format::kText && !dir.Exists(name)) {
      err << name << ": Datei nicht vorhanden\n";
      return 1;
    }
    switch (format) {
      case Format::kLand:
        return ShowLand(dir, record, out, err);
      case Format::kIndex:
        return ShowIndex(dir, record, out, err);
      case Format::kMine:
        return ShowMine(dir, record, out, err);
      case Format::kArmy:
        return ShowArmies(dir, name, record, out, err);
      case Format::kBuilding:
        return ShowBuildings(dir, name, record, out, err);
      case Format::kTerritory:
        return ShowTerritory(dir, name, record, out, err);
      case Format::kConquest:
        return ShowConquests(dir, record, out, err);
      // Leaves the switch for the ShowText call below. Without a default label the compiler can
      // warn when a format has no case.
      case Format::kText:
        break;
    }
    return ShowText(dir, name, record, out, err);
  } catch (const GameFileError& e) {
    // The message is in code page 437 like the game's texts. Output written to out before the
    // error stays there.
    err << Cp437ToUtf8(e.what()) << '\n';
    return 1;
  }
}

}  // namespace vardun
