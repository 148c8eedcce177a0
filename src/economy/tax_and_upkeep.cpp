#include "economy/tax_and_upkeep.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm_files.h"
#include "gamefiles/territory_file.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/capacity.h"
#include "rules/economy_files.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

struct TerrainTax {
  const char* name;  // eight characters, or empty for fields without tax
  int32_t tax;
};
// By terrain code 0..7.
constexpr std::array<TerrainTax, 8> kTerrainTax = {{{"Wueste  ", 1000},
                                                    {"", 0},
                                                    {"Hochland", 2000},
                                                    {"Tiefland", 3000},
                                                    {"", 0},
                                                    {"Sumpf   ", 1000},
                                                    {"Bergland", 1000},
                                                    {"Gebirge ", 500}}};

struct BuildingAccount {
  char kind;
  int32_t income;
  int32_t upkeep;
};
constexpr std::array<BuildingAccount, 4> kBuildingAccounts = {
    {{'H', 12000, 1000}, {'F', 6000, 300}, {'S', 6000, 200}, {'B', 3000, 100}}};

const BuildingAccount* AccountOf(char kind) {
  for (const BuildingAccount& a : kBuildingAccounts)
    if (a.kind == kind) return &a;
  return nullptr;
}

// The upkeep lines of the armies: 0 leaders, 1..6 the army classes.
constexpr std::array<const char*, 7> kArmyLineNames = {
    "Heerfuehrer     ", "Arbeiter        ", "Krieger         ", "Reiter          ",
    "Transportschiffe", "Kriegsschiffe   ", "Zauberer        "};

constexpr int32_t kEdgeUpkeep = 10;

// Blank-padded or cut to exactly n characters.
std::string Fit(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

std::string Last(const std::string& s, std::size_t n) {
  return s.size() <= n ? std::string(n - s.size(), ' ') + s : s.substr(s.size() - n);
}

// A count as the last 5 characters of its signed-number form behind blanks.
std::string Count5(long long n) {
  return RightAligned(n, 5);
}

// The upkeep per unit as the signed-number form of a real: " 50", " .5".
std::string RateText(float rate) {
  const double v = rate;
  if (v == static_cast<double>(static_cast<long long>(v)))
    return NumText(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v < 0 ? -v : v);
  std::string t = buf;
  if (t.size() > 1 && t[0] == '0') t.erase(0, 1);
  return (v < 0 ? "-" : " ") + t;
}

// The upkeep of one unit of an upkeep line: a tenth of its armament rate.
float UnitUpkeep(int line) {
  const int rate = line == 0 ? kLeaderArmamentRate : ArmamentRate(line);
  return Single(rate / 10.0);
}

// What the accounts take from a field of the map. The run writes no field:
// each record is read once, when an account first needs it.
struct FieldDues {
  bool onMap = false;  // land.dat holds the record
  int fieldNumber = 0;
  char owner = ' ';
  int16_t terrain = 0;
  int roadEdges = 0;
  int bridgeEdges = 0;
};

class MapDues {
 public:
  explicit MapDues(const LandFile& land) : land_(land), slots_(kMapRecords + 1) {}
  const FieldDues& At(MapRecordNo r) {
    if (!r.onMap()) {
      outside_ = Read(r);
      return outside_;
    }
    std::optional<FieldDues>& slot = slots_[static_cast<std::size_t>(r.value())];
    if (!slot) slot = Read(r);
    return *slot;
  }

 private:
  FieldDues Read(MapRecordNo r) const {
    FieldDues d;
    if (const auto m = ReadFieldHead(land_, r)) {
      d.onMap = true;
      d.fieldNumber = m->fieldNumber.value();
      d.owner = m->owner;
      d.terrain = m->terrain;
      d.roadEdges = EdgeCount(m->roads);
      d.bridgeEdges = EdgeCount(m->bridges);
    }
    return d;
  }

  const LandFile& land_;
  std::vector<std::optional<FieldDues>> slots_;
  FieldDues outside_;  // the last record asked for beyond 1..kMapRecords
};

// The text of a building's income and upkeep lines, before padding.
std::string BuildingText(const BuildingRecord& b, MapDues& map) {
  const BuildingKind* kind = FindBuildingKind(b.kind);
  const FieldDues& field = map.At(b.mapRecord);
  const int fieldNumber = field.onMap ? field.fieldNumber : 0;
  return std::string(kind ? kind->name : "") + " " + TrimBlank(b.name) + " auf " +
         FieldNo4(fieldNumber) + ":";
}

std::vector<std::string> RealmAccount(Session& s, MapDues& map, RealmLetter realm) {
  std::vector<std::string> out;
  out.push_back("Steuereinnahmen:");
  out.push_back(std::string(37, '-'));

  // Taxes, and the roads and bridges the realm keeps up: of its own fields,
  // where the map's owner decides, not the owner the territory list saw.
  std::array<int64_t, 8> fields{};
  int64_t roads = 0, bridges = 0;
  // A file the realm does not have counts as empty; it is only read, so it
  // is not made.
  if (s.dir.Exists(TerritoryFileName(realm))) {
    TerritoryFile territory(s.dir, realm, FileAccess::kReadOnly);
    const int last = territory.lastRecord();
    for (int i = 2; i <= last; ++i) {
      const auto entry = territory.Read(i);
      if (!entry) continue;
      const FieldDues& m = map.At(entry->mapRecord);
      if (!m.onMap || m.owner != realm.value()) continue;
      if (m.terrain >= 0 && m.terrain <= 7) ++fields[static_cast<std::size_t>(m.terrain)];
      roads += m.roadEdges;
      bridges += m.bridgeEdges;
    }
  }
  int32_t balance = 0;
  for (std::size_t code = 0; code < fields.size(); ++code) {
    if (fields[code] < 1) continue;
    const TerrainTax& t = kTerrainTax[code];
    const int32_t amount = Saturated32(fields[code] * t.tax);
    out.push_back(std::string(t.name) + ":" + Count5(fields[code]) + " Gemarken zu je " +
                  Count5(t.tax) + " = +" + FormatThousands(amount));
    balance = SaturatedAdd(balance, amount);
  }
  out.push_back("");

  // Income and upkeep of the finished buildings, in file order.
  {
    std::vector<std::pair<std::string, const BuildingAccount*>> finished;
    if (auto buildings = BuildingsToRead(s.dir, realm.value())) {
      const int last = buildings->lastRecord();
      for (int i = 2; i <= last; ++i) {
        const auto b = buildings->Read(i);
        if (!b || !b->buildMonths.finished) continue;
        const BuildingAccount* account = AccountOf(b->kind);
        if (!account) continue;  // a building lost by conquest ("-") earns and costs nothing
        finished.emplace_back(BuildingText(*b, map), account);
      }
    }
    for (const auto& [text, account] : finished) {
      out.push_back(Fit(text, 37) + " +" + FormatThousands(account->income));
      balance = SaturatedAdd(balance, account->income);
    }
    out.push_back("");
    out.push_back("");
    out.push_back("Unterhaltsaufwendungen:");
    out.push_back(std::string(37, '-'));
    for (const auto& [text, account] : finished) {
      out.push_back(Fit(text, 38) + "-" + FormatThousands(account->upkeep));
      balance = SaturatedAdd(balance, -int64_t{account->upkeep});
    }
  }
  out.push_back("");

  // Roads and bridges of the realm's own fields.
  const auto edgeLine = [&](const char* name, int64_t edges) {
    if (edges < 1) return;
    const int32_t amount = Saturated32(edges * kEdgeUpkeep);
    out.push_back(Fit(std::string(name) + Count5(edges) + " * 10:", 38) + "-" +
                  FormatThousands(amount));
  };
  edgeLine("Strassen:", roads);
  edgeLine("Bruecken:", bridges);
  balance = SaturatedAdd(balance, -roads * kEdgeUpkeep);
  balance = SaturatedAdd(balance, -bridges * kEdgeUpkeep);
  out.push_back("");

  // Armies: leaders of every army, units by class; classes 7 to 9 are
  // counted but cost nothing, other numbers add only their leaders.
  std::array<int64_t, 10> totals{};
  if (auto armies = ArmiesToRead(s.dir, realm.value())) {
    const int last = armies->lastRecord();
    for (int i = 2; i <= last; ++i) {
      const auto a = armies->Read(i);
      if (!a) continue;
      const int cls = armyClass(a->number);
      // The totals are 32-bit counts that stop at the end of their range.
      if (cls >= 1 && cls <= 9) {
        int64_t& t = totals[static_cast<std::size_t>(cls)];
        t = Saturated32(t + a->count);
      }
      totals[0] = Saturated32(totals[0] + a->leaders);
    }
  }
  totals[6] -= 1;  // one wizard is kept for nothing
  for (int line = 0; line <= 6; ++line) {
    const int64_t total = totals[static_cast<std::size_t>(line)];
    if (total < 1) continue;
    const float unit = UnitUpkeep(line);
    const double charge = static_cast<double>(total) * unit;
    const int32_t amount = ToInt32(charge);
    out.push_back(Fit(std::string(kArmyLineNames[static_cast<std::size_t>(line)]) + ":" +
                          Last(FormatThousands(Saturated32(total)), 10) + " * " + RateText(unit),
                      36) +
                  "= -" + FormatThousands(amount));
    // The half of a half-unit charge is rounded on the new balance.
    balance = ToInt32(static_cast<double>(balance) - charge);
  }

  out.push_back(std::string(51, '-'));
  out.push_back(Fit("Summe:", 36) + "= +" + FormatThousands(balance));
  out.push_back(std::string(51, '='));
  return out;
}

}  // namespace

void TaxAndUpkeep(Session& s) {
  s.con.Color(colour::kText);
  s.con.Cls();
  const LandFile land(s.dir);
  MapDues map(land);
  for (RealmLetter realm : RealmRange(s.st)) {
    s.con.PrintLine();
    s.con.PrintLine();
    s.con.PrintLine("Reich " + realm.text());
    // The whole account is put together first; steuer.x is then replaced in
    // one step, so a failed run leaves last run's file as it was.
    WriteTextFile(s.dir, TaxReportFileName(realm), RealmAccount(s, map, realm));
  }
}

}  // namespace vardun
