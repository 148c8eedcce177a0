#include "turn/capacity_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm_files.h"
#include "gamefiles/report_file.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/capacity.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// The slot of the month of turn u.
float SlotOfTurn(const BuildingRecord& b, long long u) {
  return b.armamentByMonth[static_cast<std::size_t>(ArmamentMonth(u) - 1)];
}

// A slot in thousands, halves rounded upwards; 0 shows as "-".
std::string Thousands3(float slot) {
  const double v = std::floor(static_cast<double>(slot) / 1000.0 + 0.5);
  if (!std::isfinite(v) || v == 0) return RightAlignedText("-", 3);
  return RightAligned(ToInt32(v), 3);
}

std::string BuildingLine(const BuildingRecord& b, const LandFile& land, long long turn) {
  const auto field = land.Read(b.mapRecord);
  std::string name = b.name;
  name.resize(14, ' ');
  const int32_t capacity = BuildingCapacity(b.kind);
  // Rest: what the months of turns t+2 .. t+12 leave; the slot of turn t+1
  // is the one the next turn may clear.
  int64_t booked = 0;
  for (long long u = turn + 2; u <= turn + 12; ++u) booked += ToInt32(SlotOfTurn(b, u));
  std::string line = FieldNo4(field ? field->fieldNumber.value() : 0) + " " + name + "  " +
                     std::string(1, b.kind) + "  " + RightAligned(capacity / 1000, 3) + "k " +
                     RightAligned(capacity - booked, 6) +
                     RightAligned(ToInt32(SlotOfTurn(b, turn + 1)), 7);
  for (long long u = turn + 2; u <= turn + 12; ++u) line += Thousands3(SlotOfTurn(b, u));
  return line;
}

}  // namespace

void CapacityReport(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.Cls();
  const LandFile land(s.dir);
  const long long turn = s.st.turnNumber;
  std::string heading = "Gem. Name           Art max.  Rest     ";
  for (long long u = turn + 1; u <= turn + 12; ++u) heading += RightAligned(ArmamentMonth(u), 3);
  for (RealmLetter realm : RealmRange(s.st)) {
    con.Print(realm.text());
    // A realm without a building file has no capacity; the file is only
    // read, so none is made.
    const auto buildings = BuildingsToRead(s.dir, realm.value());
    ReportFile report(s.dir, realm);
    report.WriteLines({"", "", "Ruestkapazitaeten:", "==================", "", heading,
                       "---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- "
                       "--"});
    const int last = buildings ? buildings->lastRecord() : 1;
    for (int i = 2; i <= last; ++i) {
      const auto b = buildings->Read(i);
      if (b && b->buildMonths.finished) report.WriteLine(BuildingLine(*b, land, turn));
    }
  }
}

}  // namespace vardun
