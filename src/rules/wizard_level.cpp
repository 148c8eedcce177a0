/*
 * Works out a wizard's age and level from turn numbers and creation dates by integer arithmetic,
 * keeping no state between calls.
 */
#include "rules/wizard_level.h"

#include "gamefiles/building_file.h"

namespace vardun {

int gameYear(int turn) {
  // Rounds up: turn 12 gives 23 / 12 = 1, turn 13 gives 24 / 12 = 2.
  return (turn + 11) / 12;
}

int WizardAge(int armyNumber, int turn, int createdYear, int createdMonth) {
  int age = gameYear(turn) - createdYear;
  if (calendarMonth(turn) < createdMonth) --age;
  if (armyNumber == 601) age += 3;
  return age;
}

std::optional<int> WizardLevelForAge(int age) {
  if (age < 0 || age > 9) return std::nullopt;
  if (age == 0) return 1;
  if (age <= 2) return 2;
  if (age <= 5) return 3;
  return 4;
}

int StoredWizardLevel(const std::string& kind) {
  if (kind.size() < 3 || kind[2] < '0' || kind[2] > '9') return 0;
  return kind[2] - '0';
}

}  // namespace vardun
