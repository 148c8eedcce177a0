// The check of the building orders bau.dat: every order against the
// territory of the realm named by its marker, as " (7) Bau checken " tests
// it, and the kinds of order the construction knows.
#include "gamefiles/building_orders.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/building_order_rules.h"
#include "turn/input_check_parts.h"

namespace vardun {

void CheckBuildingOrderFile(CheckContext& c) {
  auto file = ReadBuildingOrderFile(c.dir);
  if (!file) return;
  bool hasMarker = false;
  for (const std::string& line : file->lines) hasMarker |= IsRealmMarker(line);
  if (!hasMarker && !file->orders.empty()) {
    c.Add(kBuildingOrderFile, 0, Severity::kHint,
          "bau.dat hat keine Reichsmarken (schon mit (7) geprüft?): die Befehle sind keinem Reich "
          "zugeordnet"_cp);
    return;
  }
  for (const BuildingOrder& o : file->orders) {
    if (!o.realm) {
      c.Add(kBuildingOrderFile, o.lineNumber, Severity::kError,
            "der Befehl steht vor der ersten Reichsmarke (oder nach einer, die kein Reich ist)");
      continue;
    }
    if (!c.Checks(*o.realm)) continue;
    if (o.kind != "W" && o.kind != "S" && o.kind != "B")
      c.Add(kBuildingOrderFile, o.lineNumber, Severity::kWarning,
            "\"" + o.words[1] + "\" ist keine Art von Bauauftrag (W, S oder B)");
    if (auto failing =
            BuildingOrderFailingField(c.map, o.realm->text(), o.kind, o.fieldNumber, o.value))
      c.Add(kBuildingOrderFile, o.lineNumber, Severity::kError,
            FieldNo4(*failing) + " ist kein Reichsgebiet von " + o.realm->text() + "!");
  }
}

}  // namespace vardun
