/*
 * Checks which characters count as realms, the file names built from them and the ranges of realms
 * that commands walk through. A RealmLetter comes from Parse or From, which give nothing for a bad
 * character, so code holding one can build a file name without checking again.
 */
#include "gamefiles/realm.h"

#include <gtest/gtest.h>

#include "console/shared_state.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// Joins the letters so that a whole range, its order included, compares as one string.
std::string Letters(const std::vector<RealmLetter>& realms) {
  std::string s;
  for (auto r : realms) s += r.value();
  return s;
}

// The letter becomes a file extension, so path pieces, wildcards and lower case letters are
// refused. '[' is the character right after 'Z'.
TEST(RealmLetter, OnlyOneUpperCaseLetterIsARealm) {
  EXPECT_EQ(RealmLetter::Parse("B")->value(), 'B');
  EXPECT_EQ(RealmLetter::Parse("Z")->value(), 'Z');
  for (const char* bad : {"../x", "b", "q", "BB", "B ", " B", "", "*", "1", "/", ".", "\x8e"})
    EXPECT_FALSE(RealmLetter::Parse(bad)) << bad;
  EXPECT_FALSE(RealmLetter::From(' '));
  EXPECT_FALSE(RealmLetter::From('['));
}

TEST(RealmLetter, FileNames) {
  const RealmLetter c = *RealmLetter::From('C');
  EXPECT_EQ(ArmyFileName(c), "heere.C");
  EXPECT_EQ(BuildingFileName(c), "bau.C");
  EXPECT_EQ(TerritoryFileName(c), "reich.C");
  EXPECT_EQ(OrderFileName(c), "zug.C");
  EXPECT_EQ(ReportFileName(c), "bericht.C");
  EXPECT_EQ(RealmFileName("peilung", c), "peilung.C");
  EXPECT_EQ(ArmyFileName(RealmLetter::Monsters()), "heere.Q");
}

// Both ends must be letters from A to Z and the first must not come after the last; otherwise the
// range is empty rather than cut to its valid part, as '@' to 'B' shows.
TEST(RealmRange, OnlyARangeOfLettersHoldsRealms) {
  EXPECT_EQ(Letters(RealmRange('A', 'C')), "ABC");
  EXPECT_EQ(Letters(RealmRange('F', 'F')), "F");
  EXPECT_EQ(Letters(RealmRange(32, 32)), "");    // no range chosen yet
  EXPECT_EQ(Letters(RealmRange('A', '*')), "");  // "alle" over .BAK files only
  EXPECT_EQ(Letters(RealmRange('C', 'A')), "");
  EXPECT_EQ(Letters(RealmRange('A', '[')), "");
  EXPECT_EQ(Letters(RealmRange('@', 'B')), "");
  EXPECT_EQ(Letters(RealmRange('a', 'c')), "");
  EXPECT_EQ(Letters(RealmsAToP()), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Letters(RealmsAToQ()), "ABCDEFGHIJKLMNOPQ");

  SharedState st;
  EXPECT_TRUE(RealmRange(st).empty());
  st.realmRange.Set('A', 'Q');
  EXPECT_EQ(RealmRange(st).size(), 17u);
}

}  // namespace
}  // namespace vardun
