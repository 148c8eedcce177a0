#include "economy/treasury_calculation.h"

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/line_editor.h"
#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/building_lookup.h"
#include "gamefiles/building_orders.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm_files.h"
#include "gamefiles/report_file.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/capacity.h"
#include "rules/economy_files.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

constexpr int32_t kEdgeCost = 1000;
constexpr int64_t kWorkersForMine = 500;

std::string Fit(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// The running treasury: a 32-bit amount that stops at the ends of its range.
struct Treasury {
  int32_t value = 0;
  void Add(int64_t amount) { value = SaturatedAdd(value, amount); }
};

void Taxes(Console& con, const GameDir& dir, RealmLetter realm, ReportText& report, Treasury& t) {
  auto file = TextReader::Open(dir, TaxReportFileName(realm));
  if (!file) return;
  std::string item, last, beforeLast;
  while (file->ReadItem(item)) {
    con.PrintLine(item);
    beforeLast = std::move(last);
    last = item;
  }
  const int32_t balance = BalanceOfTaxLine(beforeLast);
  t.Add(balance);
  report.WriteLine("Steuereinnahmen:    +" + FormatThousands(balance));
}

void Armament(Console& con, const GameDir& dir, RealmLetter realm, ReportText& report,
              Treasury& t) {
  auto file = TextReader::Open(dir, ArmamentOrderFileName(realm));
  if (!file) return;
  std::string text;
  for (int i = 0; i < 2 && file->ReadItem(text); ++i) con.PrintLine(text);
  while (file->ReadLine(text)) {
    con.PrintLine(text);
    const Words w = SplitLine(text);
    if (WordValue(w[1]) <= 0) continue;
    // Every order is charged, whether it passed the armament check or not;
    // a kind that does not fit its number only makes a pause.
    const int64_t cost = ArmamentCost(w);
    if (!KindMatchesClass(OrderArmyClass(w), Trim(w[4]))) WaitKey(con);
    t.Add(-cost);
    report.WriteLine("Heer " + w[1] + ":           -" + FormatThousands(Saturated32(cost)));
  }
}

// A line of bau.dat as every realm's construction costs read it: the line,
// its words, and the field it names (read when the number is not 0).
struct ConstructionLine {
  std::string text;
  Words w;
  std::string kind;  // the first word in capitals
  int32_t fieldNumber = 0;
  int32_t value = 0;
  std::optional<OpenMap::Field> field;
};

// bau.dat, read and looked up once for all realms on the first realm's turn
// (the command changes neither bau.dat nor the map); nullopt without the file.
class BuildingOrderLines {
 public:
  const std::optional<std::vector<ConstructionLine>>& Get(const GameDir& dir, const OpenMap& map) {
    if (!loaded_) {
      loaded_ = true;
      lines_ = Load(dir, map);
    }
    return lines_;
  }

 private:
  static std::optional<std::vector<ConstructionLine>> Load(const GameDir& dir, const OpenMap& map) {
    auto file = TextReader::Open(dir, kBuildingOrderFile);
    if (!file) return std::nullopt;
    std::vector<ConstructionLine> lines;
    std::string text;
    file->ReadItem(text);  // the heading
    while (file->ReadLine(text)) {
      ConstructionLine o;
      o.text = text;
      o.w = SplitLine(text);
      o.kind = o.w[1];
      for (char& c : o.kind) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      o.fieldNumber = WordInt32(o.w[2]);
      o.value = WordInt32(o.w[3]);
      if (o.fieldNumber != 0) o.field = map.ReadField(FieldNumber(o.fieldNumber));
      lines.push_back(std::move(o));
    }
    return lines;
  }

  bool loaded_ = false;
  std::optional<std::vector<ConstructionLine>> lines_;
};

// The construction orders of bau.dat on the realm's own fields.
void Construction(Console& con, const GameDir& dir, const OpenMap& map, BuildingOrderLines& orders,
                  RealmLetter realm, ReportText& report, Treasury& t) {
  const auto& lines = orders.Get(dir, map);
  if (!lines) return;
  // The realm's building file, opened at the first work order (the loop
  // writes none) and kept, so that its lookups by field share one index.
  std::optional<BuildingFile> buildings;
  bool buildingsOpened = false;
  for (const ConstructionLine& o : *lines) {
    con.PrintLine(o.text);
    const Words& w = o.w;
    const std::string& kind = o.kind;
    const int32_t fieldNumber = o.fieldNumber;
    const int32_t value = o.value;
    if (fieldNumber == 0) continue;
    // A field number the map does not know is nobody's field.
    const auto& field = o.field;
    if (!field || field->map.owner != realm.value()) continue;
    if (kind == "W") {
      // Work needs a building; a realm without a building file has none.
      if (!buildingsOpened) {
        buildings = BuildingsToRead(dir, realm.value());
        buildingsOpened = true;
      }
      if (!buildings) continue;
      MapRecord buffer;
      const int k = FindBuildingRecord(*buildings, map, field->record, buffer);
      const auto b = k ? buildings->Read(k) : std::nullopt;
      const BuildingKind* bk = b ? FindBuildingKind(b->kind) : nullptr;
      // Work on a field without a building of a known kind costs nothing.
      if (!bk) continue;
      const int64_t cost = int64_t{value} * bk->costPerMonth;
      t.Add(-cost);
      report.WriteLine(Fit(std::string(bk->name) + " auf " + w[2], 19) + " -" +
                       FormatThousands(Saturated32(cost)) +
                       (b->buildMonths.finished ? "    (fertig!)"
                                                : "    (" + b->buildMonths.Text() + ". Baumonat)"));
    } else if (kind == "S" || kind == "B") {
      const int edges = EdgeCount(value);
      if (edges == 0) continue;  // no edge ordered
      const int64_t cost = int64_t{edges} * kEdgeCost;
      t.Add(-cost);
      report.WriteLine(std::string(kind == "S" ? "Strasse" : "Bruecke") + (edges == 1 ? "" : "n") +
                       " auf " + FieldNo4(fieldNumber) + (edges == 1 ? " " : "") + "   -" +
                       FormatThousands(Saturated32(cost)));
    }
  }
}

bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// The yield of the realm's mines; a found mine with enough workers on it is
// put to work when the game master says so.
void Mines(Console& con, const GameDir& dir, const OpenMap& map, RealmLetter realm,
           const ArmyFile& armies, ReportText& report, Treasury& t) {
  if (!dir.Exists(kMineFile)) return;
  MineFile mines(dir);
  const int count = mines.recordCount();
  for (int m = 1; m <= count; ++m) {
    auto mine = mines.Read(m);
    if (!mine) continue;
    if (std::toupper(static_cast<unsigned char>(mine->finder)) != realm.value()) continue;
    const auto field = ReadFieldHead(map.land(), mine->mapRecord);
    if (!field) continue;  // a deposit off the map is never read
    int factor = IsUpperLetter(mine->finder) ? 2 : 1;
    // The workers: the armies of class 1 at the head of the sorted file.
    int64_t workers = 0;
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      const auto a = armies.Read(i);
      if (!a) continue;
      if (a->number >= 200) break;
      if (a->mapRecord == mine->mapRecord) workers += a->count;
    }
    const std::string where = FieldNo4(field->fieldNumber.value());
    if (factor == 1 && workers >= kWorkersForMine) {
      con.PrintLine();
      con.Print("Arbeiter auf " + where + " arbeiten? (j/n) ");
      con.Beep();
      const std::string key = con.WaitForKey();
      if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= 32) con.Print(key);
      con.PrintLine();
      if (key == "j" || key == "J") {
        factor = 2;
        mine->finder = realm.value();
        if (!mines.Write(m, *mine)) ThrowRefusedWrite(mines.name(), m);
      }
    }
    if (factor == 2 && workers < kWorkersForMine) factor = 1;
    const int64_t amount = int64_t{mine->yield} * factor;
    t.Add(amount);
    report.WriteLine(std::string(1, mine->kind) + ".-Mine *" + std::to_string(factor) + " auf " +
                     where + " +" + FormatThousands(Saturated32(amount)));
  }
}

}  // namespace

void TreasuryCalculation(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.Cls();
  const OpenMap map(s.dir);
  BuildingOrderLines orders;
  for (RealmLetter realm : RealmRange(s.st)) {
    con.ResetTextWindow();
    con.Color(colour::kRealmHeading);
    con.PrintLine("Reich " + realm.text());
    con.PrintLine();
    con.Color(colour::kText);
    con.SetTextWindow(2, 25);

    ArmyFile armies(s.dir, realm);
    // A treasury that is no number counts as 0.
    Treasury t{ToInt32(armies.treasury())};
    ReportFile file(s.dir, realm);
    // The realm's part of the report goes to the file in one write.
    ReportText report;
    report.WriteLines({"", "", "Reichsschatzberechnung:", "=======================",
                       "alter Stand:         " + FormatThousands(t.value),
                       "---------------------"});
    Taxes(con, s.dir, realm, report, t);
    Armament(con, s.dir, realm, report, t);
    Construction(con, s.dir, map, orders, realm, report, t);
    Mines(con, s.dir, map, realm, armies, report, t);
    report.WriteLines(
        {"---------------------", "neuer Stand:         " + FormatThousands(t.value)});
    report.WriteTo(file);
    armies.SetTreasury(t.value);
  }
  con.ResetTextWindow();
}

}  // namespace vardun
