// The check of the armament orders ruest.x: each order through the same
// tests as " ( 3) Rüstkontrolle ", and the capacity of each arming place
// counted with the file's earlier orders, as " ( 4) autom. rüsten " books
// them one after the other.
#include <map>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/armament_check.h"
#include "rules/economy_files.h"
#include "turn/input_check_parts.h"

namespace vardun {

void CheckArmamentFiles(CheckContext& c) {
  for (RealmLetter realm : c.realms) {
    const std::string file = ArmamentOrderFileName(realm);
    auto lines = ReadHeadedFile(c.dir, file);
    if (!lines) continue;
    CheckHeadings(c, file, *lines);
    if (!c.dir.Exists(ArmyFileName(realm)) || !c.dir.Exists(BuildingFileName(realm))) {
      c.Add(
          file, 0, Severity::kError,
          "Reich " + realm.text() + " hat keine Heeres- oder Baudatei: kein Befehl kann gelingen");
      continue;
    }
    const ArmyFile armies(c.dir, realm, FileAccess::kReadOnly);
    const BuildingFile buildings(c.dir, realm, FileAccess::kReadOnly);
    std::map<int, double> booked;  // building record -> cost of the file's orders so far
    for (const auto& [n, line] : lines->body) {
      const Words w = SplitLine(line);
      if (WordValue(w[1]) <= 0) continue;
      const ArmamentVerdict alone = CheckArmamentOrder(c.map, armies, buildings, realm, w);
      if (!alone.rejection.empty()) {
        c.Add(file, n, Severity::kError, Trim(alone.rejection));
        continue;
      }
      if (alone.kindMismatch) c.Add(file, n, Severity::kWarning, kArmamentKindMismatch);
      const ArmamentVerdict together =
          CheckArmamentOrder(c.map, armies, buildings, realm, w, booked[alone.building]);
      if (!together.rejection.empty()) {
        c.Add(file, n, Severity::kWarning,
              "mit den früheren Befehlen für denselben Rüstort: "_cp + together.rejection);
        continue;
      }
      booked[alone.building] += static_cast<double>(alone.cost);
    }
  }
}

}  // namespace vardun
