#include "records/construction.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_editor.h"
#include "console/row_overprint.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/building_lookup.h"
#include "gamefiles/building_orders.h"
#include "gamefiles/hex.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "records/record_prompt.h"
#include "rules/register_sight.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

// A field keeps three edges of its own: west, south-west and south-east.
constexpr int16_t kOwnEdges = kEdgeWest | kEdgeSouthWest | kEdgeSouthEast;

// The territory lists of A to P that exist, open for the marks of the
// orders; a realm without a list knows no field.
using MarkLists = std::map<char, TerritoryList>;

MarkLists OpenMarkLists(const GameDir& dir) {
  MarkLists lists;
  for (RealmLetter r : RealmsAToP())
    if (dir.Exists(TerritoryFileName(r))) lists.try_emplace(r.value(), dir, r);
  return lists;
}

// After a change of field p: every realm of A to P that knows the field
// (for work on a building, every realm but its owner) gets its mark of the
// field updated. Work on a building withholds a reported field ("1" to "2");
// a road or bridge makes it new ("0").
void UpdateMarks(Console& con, MarkLists& lists, int p, char owner, bool roadOrBridge) {
  for (RealmLetter r : RealmsAToP()) {
    con.Print(r.text());
    if (!roadOrBridge && r.value() == owner) continue;
    auto it = lists.find(r.value());
    if (it == lists.end()) continue;
    TerritoryList& list = it->second;
    const int i = list.Find(p);
    if (i == 0) continue;
    TerritoryRecord entry = list.At(i);
    if (entry.reportMark == kMarkReported) entry.reportMark = kMarkWithheld;
    if (roadOrBridge) entry.reportMark = kMarkNew;
    list.Set(i, entry);
  }
  con.PrintLine();
}

struct NewBuilding {
  char kind;
  std::string name;
};

// The prompts for a new building; nullopt when Esc cancels. Only the four
// kind letters are taken.
std::optional<NewBuilding> AskNewBuilding(Console& con, RealmLetter owner, char defaultKind,
                                          const std::string& defaultName) {
  con.PrintLine();
  con.PrintLine("Neues Bauwerk für Reich "_cp + owner.text() + ":");
  std::string kind;
  for (;;) {
    kind = std::string(1, defaultKind);
    if (!AskLine(con, "H/F/S/B ? ", kind, 1)) return std::nullopt;
    kind = UpperAscii(kind);
    if (kind.size() == 1 && FindBuildingKind(kind[0]) != nullptr) break;
    con.Beep();
  }
  con.PrintLine();
  std::string name = defaultName.substr(0, BuildingRecord::kNameWidth);
  if (!AskLine(con, "Name? ", name, BuildingRecord::kNameWidth)) return std::nullopt;
  return NewBuilding{kind[0], name};
}

void Pause(Console& con, const std::string& text) {
  con.PrintLine(text);
  WaitKey(con);
}

enum class Done { kVoid, kChanged };

// Work on the building of field p (map record `field`) of realm `owner`.
Done WorkOnBuilding(Session& s, OpenMap& map, int p, MapRecord field, RealmLetter owner,
                    const Words& words, int months) {
  Console& con = s.con;
  BuildingFile buildings(s.dir, owner);
  int k = 0;
  if (field.building == 0) {
    const char defaultKind = words[4].empty() ? '-' : words[4][0];
    auto fresh = AskNewBuilding(con, owner, defaultKind, DefaultBuildingName(words));
    if (!fresh) return Done::kVoid;
    BuildingRecord b;
    b.mapRecord = MapRecordNo(p);
    b.kind = fresh->kind;
    b.name = fresh->name;
    b.buildMonths = BuildMonths::Months(0);
    // The new building is the one worked on, even when an older record of
    // the realm (one removed in the field editor) still names the field.
    k = buildings.Append(b);
    field.building = 1;
    if (!map.Write(MapRecordNo(p), field)) ThrowRefusedWrite(map.land().name(), p);
  } else {
    // The search leaves the map record of each building it examines in its
    // buffer; this command goes on with its own copy of field p.
    MapRecord searched;
    k = FindBuildingRecord(buildings, map, MapRecordNo(p), searched);
  }
  auto b = k > 0 ? buildings.Read(k) : std::nullopt;
  if (!b) {
    Pause(con, "Gemark " + FieldNo4(field.fieldNumber.value()) + ": kein Bauwerk in " +
                   buildings.name() + "!");
    return Done::kVoid;
  }
  bool finished = b->buildMonths.finished;
  if (!finished) {
    const int16_t now = ToInt16(static_cast<double>(b->buildMonths.months) + months);
    const BuildingKind* kind = FindBuildingKind(b->kind);
    finished = kind != nullptr && now >= kind->months;
    b->buildMonths = finished ? BuildMonths::Finished() : BuildMonths::Months(now);
  }
  buildings.WriteOrThrow(k, *b);
  if (finished) {
    AppendReport(s.dir, owner,
                 {"",
                  "Dein Bauwerk auf " + FieldNo4(field.fieldNumber.value()) +
                      " wurde in diesem Monat fertig.",
                  ""});
  }
  return Done::kChanged;
}

void CarryOutOrders(Session& s, OpenMap& map) {
  Console& con = s.con;
  auto lines = ReadTextLines(s.dir, kBuildingOrderFile);
  if (!lines) return;
  MarkLists lists = OpenMarkLists(s.dir);
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    con.PrintLine(line);
    const Words words = SplitLine(line);
    const std::string kind = UpperAscii(words[1]);
    const int fieldNumber = WordInt32(words[2]);
    if (fieldNumber <= 0) continue;
    const int value = WordInt32(words[3]);
    auto found = map.ReadField(FieldNumber(fieldNumber));
    // A field nobody owns (or the index does not know) voids the order.
    auto owner = found ? RealmLetter::From(found->map.owner) : std::nullopt;
    if (!owner) {
      Pause(con, NumScreen(found ? found->map.fieldNumber.value() : fieldNumber) +
                     " ist kein Reichsgebiet!");
      continue;
    }
    const int p = found->record.value();
    MapRecord field = found->map;
    if (kind == "S" || kind == "B") {
      int16_t& edges = kind == "S" ? field.roads : field.bridges;
      edges = static_cast<int16_t>(edges | (value & kOwnEdges));
      if (!map.Write(found->record, field)) ThrowRefusedWrite(map.land().name(), p);
      UpdateMarks(con, lists, p, owner->value(), true);
    } else if (kind == "W") {
      if (WorkOnBuilding(s, map, p, field, *owner, words, value) == Done::kChanged)
        UpdateMarks(con, lists, p, owner->value(), false);
    }
  }
}

// The army's field and the 18 fields within two steps: the field, its six
// neighbours, then for each direction d the neighbour's neighbours in d and
// d + 1. Computed without clipping; the registration skips what is off the
// map.
std::array<int, 19> SightFields(int r) {
  std::array<int, 19> f{};
  f[0] = r;
  for (HexDirection d : kHexDirections)
    f[static_cast<std::size_t>(DigitOf(d))] = HexNeighbour(r, d);
  for (HexDirection d : kHexDirections) {
    const int n = HexNeighbour(r, d);
    const auto k = static_cast<std::size_t>(DigitOf(d));
    f[5 + 2 * k] = HexNeighbour(n, d);
    f[6 + 2 * k] = HexNeighbour(n, Clockwise(d));
  }
  return f;
}

// "S: " and a field number as the screen shows numbers (NumScreen), in a
// buffer of its own: it is printed for every field an army sees.
struct SeenText {
  explicit SeenText(int fieldNumber) {
    char* p = text + 3;
    if (fieldNumber >= 0) *p++ = ' ';
    p = std::to_chars(p, text + sizeof text - 1, fieldNumber).ptr;
    *p++ = ' ';
    length = static_cast<std::size_t>(p - text);
  }
  std::string_view view() const { return {text, length}; }
  char text[24] = {'S', ':', ' '};
  std::size_t length = 0;
};

void RenewSightRanges(Session& s, const OpenMap& map) {
  Console& con = s.con;
  con.PrintLine();
  con.PrintLine("Sichtbereich: ");
  for (RealmLetter realm : RealmsAToP()) {
    con.PrintLine(realm.text() + std::string(17, ' '));
    // A realm without an army file has no armies to see with.
    if (!s.dir.Exists(ArmyFileName(realm))) continue;
    TerritoryList list(s.dir, realm);
    ArmyFile armies(s.dir, realm, FileAccess::kReadOnly);
    const int row = con.CursorRow();
    {
      RowOverprint shown(con, row);
      for (int i = 2; i <= armies.lastRecord(); ++i) {
        auto a = armies.Read(i);
        if (!a) continue;
        const std::string number = NumScreen(a->number);
        shown.Put(1, number);
        // The first field seen follows the number; the others overwrite it
        // from column 6.
        int col = 1 + static_cast<int>(number.size());
        for (int r : SightFields(a->mapRecord.value())) {
          const SightRegistration seen = RegisterBuildingSight(list, map.land(), r);
          if (!seen.onMap) continue;
          shown.Put(col, SeenText(seen.fieldNumber).view());
          col = 6;
        }
      }
    }
    con.Locate(row, 1);
  }
}

}  // namespace

void BuildFromOrders(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  OpenMap map(s.dir);
  // Without bau.dat there is nothing to build; the sight ranges are renewed
  // all the same.
  CarryOutOrders(s, map);
  RenewSightRanges(s, map);
}

}  // namespace vardun
