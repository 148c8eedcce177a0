#include "records/building_order_check.h"

#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "gamefiles/building_orders.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/building_order_rules.h"

namespace vardun {
namespace {

void Notice(Console& con, const std::string& text) {
  con.PrintLine(text);
  WaitKey(con);
}

}  // namespace

void CheckBuildingOrders(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  auto lines = ReadTextLines(s.dir, kBuildingOrderFile);
  // Without bau.dat there is nothing to check, and nothing is renamed.
  if (!lines || lines->empty()) {
    Notice(con, "Keine Baubefehle: bau.dat fehlt oder ist leer.");
    return;
  }
  // Only the game master's file has realm markers; the checked file has none
  // left, and checking it again would reject every order.
  bool hasMarker = false;
  for (std::size_t i = 1; i < lines->size(); ++i) hasMarker |= IsRealmMarker((*lines)[i]);
  if (!hasMarker) {
    Notice(con, "bau.dat hat keine Reichsmarken (schon geprüft?): nichts geändert."_cp);
    return;
  }

  OpenMap map(s.dir, FileAccess::kReadOnly);
  std::vector<std::string> valid = {lines->front()};
  std::vector<std::string> errors;
  struct Rejection {
    std::optional<RealmLetter> realm;
    std::vector<std::string> lines;
  };
  std::vector<Rejection> reports;
  std::string realm;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    con.PrintLine(line);
    if (IsRealmMarker(line)) {
      realm = line;
      con.ResetTextWindow();
      con.Color(colour::kText);
      con.ClearScreen();
      con.Color(colour::kRealmHeading);
      con.PrintAt(1, 1, realm);
      con.Color(colour::kText);
      con.SetTextWindow(2, kScreenRows);
      con.Locate(2, 1);
    }
    const Words words = SplitLine(line);
    const int fieldNumber = WordInt32(words[2]);
    if (fieldNumber <= 0) continue;
    auto failing = BuildingOrderFailingField(map, realm, UpperAscii(words[1]), fieldNumber,
                                             WordInt32(words[3]));
    if (!failing) {
      valid.push_back(line);
      continue;
    }
    const std::string message = FieldNo4(*failing) + " ist kein Reichsgebiet!";
    errors.push_back("Reich " + realm + ":");
    errors.push_back(line);
    errors.push_back("Gemark " + message);
    Notice(con, message);
    // Orders before the first marker, or after one that is no realm letter,
    // belong to no realm: there is no report to tell.
    reports.push_back({RealmLetter::Parse(realm),
                       {"Falscher Baubefehl:", "-------------------", line, "Gemark " + message}});
  }

  RewriteWithBackup(s.dir, kBuildingOrderFile, kBuildingOrderOriginal, valid);
  WriteTextFile(s.dir, kBuildingOrderErrors, errors);
  for (const Rejection& r : reports)
    if (r.realm) AppendReport(s.dir, *r.realm, r.lines);
  con.ResetTextWindow();
}

}  // namespace vardun
