/*
 * Goes through the realms of the session's range, shows each realm's order file line by line and
 * compares its order lines with that realm's armies. The comparison itself is done by
 * CheckOrderAgainstArmies; this code turns the flags it returns into messages and lets the user
 * decide on each one. Accepted findings go into the realm's report, while the map is opened
 * read-only.
 */
#include "turn/start_control.h"

#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/order_check.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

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

// The flags are tested independently, so one order line can raise up to four findings, each with
// its own question. A missing army ends the check first, because ArmyField is given *c.army.
void CheckLine(Session& s, const OpenMap& map, RealmLetter realm,
               const std::vector<ArmyRecord>& armies, const OrderLine& order) {
  const OrderArmyCheck c = CheckOrderAgainstArmies(map, armies, order);
  const std::string heer = "Heer" + NumText(WholeWordValue(order.words[1]));
  if (!c.army) {
    Finding(s, realm, heer + " ist nicht gerüstet!"_cp);
    return;
  }
  if (c.wrongField)
    Finding(s, realm,
            heer + " zieht von " + ArmyField(map, *c.army) + " - anstatt von " +
                FieldNo4(c.startField) + " !");
  if (c.wrongCount) Finding(s, realm, heer + " falsche Anzahl!");
  if (c.wrongKind) Finding(s, realm, heer + " falsche Art!");
  if (c.wrongLeaders) Finding(s, realm, heer + " falsche Anzahl Heerführer!"_cp);
}

}  // namespace

void StartControl(Session& s) {
  Console& con = s.con;
  con.ResetTextWindow();
  OpenMap map(s.dir, FileAccess::kReadOnly);
  for (RealmLetter realm : RealmRange(s.st)) {
    auto orders = ReadOrderFile(s.dir, realm);
    // A realm for which no order file is returned is passed over before the screen is cleared, so
    // the previous display stays.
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
      // Lines that are not orders are still shown, but only order lines are parsed and checked.
      if (!IsOrderLine(line)) continue;
      CheckLine(s, map, realm, armies, ParseOrderLine(line));
    }
  }
}

}  // namespace vardun
