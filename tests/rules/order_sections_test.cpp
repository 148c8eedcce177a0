/*
 * Checks how SplitOrderSections cuts a mail of orders into sections and finds its turn number. The
 * tests number literal texts with Numbered, split them, and read a section back through Of as
 * pairs of line number and text. An expectation so pins both the cleaned text and its place in the
 * mail.
 */
#include "rules/order_sections.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

std::vector<MailLine> Numbered(const std::vector<std::string>& texts) {
  std::vector<MailLine> out;
  for (std::size_t i = 0; i < texts.size(); ++i) out.push_back({static_cast<int>(i + 1), texts[i]});
  return out;
}

// An absent section and a present but empty one both give an empty vector; a test that must tell
// them apart asks the section's optional itself.
std::vector<std::pair<int, std::string>> Of(const OrderSections& s, OrderSection which) {
  std::vector<std::pair<int, std::string>> out;
  if (s[which])
    for (const MailLine& l : *s[which]) out.emplace_back(l.number, l.text);
  return out;
}

TEST(SplitOrderSections, SectionsTurnAndWhatIsLeftOut) {
  const OrderSections s = SplitOrderSections(Numbered({
      "Hallo Spielleitung,",                 // 1 outside every section
      "hier meine Befehle:",                 // 2
      "",                                    // 3
      "  spielzug: 12 ",                     // 4
      "Zug",                                 // 5
      "201 0805 22223 1980 K 1 - - -",       // 6
      "",                                    // 7 empty lines are left out
      "> 999 0101 1 1 K 1",                  // 8 quoted
      "203 1106 1\t6544 1990 K 6  ",         // 9 tab and trailing blanks
      "Rüst:",                               // 10
      "207 0874 700 K 1",                    // 11
      "RUEST",                               // 12 a second time: the lines add up
      "305 1106 100 R",                      // 13
      "BAU",                                 // 14
      "A",                                   // 15 kept: filing decides
      "TELE2",                               // 16 empty but present
      "Am 1. Januar schrieb Spielleitung:",  // 17 attribution of the quote
      "> ZUG",                               // 18
      "> 101 0101 1",                        // 19
      "-- ",                                 // 20 signature: the end
      "ZUG",                                 // 21
      "999 0101 1 1 K 1",                    // 22
  }));
  EXPECT_EQ(s.turn, 12);
  EXPECT_EQ(s.turnLine, 4);
  EXPECT_FALSE(s.turnsDisagree);
  EXPECT_EQ(Of(s, OrderSection::kZug),
            (std::vector<std::pair<int, std::string>>{{6, "201 0805 22223 1980 K 1 - - -"},
                                                      {9, "203 1106 1 6544 1990 K 6"}}));
  EXPECT_EQ(Of(s, OrderSection::kRuest), (std::vector<std::pair<int, std::string>>{
                                             {11, "207 0874 700 K 1"}, {13, "305 1106 100 R"}}));
  EXPECT_EQ(Of(s, OrderSection::kBau), (std::vector<std::pair<int, std::string>>{{15, "A"}}));
  EXPECT_TRUE(s[OrderSection::kTele2].has_value());
  EXPECT_TRUE(s[OrderSection::kTele2]->empty());
  EXPECT_FALSE(s[OrderSection::kTele1].has_value());
}

TEST(SplitOrderSections, TheTurnLineEndsASectionAndTwoTurnsDisagree) {
  const OrderSections s =
      SplitOrderSections(Numbered({"ZUG", "201 1", "Spielzug 3", "202 1", "Spielzug 4"}));
  // "202 1" is missing because no section is open after the turn line.
  EXPECT_EQ(Of(s, OrderSection::kZug), (std::vector<std::pair<int, std::string>>{{2, "201 1"}}));
  // The first turn number stays; the second one only raises the flag.
  EXPECT_EQ(s.turn, 3);
  EXPECT_TRUE(s.turnsDisagree);
}

TEST(SplitOrderSections, AnOriginalMessageBelowEndsTheOrders) {
  for (const char* separator : {"-----Original Message-----", "-----Ursprüngliche Nachricht-----",
                                "---------- Forwarded message ---------", "--"}) {
    const OrderSections s =
        SplitOrderSections(Numbered({"ZUG", "201 1", separator, "ZUG", "999 1", "BAU"}));
    EXPECT_EQ(Of(s, OrderSection::kZug), (std::vector<std::pair<int, std::string>>{{2, "201 1"}}))
        << separator;
    // A heading below the separator must not open a section either.
    EXPECT_FALSE(s[OrderSection::kBau]) << separator;
  }
}

TEST(SplitOrderSections, NamesThatAreNoSectionLines) {
  // Words that only begin like a section, and a turn line with text after it.
  const OrderSections s = SplitOrderSections(
      Numbered({"ZUGABE", "BAU 3", "Spielzug 3 kommt", "Spielzugnummer 4", "tele3"}));
  EXPECT_FALSE(s.Any());
  EXPECT_FALSE(s.turn);
}

}  // namespace
}  // namespace vardun
