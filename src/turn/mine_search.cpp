#include "turn/mine_search.h"

#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/mine_search.h"
#include "rules/monster_route.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// The ore's name for the report; a kind letter that names no ore stands for
// itself.
std::string OreName(char kind) {
  const std::string name = MineKindName(kind);
  return name.empty() ? std::string(1, kind) : name;
}

// The report of one realm, opened when its first search is written, with
// the section heading in front.
class SearchReport {
 public:
  SearchReport(Session& s, RealmLetter realm) : s_(s), realm_(realm) {}

  void Line(const std::string& line) {
    if (!out_) {
      out_.emplace(s_.dir, realm_);
      out_->WriteLines({"", "", "Minensuche:", "==========="});
    }
    out_->WriteLine(line);
    s_.con.PrintLine(line);
  }

 private:
  Session& s_;
  RealmLetter realm_;
  std::optional<ReportFile> out_;
};

void SearchRealm(Session& s, OpenMap& map, MineFile* mines, RealmLetter realm,
                 const OrderFile& orders) {
  Console& con = s.con;
  std::optional<ArmyFile> armies;
  // A realm without an army file has no armies; no file is made for it.
  if (s.dir.Exists(ArmyFileName(realm))) armies.emplace(s.dir, realm, FileAccess::kReadOnly);
  SearchReport report(s, realm);

  con.Color(colour::kPanel);
  con.PrintLine();
  con.Print(" Reich " + realm.text() + " : ");
  con.Color(colour::kText);
  con.PrintLine();
  con.PrintLine(orders.heading1);
  con.PrintLine(orders.heading2);
  for (const std::string& text : orders.lines) {
    con.PrintLine(text);
    const OrderLine line = ParseOrderLine(text);
    const auto search = MineSearchOf(line);
    if (!search) continue;
    const double number = search->armyNumber;
    const int i =
        armies && number >= 1 && number <= 32767 ? armies->FindFirst(static_cast<int>(number)) : 0;
    const auto army = i ? armies->Read(i) : std::nullopt;
    if (!army) {
      con.PrintLine("Heer" + NumText(static_cast<long long>(number)) + " ist nicht gerüstet!"_cp);
      WaitKey(con);
      continue;
    }
    // The army searches where it stands now, after the movement.
    const auto field = map.Read(army->mapRecord);
    // "Heer " and the number's decimal text (with its sign blank).
    const std::string h = "Heer " + NumText(army->number) + ": ";
    const std::string f = FieldNo4(field ? field->fieldNumber.value() : 0);
    const int draw = DrawPercent(s.rng);
    if (!SearchSucceeds(SearchNeed(search->count, search->effort), draw)) {
      report.Line(h + "Minensuche auf " + f + " noch ohne Ergebnis.");
      continue;
    }
    // A deposit number beyond mine.dat, or a game without one, is no deposit.
    const int m = field ? field->mine : 0;
    auto deposit = m != 0 && mines ? mines->Read(m) : std::nullopt;
    if (!deposit) {
      report.Line(h + "keine Vorkommen auf Gemark " + f);
      continue;
    }
    report.Line(h + "Mine auf Gemark " + f + " gefunden!");
    report.Line(OreName(deposit->kind) + "mine mit" + NumText(deposit->yield) + " GS/Monat");
    deposit->finder = static_cast<char>(realm.value() - 'A' + 'a');
    if (!mines->Write(m, *deposit)) ThrowRefusedWrite(mines->name(), m);
  }
}

}  // namespace

void MineSearch(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.Cls();
  s.rng.Randomize(con.Timer());
  OpenMap map(s.dir, FileAccess::kReadOnly);
  // A game without mine.dat has no deposit to find; none is made.
  std::optional<MineFile> mines;
  if (s.dir.Exists(kMineFile)) mines.emplace(s.dir);
  for (RealmLetter realm : RealmRange(s.st)) {
    auto orders = ReadOrderFile(s.dir, realm);
    if (!orders) continue;
    SearchRealm(s, map, mines ? &*mines : nullptr, realm, *orders);
  }
}

}  // namespace vardun
