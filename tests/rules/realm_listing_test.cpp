/*
 * Checks which files ListRealmFiles takes for a stem, how they are shown, and how ApplyRealmChoice
 * turns a typed character into a realm range. ListingOf makes the files in a temporary folder that
 * lives only for the call, so the tests work on the returned listing alone.
 */
#include "rules/realm_listing.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace vardun {
namespace {

RealmListing ListingOf(std::initializer_list<const char*> names, const char* stem) {
  test::TempDir tmp;
  for (const char* name : names) tmp.Write(name, "x");
  return ListRealmFiles(GameDir(tmp.path()), stem);
}

TEST(RealmListing, OnlyOneLetterExtensionsNameRealms) {
  const RealmListing l = ListingOf({"brief.A", "brief.c", "brief.BAK", "brief.txt", "brief",
                                    "brief.1", "zug.alt", "zug.B", "briefe.D"},
                                   "brief");
  // The small c comes back as a capital. B and D are missing because zug and briefe are other
  // stems.
  EXPECT_EQ(l.Letters(), "AC");
  ASSERT_TRUE(l.LastRealm());
  EXPECT_EQ(l.LastRealm()->value(), 'C');
  // Shown: every file but the backup, name and extension in the first 15
  // columns, five blanks, then the date from column 21.
  std::vector<std::string> names;
  for (const std::string& line : l.ShownLines()) {
    names.push_back(line.substr(0, 12));
    EXPECT_EQ(line.substr(12, 8), std::string(8, ' '));
    EXPECT_EQ(line[22], '.');  // dd.mm.yy
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BRIEF       ", "BRIEF    1  ", "BRIEF    A  ",
                                             "BRIEF    C  ", "BRIEF    TXT"}));
  // Five shown files and the backup, which stays an entry though no line shows it.
  EXPECT_EQ(l.entries.size(), 6u);
}

TEST(RealmListing, BackupsOnlyAndNoFile) {
  const RealmListing backups = ListingOf({"reich.bak"}, "reich");
  EXPECT_FALSE(backups.empty());
  EXPECT_TRUE(backups.ShownLines().empty());
  EXPECT_EQ(backups.Letters(), "");
  EXPECT_FALSE(backups.LastRealm());
  EXPECT_TRUE(ListingOf({"reich.bak"}, "zug").empty());
}

TEST(RealmListing, ChoiceSetsTheRange) {
  const RealmListing ac = ListingOf({"brief.A", "brief.C", "brief.BAK"}, "brief");
  const RealmListing aq = ListingOf({"heere.A", "heere.Q"}, "heere");
  const RealmListing none = ListingOf({"brief.BAK"}, "brief");
  // A listed capital narrows the range to that realm; a small letter takes A up to the last realm
  // listed, so 'l' on heere.A and heere.Q gives A to Q. With only a backup there is no last realm
  // and both ends turn blank.
  struct Case {
    const RealmListing* listing;
    char chosen;
    int first, last;  // from 'B'..'B'
  } cases[] = {
      {&ac, 'C', 'C', 'C'}, {&ac, 'A', 'A', 'A'}, {&ac, 'a', 'A', 'C'},   {&ac, 'e', 'A', 'C'},
      {&ac, '*', 'B', 'B'}, {&ac, 'D', 'B', 'B'},  // not listed
      {&ac, '?', 'B', 'B'}, {&aq, 'l', 'A', 'Q'}, {&none, 'a', ' ', ' '}, {&none, '*', 'B', 'B'},
  };
  for (const Case& c : cases) {
    RealmBounds range;
    // Set anew for each case, so B to B afterwards means the choice changed nothing.
    range.Set('B', 'B');
    ApplyRealmChoice(*c.listing, c.chosen, range);
    EXPECT_EQ(range.first(), c.first) << c.chosen;
    EXPECT_EQ(range.last(), c.last) << c.chosen;
  }
}

}  // namespace
}  // namespace vardun
