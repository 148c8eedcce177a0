#include "movement/move_realm.h"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "gamefiles/army_file.h"
#include "gamefiles/hex.h"
#include "gamefiles/order_file.h"
#include "gamefiles/report_file.h"
#include "movement/route_order.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/game_tables.h"
#include "rules/hex_steps.h"
#include "rules/register_sight.h"
#include "rules/step_price.h"

namespace vardun {
namespace {

constexpr double kRiverDivisor = 100;
constexpr double kGorgeDivisor = 200;
constexpr double kSwampDivisor = 500;
constexpr double kVolcanoDivisor = 10;
constexpr double kVolcanoChance = 0.05;

// The army number of an order line as a record's number; nullopt for a value
// no army record can hold (a fraction, or outside 16 bits).
std::optional<int> ArmyNumberOf(double value) {
  if (value != std::floor(value) || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

// The decimal text of a number with one leading blank when not negative,
// written at p; returns the end.
char* PutNumText(char* p, long long value) {
  if (value >= 0) *p++ = ' ';
  return std::to_chars(p, p + 24, value).ptr;
}

// The length of that text.
std::size_t NumTextLength(long long value) {
  if (value >= 0 && value <= 9999) return value <= 9 ? 2 : value <= 99 ? 3 : value <= 999 ? 4 : 5;
  char text[32];
  return static_cast<std::size_t>(PutNumText(text, value) - text);
}

class RealmMove {
 public:
  RealmMove(MoveRun& run, RealmLetter realm, ConquestFile& conquests)
      : run_(run),
        con_(run.s.con),
        realm_(realm),
        conquests_(conquests),
        own_(run.territories.Of(realm)),
        armies_(run.Armies(realm)),
        report_(run.Report(realm)) {
    // The last record of each army number (the record an order line moves).
    if (armies_)
      for (int i = 2; i <= armies_->lastRecord(); ++i)
        if (const auto a = armies_->ReadHead(i)) lastOf_[a->number] = i;
  }

  void OrderLine(const RouteOrder& order);
  // The realm's report lines of the week go to bericht.x in one write, when
  // its orders are done (nothing else writes the realm's report meanwhile).
  void WriteReport() {
    if (!reportLines_.empty()) report_.WriteText(reportLines_);
    reportLines_.clear();
  }

 private:
  int FieldNumber(int r) const {
    const auto m = ReadFieldHead(run_.map.land(), MapRecordNo(r));
    return m ? m->fieldNumber.value() : 0;
  }
  void Message(const std::string& text) {
    con_.PrintLine(text);
    reportLines_ += text;
    reportLines_ += "\r\n";
  }
  // A loss of count x r / divisor men; reported when it is not 0, with the
  // text `what` makes.
  template <class What>
  void Loss(ArmyRecord& army, double divisor, What what) {
    const double r = run_.s.rng.Next();
    const auto loss = static_cast<long long>(std::floor(army.count * r / divisor));
    if (loss == 0) return;
    army.count = static_cast<int32_t>(army.count - loss);
    Message("Heer " + std::to_string(army.number) + ": " + what() + std::to_string(loss) +
            " Opfer.");
  }
  void VolcanoCheck(ArmyRecord& army, int centre) {
    for (HexDirection k : kHexDirections) {
      if (run_.s.rng.Next() >= kVolcanoChance) continue;
      const int v = HexNeighbour(centre, k);
      const auto field = v >= 1 && v <= kMapRecords ? run_.map.Read(MapRecordNo(v)) : std::nullopt;
      if (!field || field->terrain != kTerrainVolcano) continue;
      const double r = run_.s.rng.Next();
      const auto loss = static_cast<long long>(std::floor(army.count * r / kVolcanoDivisor));
      if (loss <= 0) continue;
      army.count = static_cast<int32_t>(army.count - loss);
      Message("Heer " + std::to_string(army.number) + ": Ein Vulkanausbruch auf der Gemark " +
              FieldNo4(field->fieldNumber.value()) + " forderte leider " + std::to_string(loss) +
              " Opfer.");
    }
  }
  void Losses(ArmyRecord& army, const StepPrice& p, int o, int d) {
    const auto o4 = [&] { return FieldNo4(FieldNumber(o)); };
    const auto d4 = [&] { return FieldNo4(FieldNumber(d)); };
    if (p.river)
      Loss(army, kRiverDivisor,
           [&] { return "der Fluss zwischen " + o4() + " und " + d4() + " forderte leider "; });
    if (p.originMountains) {
      Loss(army, kGorgeDivisor,
           [&] { return "Schluchten im Gebirge der Gemark " + o4() + " forderten leider "; });
      VolcanoCheck(army, o);
    }
    if (p.destinationMountains) {
      Loss(army, kGorgeDivisor,
           [&] { return "Schluchten im Gebirge der Gemark " + d4() + " forderten leider "; });
      VolcanoCheck(army, d);
    }
    if (p.originHills) VolcanoCheck(army, o);
    if (p.destinationHills) VolcanoCheck(army, d);
    if (p.originSwamp)
      Loss(army, kSwampDivisor,
           [&] { return "Der Sumpf auf der Gemark " + o4() + " forderte leider "; });
    if (p.destinationSwamp)
      Loss(army, kSwampDivisor,
           [&] { return "Der Sumpf auf der Gemark " + d4() + " forderte leider "; });
  }
  void ConquestRecordOf(const StepPrice& p, char action, std::string_view targets) {
    if (!p.conquestStep) return;
    const auto d = ReadFieldHead(run_.map.land(), MapRecordNo(p.destination));
    if (!d) return;
    const auto owner = static_cast<uint8_t>(d->owner);
    if (owner > 64 && d->owner != realm_.value()) {
      if (action != 'A') return;
      if (targets != "*" && targets.find(d->owner) == std::string_view::npos) return;
    }
    ConquestRecord rec;
    rec.conqueror = realm_.value();
    rec.formerOwner = d->owner;
    rec.fieldText = StepFieldText(d->fieldNumber);
    conquests_.Append(rec);
  }
  void Sight(int d) {
    // Each field seen is shown from column 7 over the one before ("S: ",
    // its number and a blank); the row is drawn once with what those prints
    // leave there. A column keeps the last text that reaches it, so the
    // texts are laid on from the last one back: each adds only the columns
    // past the longest text after it.
    std::array<int, 19> seen{};
    std::size_t count = 0;
    for (int r : SightPattern(d)) {
      const SightRegistration field = RegisterSight(own_, run_.map.land(), r);
      if (field.onMap) seen[count++] = field.fieldNumber;
    }
    char shown[64];
    std::size_t length = 0;
    while (count > 0) {
      const int number = seen[--count];
      // "S: ", the number and a blank; made only when it reaches further.
      if (3 + NumTextLength(number) + 1 <= length) continue;
      char text[32] = {'S', ':', ' '};
      char* end = PutNumText(text + 3, number);
      *end++ = ' ';
      std::copy(text + length, end, shown + length);
      length = static_cast<std::size_t>(end - text);
    }
    if (length > 0) {
      con_.Locate(con_.CursorRow(), 7);
      con_.Print(std::string_view(shown, length));
    }
    con_.PrintLine();
  }

  MoveRun& run_;
  Console& con_;
  RealmLetter realm_;
  ConquestFile& conquests_;
  TerritoryList& own_;
  // None when the realm has no army file (none is created for it).
  ArmyFile* armies_;
  ReportFile& report_;
  std::string reportLines_;
  std::unordered_map<int, int> lastOf_;
};

void RealmMove::OrderLine(const RouteOrder& order) {
  const double numberWord = order.armyNumber;
  const auto wanted = ArmyNumberOf(numberWord);
  const auto found = wanted ? lastOf_.find(*wanted) : lastOf_.end();
  const int i = found == lastOf_.end() ? 0 : found->second;
  if (i == 0) {
    con_.PrintLine("Heer" + NumScreen(static_cast<long long>(RoundHalfEven(numberWord))) +
                   " ist nicht gerüstet!"_cp);
    return;
  }
  ArmyRecord army = *armies_->Read(i);
  const int n = army.number;
  const std::string_view targets = order.targets();
  Marcher marcher;
  marcher.number = n;
  marcher.realm = realm_;
  marcher.kindWord = order.kind();
  marcher.countWord = order.count;
  marcher.aboard = order.carrier > 0;
  const TerrainCosts& terrain = BuiltInTables().terrain;

  // The list's count is written once the army's week is over.
  own_.HoldCount();
  int allowance = WeeklyAllowance(army.movePoints, army.bonus);
  for (;;) {
    const int s = army.stepCounter;
    const int digit = order.RouteDigit(s);
    marcher.action = order.ActionAt(s);
    if (digit == 0) {
      army.movePoints = 0;
      army.stepCounter = static_cast<int16_t>(s + 1);
      break;
    }
    const int o = army.mapRecord.value();
    const StepPrice p =
        PriceStep(run_.map.land(), own_, terrain, marcher, army.mapRecord, digit, run_.s.rng);
    if (p.boxedIn) {
      army.movePoints = ToInt16(allowance);
      break;
    }
    if (IsImpossibleStep(p)) {
      const std::string reason = p.noField ? "Kartenrand" : p.reason;
      Message("Falsche Bewegung: Heer" + NumText(n) + " will von " + FieldNo4(FieldNumber(o)) +
              " nach " + FieldNo4(p.noField ? 0 : FieldNumber(p.destination)) + " (" + reason +
              "!!!)");
      allowance = 0;
    }
    if (p.noField || allowance < p.cost()) {
      army.movePoints = ToInt16(allowance);
      break;
    }
    Losses(army, p, o, p.destination);
    army.mapRecord = MapRecordNo(p.destination);
    allowance -= p.cost();
    army.movePoints = ToInt16(allowance);
    army.stepCounter = static_cast<int16_t>(s + 1);
    if (n >= kLastArmyNumber) continue;
    ConquestRecordOf(p, marcher.action, targets);
    Sight(p.destination);
  }
  armies_->WriteOrThrow(i, army);
  own_.WriteCount();
}

}  // namespace

// The bonus is a percentage of kWeeklyPoints, with 0 standing for the full 100. A bonus of 50 adds
// half the weekly points to those saved.
int WeeklyAllowance(int movePoints, int bonus) {
  const int share = bonus == 0 ? 100 : bonus;
  return static_cast<int>(RoundHalfEven(movePoints + kWeeklyPoints * share / 100.0));
}

void MoveRealm(MoveRun& run, RealmLetter realm, ConquestFile& conquests) {
  Console& con = run.s.con;
  WeekHeader(con, " Woche" + NumScreen(run.week) + "Reich " + realm.text());
  const RealmOrders* orders = run.OrdersOf(realm);
  if (!orders) return;
  {
    RealmMove move(run, realm, conquests);
    con.Color(colour::kPrompt);
    con.PrintLine();
    con.Print(" Reich " + realm.text() + " : ");
    con.Color(colour::kText);
    con.PrintLine();
    con.PrintLine(orders->file.heading1);
    con.PrintLine(orders->file.heading2);
    for (std::size_t i = 0; i < orders->file.lines.size(); ++i) {
      con.PrintLine(orders->file.lines[i]);
      if (const auto& order = orders->orders[i]) move.OrderLine(*order);
    }
    move.WriteReport();
  }
  WaterCheck(run, realm);
}

void WaterCheck(MoveRun& run, RealmLetter realm) {
  Console& con = run.s.con;
  const ArmyFile* file = run.Armies(realm);
  if (!file) return;
  const ArmyFile& armies = *file;
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto a = armies.ReadHead(i);
    if (!a || (a->number > 400 && a->number <= 599)) continue;
    const auto field = ReadFieldHead(run.map.land(), a->mapRecord);
    if (!field || field->terrain != kTerrainWater) continue;
    bool ship = false;
    for (int j = 2; j <= last && !ship; ++j) {
      const auto b = armies.ReadHead(j);
      ship = b && b->number >= 401 && b->number <= 499 && b->mapRecord == a->mapRecord;
    }
    if (ship) continue;
    con.Beep();
    con.PrintLine();
    con.PrintLine("Heer" + NumScreen(a->number) + " steht auf Wasser!");
    con.PrintLine("Taste drücken"_cp);
    con.PrintLine();
    con.WaitForKey();
  }
}

}  // namespace vardun
