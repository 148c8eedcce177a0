#include "economy/sight_report.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "console/session.h"
#include "gamefiles/building_file.h"
#include "gamefiles/hex.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/realm_files.h"
#include "gamefiles/territory_file.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/realm_range.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

const char* const kTerrainNames[8] = {"Wueste  ", "Wasser  ", "Hochland", "Tiefland",
                                      "Vulkan  ", "Sumpf   ", "Bergland", "Gebirge "};

const char* const kHeading = " Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW";

// A neighbour is shown by its field number alone, read from the head of its
// map record.
std::string FieldLine(const OpenMap& map, const TerritoryList& known, const FieldHead& field,
                      int r) {
  std::string line;
  line.reserve(64);
  AppendFieldNo4(line, field.fieldNumber.value());
  line += ": ";
  if (field.terrain >= 0 && field.terrain <= 7)  // else a blank name
    line += kTerrainNames[static_cast<std::size_t>(field.terrain)];
  else
    line.append(8, ' ');
  line += ' ';
  line += field.HasOwner() ? field.owner : '-';
  line += ' ';
  AppendNumText(line, field.rivers);
  AppendNumText(line, field.roads);
  AppendNumText(line, field.bridges);
  line += "  ";
  for (HexDirection d : kHexDirections) {
    const int n = HexNeighbour(r, d);
    std::optional<int> neighbour;
    if (n >= 1 && n <= kMapRecords && known.Find(n) != 0)
      if (const auto head = ReadFieldHead(map.land(), MapRecordNo(n)))
        neighbour = head->fieldNumber.value();
    if (neighbour) {
      AppendFieldNo4(line, *neighbour);
      line += ' ';
    } else {
      line += "???? ";
    }
  }
  return line;
}

// The owners' building files, each opened (or found missing) once for the
// whole report: the report writes no building file.
class OwnersBuildings {
 public:
  explicit OwnersBuildings(const GameDir& dir) : dir_(dir) {}
  // The building file of the realm named by `letter`; nullptr when the
  // letter names no realm or the realm has no building file.
  const BuildingFile* Of(char letter) {
    auto it = files_.find(letter);
    if (it == files_.end()) it = files_.emplace(letter, BuildingsToRead(dir_, letter)).first;
    return it->second ? &*it->second : nullptr;
  }

 private:
  const GameDir& dir_;
  std::map<char, std::optional<BuildingFile>> files_;
};

// The line of the building on field r, from the building file of the field's
// owner; nullopt when the field has no owner, the owner has no building file
// or no building stands there.
std::optional<std::string> BuildingLine(OwnersBuildings& owners, const FieldHead& field, int r) {
  const BuildingFile* buildings = owners.Of(field.owner);
  if (!buildings) return std::nullopt;
  const int k = buildings->FindFirstOn(MapRecordNo(r));
  if (k == 0) return std::nullopt;
  auto b = buildings->Read(k);
  if (!b) return std::nullopt;
  const BuildingKind* kind = FindBuildingKind(b->kind);
  // Built in one string: the field, the kind's name, the building's name
  // and, while it is built, its month.
  std::string line;
  line.reserve(96);
  AppendFieldNo4(line, field.fieldNumber.value());
  line += ": hier steht die ";
  if (kind != nullptr) line += kind->name;
  line += " \"";
  line += TrimBlank(b->name);
  line += '"';
  if (!b->buildMonths.finished) {
    line += " (im Bau:";
    AppendNumText(line, b->buildMonths.months);
    line += ". Monat)";
  }
  return line;
}

void ReportRealm(Session& s, const OpenMap& map, OwnersBuildings& owners, RealmLetter realm,
                 char mode) {
  Console& con = s.con;
  con.PrintLine();
  con.PrintLine();
  con.PrintLine("Reich " + realm.text());
  // Neighbours are looked up in the list's index, so an entry appended after
  // the last sort is found as well as one of the sorted part.
  // A realm without a territory file knows no field; the file is not made.
  std::optional<TerritoryList> known;
  if (s.dir.Exists(TerritoryFileName(realm))) known.emplace(s.dir, realm);
  static const std::vector<TerritoryRecord> kNone;
  const std::vector<TerritoryRecord>& entries = known ? known->entries() : kNone;
  std::vector<std::string> lines = {kHeading, std::string(54, '-')};
  lines.reserve(entries.size() + 4);
  int territory = 0;
  for (const TerritoryRecord& entry : entries) {
    if (entry.seenOwner == realm.value()) ++territory;
    if (entry.reportMark == kMarkWithheld) continue;
    if (mode == kSightReportNew && entry.reportMark != kMarkNew) continue;
    const auto field = ReadFieldHead(map.land(), entry.mapRecord);
    if (!field) continue;
    lines.push_back(FieldLine(map, *known, *field, entry.mapRecord.value()));
    if (field->building > 0) {
      if (auto line = BuildingLine(owners, *field, entry.mapRecord.value()))
        lines.push_back(std::move(*line));
    }
  }
  // On the screen: the lines of the fields, after the heading of the file.
  con.PrintLines(std::span<const std::string>(lines).subspan(2));
  const int all = static_cast<int>(entries.size());
  lines.push_back("");
  lines.push_back("Reichsgebiet:" + NumText(territory) + "   Sichtbereich:" +
                  NumText(all - territory) + "   Summe:" + NumText(all) + " Gemarken");
  SortLines(lines);
  WriteTextFile(s.dir, RealmFileName(kSightReportFileBase, realm), lines);
}

}  // namespace

void SightReport(Session& s, char mode) {
  s.con.Color(colour::kText);
  s.con.Cls();
  const OpenMap map(s.dir);
  OwnersBuildings owners(s.dir);
  for (RealmLetter realm : RealmRange(s.st)) ReportRealm(s, map, owners, realm, mode);
}

}  // namespace vardun
