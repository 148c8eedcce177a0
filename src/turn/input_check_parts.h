// The parts of the input check, one per kind of file, and what they share:
// the open map, the realms checked and the list the findings go to.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "turn/input_check.h"

namespace vardun {

struct CheckContext {
  const GameDir& dir;
  const OpenMap& map;
  std::vector<RealmLetter> realms;  // the realms checked, in letter order
  std::vector<Finding>& findings;

  void Add(const std::string& file, int line, Severity severity, const std::string& message) {
    findings.push_back({file, line, severity, message});
  }
  bool Checks(RealmLetter r) const;
  // FieldNo4 of map record r's field number ("0000" for no field).
  std::string Field4(MapRecordNo r) const;
  std::string Field4(int r) const { return Field4(MapRecordNo(r)); }
};

// The raw lines of a text file with their numbers, and where the order
// lines begin: after the two heading items (an item ends at a comma or at
// the end of its line). nullopt when the file does not exist.
struct NumberedLines {
  std::vector<std::string> raw;  // every line as read, line n at index n - 1
  // The lines after the headings as the commands see them, with their
  // numbers: the first may be the rest of a heading line cut at a comma.
  std::vector<std::pair<int, std::string>> body;
};
std::optional<NumberedLines> ReadHeadedFile(const GameDir& dir, const std::string& name);
// Warns when a comma cuts a heading line (the rest is read as an order) and
// when a heading line looks like an order (it is never carried out).
void CheckHeadings(CheckContext& c, const std::string& file, const NumberedLines& lines);

// A realm's armies as " ( 4) autom. rüsten " leaves them: the stored ones
// with every order of ruest.x that passes carried out, in the file's order
// (the start control of step 9 compares the movement orders with these).
struct ArmiesAfterArmament {
  std::vector<ArmyRecord> armies;  // record 2 first, raised armies at the end
  std::set<int> armed;             // numbers of the armies raised or reinforced
};
ArmiesAfterArmament ArmiesAfterAutomaticArmament(CheckContext& c, RealmLetter realm);

void CheckOrderFiles(CheckContext& c);
void CheckArmamentFiles(CheckContext& c);
void CheckBuildingOrderFile(CheckContext& c);
void CheckTeleportFiles(CheckContext& c);
// `turn` is the number in spielzug.dat (the wizards' ages count from it).
void CheckWizardList(CheckContext& c, int turn);
void CheckMonsterList(CheckContext& c);

}  // namespace vardun
