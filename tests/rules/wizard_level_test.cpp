/*
 * Pins the calendar of twelve-month years, the age and level of wizards, and the level read from a
 * stored word.
 */
#include "rules/wizard_level.h"

#include <gtest/gtest.h>

#include "gamefiles/building_file.h"

namespace vardun {
namespace {

TEST(WizardLevel, CalendarOfTurns) {
  struct Case {
    int turn, month, year;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{12, 12, 1}, Case{13, 1, 2}, Case{24, 12, 2}}) {
    EXPECT_EQ(calendarMonth(c.turn), c.month) << c.turn;
    EXPECT_EQ(gameYear(c.turn), c.year) << c.turn;
  }
}

TEST(WizardLevel, AgeAndLevel) {
  // Created in year 1, month 5: 0 years old in turn 16, 1 in turn 17.
  EXPECT_EQ(WizardAge(602, 16, 1, 5), 0);
  EXPECT_EQ(WizardAge(602, 17, 1, 5), 1);
  // With the same dates, 601 comes out three years older than 602.
  EXPECT_EQ(WizardAge(601, 16, 1, 5), 3);
  const std::optional<int> levels[] = {std::nullopt, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, std::nullopt};
  // The table starts at age -1, hence the index age + 1; ages -1 and 10 have no level.
  for (int age = -1; age <= 10; ++age) EXPECT_EQ(WizardLevelForAge(age), levels[age + 1]) << age;
}

TEST(WizardLevel, StoredLevel) {
  EXPECT_EQ(StoredWizardLevel("ZF3"), 3);
  // A digit without the F before it gives 0.
  EXPECT_EQ(StoredWizardLevel("Z1 "), 0);
  EXPECT_EQ(StoredWizardLevel("ZFx"), 0);
  EXPECT_EQ(StoredWizardLevel("Z"), 0);
}

}  // namespace
}  // namespace vardun
