#include "turn/start_control.h"

#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "economy/report_file.h"
#include "map/map_store.h"
#include "movement/order_file.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "records/army_file.h"
#include "records/realm.h"

namespace vardun {
namespace {

// The armies of a realm as stored; none when it has no army file (the check
// makes none).
std::vector<ArmyRecord> LoadArmies(const GameDir& dir, RealmLetter realm) {
  std::vector<ArmyRecord> armies;
  if (!dir.Exists(ArmyFileName(realm))) return armies;
  ArmyFile file(dir, realm, FileAccess::kReadOnly);
  const int last = file.lastRecord();
  for (int i = 2; i <= last; ++i)
    if (auto a = file.Read(i)) armies.push_back(*a);
  return armies;
}

// A word's value taken to a whole number, wide enough for any count.
long long WholeValue(std::string_view word) {
  const double v = RoundHalfEven(WordValue(word));
  if (!(v > -1e15 && v < 1e15)) return 0;
  return static_cast<long long>(v);
}

// Shows a finding, beeps and asks whether it goes into the realm's report
// (Enter and "j" mean yes, any other key no).
void Finding(Session& s, RealmLetter realm, const std::string& message) {
  Console& con = s.con;
  con.PrintLine(message);
  con.Beep();
  con.Print("in Bericht schreiben? ");
  std::string key = "j";
  BlinkKey(con, key);
  con.PrintLine();
  con.PrintLine();
  if (key == "\r" || UpperAscii(key) == "J") AppendReport(s.dir, realm, {message});
}

// The field number of an army's field as shown in the messages; an army
// whose map record does not exist shows 0000.
std::string ArmyField(const OpenMap& map, const ArmyRecord& army) {
  auto field = map.Read(army.mapRecord);
  return FieldNo4(field ? field->fieldNumber.value() : 0);
}

void CheckLine(Session& s, const OpenMap& map, RealmLetter realm,
               const std::vector<ArmyRecord>& armies, const OrderLine& order) {
  const long long number = WholeValue(order.words[1]);
  const long long startField = WholeValue(order.words[2]);
  const std::string heer = "Heer" + NumText(number);

  const ArmyRecord* army = nullptr;
  for (const ArmyRecord& a : armies)
    if (a.number == number) army = &a;  // the last one of that number
  if (!army) {
    Finding(s, realm, heer + " ist nicht gerüstet!"_cp);
    return;
  }
  // A start field the index does not know is never the army's field.
  std::optional<MapRecordNo> start;
  if (startField >= 1 && startField <= 32767)
    start = map.RecordOfField(FieldNumber(static_cast<int>(startField)));
  if (!start || *start != army->mapRecord)
    Finding(s, realm,
            heer + " zieht von " + ArmyField(map, *army) + " - anstatt von " +
                FieldNo4(startField) + " !");
  // Counts are compared in full: a 16-bit comparison would find 40,000 men
  // wrong.
  if (army->count != WholeValue(order.words[4])) Finding(s, realm, heer + " falsche Anzahl!");
  if (TrimBlank(army->kind) != Trim(order.words[5])) Finding(s, realm, heer + " falsche Art!");
  if (army->leaders != WholeValue(order.words[6]))
    Finding(s, realm, heer + " falsche Anzahl Heerführer!"_cp);
}

}  // namespace

void StartControl(Session& s) {
  Console& con = s.con;
  con.ResetTextWindow();
  OpenMap map(s.dir, FileAccess::kReadOnly);
  for (RealmLetter realm : RealmRange(s.st)) {
    auto orders = ReadOrderFile(s.dir, realm);
    if (!orders) continue;
    const std::vector<ArmyRecord> armies = LoadArmies(s.dir, realm);
    con.Color(colour::kText);
    con.Cls();
    con.Color(colour::kPanel);
    con.Print(" Kontrolle für Reich "_cp + realm.text() + " : ");
    con.Color(colour::kText);
    con.PrintLine();
    con.PrintLine(orders->heading1);
    con.PrintLine(orders->heading2);
    for (const std::string& line : orders->lines) {
      con.PrintLine(line);
      if (!IsOrderLine(line)) continue;
      CheckLine(s, map, realm, armies, ParseOrderLine(line));
    }
  }
}

}  // namespace vardun
