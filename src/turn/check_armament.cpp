// The check of the armament orders ruest.x: each order through the same
// tests as " ( 3) Rüstkontrolle ", and the capacity of each arming place
// counted with the file's earlier orders, as " ( 4) autom. rüsten " books
// them one after the other. Played through the same way, the orders that
// pass give the armies as the start control sees them after ( 4).
#include <map>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/armament_check.h"
#include "rules/economy_files.h"
#include "rules/order_check.h"
#include "turn/input_check_parts.h"

namespace vardun {

namespace {

// Plays ruest.x of `realm` through as the automatic armament does, without
// writing; with `report`, every rejection and warning becomes a finding.
ArmiesAfterArmament PlayArmament(CheckContext& c, RealmLetter realm, bool report) {
  ArmiesAfterArmament after;
  after.armies = LoadArmies(c.dir, realm);
  const std::string file = ArmamentOrderFileName(realm);
  auto lines = ReadHeadedFile(c.dir, file);
  if (!lines) return after;
  auto add = [&](int line, Severity s, const std::string& text) {
    if (report) c.Add(file, line, s, text);
  };
  if (report) CheckHeadings(c, file, *lines);
  if (!c.dir.Exists(ArmyFileName(realm)) || !c.dir.Exists(BuildingFileName(realm))) {
    add(0, Severity::kError,
        "Reich " + realm.text() + " hat keine Heeres- oder Baudatei: kein Befehl kann gelingen");
    return after;
  }
  const BuildingFile buildings(c.dir, realm, FileAccess::kReadOnly);
  const std::vector<ArmyRecord> stored = after.armies;
  std::map<int, double> booked;  // building record -> cost of the file's orders so far
  for (const auto& [n, line] : lines->body) {
    const Words w = SplitLine(line);
    if (WordValue(w[1]) <= 0) continue;
    // Alone: against the armies and bookings as stored (what ( 3) shows).
    const ArmamentVerdict alone = CheckArmamentOrder(c.map, stored, buildings, realm, w);
    if (!alone.rejection.empty()) {
      add(n, Severity::kError, Trim(alone.rejection));
      continue;
    }
    if (alone.kindMismatch) add(n, Severity::kWarning, kArmamentKindMismatch);
    // Together: after the file's earlier orders (what ( 4) does).
    const ArmamentVerdict together =
        CheckArmamentOrder(c.map, after.armies, buildings, realm, w, booked[alone.building]);
    if (!together.rejection.empty()) {
      add(n, Severity::kWarning,
          "mit den früheren Befehlen für denselben Rüstort: "_cp + together.rejection);
      continue;
    }
    booked[together.building] += static_cast<double>(together.cost);
    const ArmyRecord armed = ArmedArmy(together, w);
    if (together.army)
      after.armies[static_cast<std::size_t>(together.armyRecord - 2)] = armed;
    else
      after.armies.push_back(armed);
    after.armed.insert(armed.number);
  }
  return after;
}

}  // namespace

ArmiesAfterArmament ArmiesAfterAutomaticArmament(CheckContext& c, RealmLetter realm) {
  return PlayArmament(c, realm, false);
}

void CheckArmamentFiles(CheckContext& c) {
  for (RealmLetter realm : c.realms) PlayArmament(c, realm, true);
}

}  // namespace vardun
