/*
 * Writes a bearing report for realms that have a ruler on field p. BearingReport takes the
 * candidates from the field's army letters, and ReportFor walks the records around p, writing
 * other realms' armies and buildings to the realm's own file. Both use one ArmyCache, so the ruler
 * test and the reports share the army lists already read.
 */
#include "map/bearing_report.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "gamefiles/realm_files.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

// The armies of the realms, each file read once for the whole report.
class ArmyCache {
 public:
  explicit ArmyCache(const GameDir& dir) : dir_(dir) {}

  // The reference stays good while further letters are added, since a std::map does not move its
  // elements.
  const std::vector<ArmyRecord>& Of(char letter) {
    auto it = armies_.find(letter);
    if (it != armies_.end()) return it->second;
    // The list is entered before the file is opened, so a letter without a realm or file keeps an
    // empty list and is not tried again.
    std::vector<ArmyRecord>& list = armies_[letter];
    if (auto file = ArmiesToRead(dir_, letter)) {
      const int last = file->lastRecord();
      // Unreadable records are left out, so a position in the list does not tell the record
      // number.
      for (int i = 2; i <= last; ++i)
        if (auto a = file->Read(i)) list.push_back(*a);
    }
    return list;
  }

 private:
  const GameDir& dir_;
  std::map<char, std::vector<ArmyRecord>> armies_;
};

// Only the start of the trimmed kind is compared, so further text after "HS" does not matter.
bool HasRulerOn(const std::vector<ArmyRecord>& armies, int p) {
  for (const ArmyRecord& a : armies)
    if (a.mapRecord == MapRecordNo(p) && TrimBlank(a.kind).starts_with("HS")) return true;
  return false;
}

// The records of the bearing area around p in report order: rows -5 to 5,
// in each row the columns from left to right, by record arithmetic.
std::vector<int> BearingArea(int p) {
  std::vector<int> area;
  for (int d = -5; d <= 5; ++d) {
    // The integer halving narrows the rows in pairs: 11 columns for d = -1 to 1, 9 for a distance
    // of 2 or 3, 7 for 4 or 5. For p = 5050 the first row runs from 4547 to 4553.
    const int half = std::abs(d) / 2;
    for (int c = half - 5; c <= 5 - half; ++c) area.push_back(p + d * 100 + c);
  }
  return area;
}

// An empty result means nothing to report: no building file, no building on q, an unreadable
// record or an unknown kind. The caller then writes no line.
std::string BuildingLine(const GameDir& dir, const GameTables& tables, const MapRecord& rec,
                         int q) {
  auto buildings = BuildingsToRead(dir, rec.owner);
  if (!buildings) return {};
  const int k = buildings->FindFirstOn(MapRecordNo(q));
  if (k == 0) return {};
  auto b = buildings->Read(k);
  if (!b) return {};
  const BuildingKind* kind = FindBuildingKind(b->kind);
  if (kind == nullptr) return {};
  std::string line =
      "auf Gemark " + FieldNo4(rec.fieldNumber.value()) + ": " + Utf8ToCp437(kind->name);
  if (!b->buildMonths.finished) line += "-Baustelle";
  return line + " von " + tables.RealmNameOf(rec.owner);
}

void ReportFor(Session& s, const OpenMap& map, ArmyCache& cache, RealmLetter realm,
               const MapRecord& field, int p) {
  const char self = realm.value();
  TextAppender out(s.dir, RealmFileName(kBearingFileBase, realm));
  out.WriteLine("Der Herrscher peilt auf Gemark " + FieldNo4(field.fieldNumber.value()) + ":");
  for (int q : BearingArea(p)) {
    // The area is not clipped at the map's border.
    if (q < 1 || q > kMapRecords) continue;
    auto rec = map.Read(MapRecordNo(q));
    if (!rec) continue;
    const std::string armies = TrimBlank(rec->armies);
    if (armies.empty() && rec->building <= 0) continue;
    for (char other : armies) {
      if (other == self) continue;
      // The letter on the map only says whose list to search; the army's own record number and
      // count decide. Two armies of one realm on q give two lines, and a letter without a matching
      // army gives none.
      for (const ArmyRecord& a : cache.Of(other)) {
        if (a.mapRecord != MapRecordNo(q) || a.count <= 0) continue;
        out.WriteLine("auf Gemark " + FieldNo4(rec->fieldNumber.value()) + ":" +
                      NumText(ReportedArmySize(a.count)) + " " + Trim(a.kind) + " aus " +
                      s.tables.RealmNameOf(other));
      }
    }
    // Independent of the armies: a foreign building is reported on an empty field too.
    if (rec->owner != self && rec->building > 0 && rec->HasOwner()) {
      std::string line = BuildingLine(s.dir, s.tables, *rec, q);
      if (!line.empty()) out.WriteLine(line);
    }
  }
  out.Close();
  s.con.Beep();
}

}  // namespace

int64_t ReportedArmySize(int32_t count) {
  // Rounds to the nearest 50, halves upward: 74 gives 50 and 75 gives 100. Adding 25.0 makes the
  // sum a double, so a count near the int32 limit does not overflow.
  const int64_t rounded = static_cast<int64_t>(std::floor((count + 25.0) / 50.0)) * 50;
  // A count that would round to 0 is given exactly: 24 stays 24, while 25 becomes 50.
  return rounded == 0 ? count : rounded;
}

int BearingReport(Session& s, const OpenMap& map, int p) {
  auto field = map.Read(MapRecordNo(p));
  if (!field) return 0;
  int reports = 0;
  // Lives for this call only, so the next report sees army files changed in between.
  ArmyCache cache(s.dir);
  for (char letter : TrimBlank(field->armies)) {
    auto realm = RealmLetter::From(letter);
    if (!realm) continue;
    // Letters whose realm has no ruler on p itself get no report and are not counted in the
    // result.
    if (!HasRulerOn(cache.Of(letter), p)) continue;
    ReportFor(s, map, cache, *realm, *field, p);
    ++reports;
  }
  return reports;
}

}  // namespace vardun
