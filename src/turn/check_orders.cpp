// The check of the order files zug.x: each order line against the realm's
// armies as the start control of step 9 compares them, that is after the
// armament of step 4 has carried out ruest.x, and its route against the map
// (priced as the movement prices it), then the armies left without orders.
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "gamefiles/order_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "rules/game_tables.h"
#include "rules/order_check.h"
#include "rules/step_price.h"
#include "rules/territory_list.h"
#include "turn/input_check_parts.h"

namespace vardun {

namespace {

// A realm's territory list as the movement would see it, read without
// changing anything: the realm's own reich.x, or, when it has none, an empty
// list in a scratch directory of its own that is removed afterwards.
class ReadOnlyTerritory {
 public:
  // Opens the realm's list in the game directory only if its file is already there. Otherwise
  // list_ is built on the scratch directory, so the route check still has a list to price against.
  ReadOnlyTerritory(const GameDir& dir, RealmLetter realm) {
    if (dir.Exists(TerritoryFileName(realm))) {
      list_ = std::make_unique<TerritoryList>(dir, realm);
      return;
    }
    // mkdtemp writes the final name over the six X in place, so the pattern has to be a named,
    // writable string. If it fails, list_ stays null, get() returns null and Route gives no
    // finding for the realm.
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-check-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    scratch_ = pattern;
    scratchDir_ = GameDir(scratch_);
    list_ = std::make_unique<TerritoryList>(scratchDir_, realm);
  }
  // The list goes first, so that nothing still uses the scratch directory when it is removed.
  // scratch_ is empty when the realm has its own file, and then nothing is deleted. The error_code
  // form keeps a failed removal from throwing out of the destructor.
  ~ReadOnlyTerritory() {
    list_.reset();
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
  }
  const TerritoryList* get() const { return list_.get(); }

 private:
  std::filesystem::path scratch_;
  GameDir scratchDir_;
  std::unique_ptr<TerritoryList> list_;
};

std::string Heer(long long n) {
  return "Heer" + NumText(n);
}

bool IsRealmLetterOrStar(char c) {
  return c == '*' || (c >= 'A' && c <= 'Z');
}

class OrderCheck {
 public:
  OrderCheck(CheckContext& c, RealmLetter realm, const std::string& file)
      : c_(c),
        realm_(realm),
        file_(file),
        after_(ArmiesAfterAutomaticArmament(c, realm)),
        armies_(after_.armies),
        own_(c.dir, realm) {}

  void Line(int lineNo, const OrderLine& order) {
    const long long number = WholeWordValue(order.words[1]);
    const OrderArmyCheck k = CheckOrderAgainstArmies(c_.map, armies_, order);
    if (number <= 0) {
      Add(lineNo, Severity::kError,
          "Wort 1 \"" + order.words[1] + "\" ist keine Heeresnummer; die Zeile wird übergangen"_cp);
      return;
    }
    if (!k.army) {
      Add(lineNo, Severity::kError,
          Heer(number) + " ist nicht gerüstet: weder heere."_cp + realm_.text() +
              " noch ruest."_cp + realm_.text() + " kennt es"_cp);
      return;
    }
    // What the army holds after the armament, said so when ruest.x changed it.
    const std::string held =
        after_.armed.count(k.army->number) ? "im Heer nach ( 4) autom. rüsten: "_cp : "im Heer: ";
    if (auto [it, fresh] = seen_.emplace(k.army->number, lineNo); !fresh)
      Add(lineNo, Severity::kWarning,
          "zweiter Befehl für "_cp + Heer(number) + " (der erste steht in Zeile " +
              std::to_string(it->second) + "); die Bewegung führt beide aus"_cp);
    if (!k.startRecord.onMap())
      Add(lineNo, Severity::kError, "die Startgemark " + order.words[2] + " gibt es nicht");
    else if (k.wrongField)
      Add(lineNo, Severity::kError,
          Heer(number) + " steht nicht auf " + FieldNo4(k.startField) + " (sondern auf " +
              c_.Field4(k.army->mapRecord) + ")");
    if (k.wrongCount)
      Add(lineNo, Severity::kError,
          Heer(number) + ": falsche Anzahl " + Trim(NumText(WholeWordValue(order.words[4]))) +
              " (" + held + Trim(NumText(k.army->count)) + ")");
    if (k.wrongKind)
      Add(lineNo, Severity::kError,
          Heer(number) + ": falsche Art \"" + order.words[5] + "\" (im Heer: \"" +
              TrimBlank(k.army->kind) + "\")");
    if (k.wrongLeaders)
      Add(lineNo, Severity::kError,
          Heer(number) + ": falsche Anzahl Heerführer "_cp +
              Trim(NumText(WholeWordValue(order.words[6]))) + " (" + held +
              Trim(NumText(k.army->leaders)) + ")");
    Actions(lineNo, number, order);
    Route(lineNo, *k.army, order);
  }

  // Armies that no order line names.
  void Unordered() {
    for (const ArmyRecord& a : armies_)
      if (a.number > 0 && !seen_.count(a.number))
        Add(0, Severity::kHint, Heer(a.number) + " hat keinen Befehl");
  }

 private:
  void Add(int line, Severity s, const std::string& text) { c_.Add(file_, line, s, text); }

  void Actions(int lineNo, long long number, const OrderLine& order) {
    const std::string actions = order.actions();
    const std::string& targets = order.targets();
    if (actions.find('A') != std::string::npos && (targets == "-" || targets.empty()))
      Add(lineNo, Severity::kWarning,
          Heer(number) +
              " marschiert erobernd (A) ohne Ziel: Wort 9 nennt kein Reich, es nimmt "
              "nur herrenlose Gemarken");
    // Lower-case letters pass, because each one is raised before the test. The cast to unsigned
    // char is needed because toupper is undefined for negative values, which code page 437 letters
    // above 127 can be. Only the first bad letter is reported.
    if (targets != "-")
      for (char t : targets)
        if (!IsRealmLetterOrStar(static_cast<char>(std::toupper(static_cast<unsigned char>(t))))) {
          Add(lineNo, Severity::kWarning,
              "Ziel \"" + targets + "\": \"" + std::string(1, t) + "\" ist kein Reich");
          break;
        }
  }

  static constexpr long long kRouteWarningsPerLine = 10;

  // Walks the route from the army's field as the movement would, however
  // many weeks it takes, up to the first step the army cannot take.
  void Route(int lineNo, const ArmyRecord& army, const OrderLine& order) {
    const TerritoryList* own = own_.get();
    if (!own) return;
    Marcher m;
    m.number = army.number;
    m.realm = realm_;
    m.kindWord = order.kind();
    m.countWord = order.count();
    m.aboard = order.carrier() > 0;
    const std::string& route = order.route();
    if (route == "-") return;
    int at = army.mapRecord.value();
    // A line full of other characters gets a few warnings and their count,
    // not one warning per character.
    long long notDirections = 0;
    auto countRest = [&] {
      if (notDirections > kRouteWarningsPerLine)
        Add(lineNo, Severity::kWarning,
            "weitere " + std::to_string(notDirections - kRouteWarningsPerLine) +
                " Zeichen der Route sind keine Richtung");
    };
    for (int s = 1; s <= static_cast<int>(route.size()); ++s) {
      const char ch = route[static_cast<std::size_t>(s - 1)];
      const int digit = order.RouteDigit(s);
      if (digit == 0) {
        if (ch != '0' && ++notDirections <= kRouteWarningsPerLine)
          Add(lineNo, Severity::kWarning,
              "Zeichen \"" + std::string(1, ch) + "\" an Stelle " + std::to_string(s) +
                  " der Route ist keine Richtung: das Heer wartet dort eine Woche");
        continue;
      }
      m.action = order.ActionAt(s);
      const StepPrice p =
          PriceStep(c_.map.land(), *own, BuiltInTables().terrain, m, MapRecordNo(at), digit, rng_);
      if (IsImpossibleStep(p)) {
        const std::string why = p.noField ? "Kartenrand" : p.reason;
        Add(lineNo, Severity::kWarning,
            "Schritt " + std::to_string(s) + " der Route von " + c_.Field4(at) + " nach " +
                (p.noField ? std::string("0000") : c_.Field4(p.destination)) +
                " ist nicht möglich ("_cp + why + "): das Heer bleibt auf " + c_.Field4(at) +
                " stehen");
        countRest();
        return;
      }
      at = p.destination;
    }
    countRest();
  }

  CheckContext& c_;
  RealmLetter realm_;
  std::string file_;
  ArmiesAfterArmament after_;
  const std::vector<ArmyRecord>& armies_;
  ReadOnlyTerritory own_;
  std::map<int, int> seen_;  // army number -> line of its first order
  Random rng_;
};

}  // namespace

void CheckOrderFiles(CheckContext& c) {
  for (RealmLetter realm : c.realms) {
    const std::string file = OrderFileName(realm);
    // A realm without an order file is skipped entirely, so its armies are not listed as lacking
    // orders either.
    auto lines = ReadHeadedFile(c.dir, file);
    if (!lines) continue;
    CheckHeadings(c, file, *lines);
    OrderCheck check(c, realm, file);
    for (const auto& [n, line] : lines->body)
      if (IsOrderLine(line)) check.Line(n, ParseOrderLine(line));
    check.Unordered();
  }
}

}  // namespace vardun
