#include "turn/capacity_report.h"

#include <array>
#include <cmath>
#include <cstddef>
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

// The slot indexes of the months of turns t+1 .. t+12.
using TurnSlots = std::array<std::size_t, 12>;

TurnSlots SlotsFrom(long long turn) {
  TurnSlots slots{};
  for (std::size_t k = 0; k < slots.size(); ++k)
    slots[k] = static_cast<std::size_t>(ArmamentMonth(turn + 1 + static_cast<long long>(k)) - 1);
  return slots;
}

// A slot in thousands, halves rounded upwards; 0 shows as "-".
void AppendThousands3(std::string& line, float slot) {
  const double v = std::floor(static_cast<double>(slot) / 1000.0 + 0.5);
  if (!std::isfinite(v) || v == 0)
    line += "  -";
  else
    AppendRightAligned(line, ToInt32(v), 3);
}

std::string BuildingLine(const BuildingRecord& b, const LandFile& land, const TurnSlots& slots) {
  const auto field = ReadFieldHead(land, b.mapRecord);
  const int32_t capacity = BuildingCapacity(b.kind);
  const auto slot = [&b, &slots](std::size_t k) { return b.armamentByMonth[slots[k]]; };
  // Rest: what the months of turns t+2 .. t+12 leave; the slot of turn t+1
  // is the one the next turn may clear.
  int64_t booked = 0;
  for (std::size_t k = 1; k < slots.size(); ++k) booked += ToInt32(slot(k));
  std::string line;
  line.reserve(80);
  AppendFieldNo4(line, field ? field->fieldNumber.value() : 0);
  line += ' ';
  line.append(b.name, 0, 14);
  if (b.name.size() < 14) line.append(14 - b.name.size(), ' ');
  line += "  ";
  line += b.kind;
  line += "  ";
  AppendRightAligned(line, capacity / 1000, 3);
  line += "k ";
  AppendRightAligned(line, capacity - booked, 6);
  AppendRightAligned(line, ToInt32(slot(0)), 7);
  for (std::size_t k = 1; k < slots.size(); ++k) AppendThousands3(line, slot(k));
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
  const TurnSlots slots = SlotsFrom(turn);
  for (RealmLetter realm : RealmRange(s.st)) {
    con.Print(realm.text());
    // A realm without a building file has no capacity; the file is only
    // read, so none is made.
    const auto buildings = BuildingsToRead(s.dir, realm.value());
    ReportFile report(s.dir, realm);
    // The realm's part of the report goes to the file in one write.
    ReportText text;
    text.WriteLines({"", "", "Ruestkapazitaeten:", "==================", "", heading,
                     "---- -------------- --- ---- ------ ------ -- -- -- -- -- -- -- -- -- -- "
                     "--"});
    const int last = buildings ? buildings->lastRecord() : 1;
    for (int i = 2; i <= last; ++i) {
      const auto b = buildings->Read(i);
      if (b && b->buildMonths.finished) text.WriteLine(BuildingLine(*b, land, slots));
    }
    text.WriteTo(report);
  }
}

}  // namespace vardun
