/*
 * Checks the reading of a realm's order file zug.X and the search for the orders of one army.
 * ReadOrderFile takes two heading items and keeps the lines after them, OrderLines picks those
 * that hold orders and splits them into words, and FindOrderLine returns the first line of an army
 * or says why there is none. OrderLookups answers the same questions from files it keeps, so its
 * answers are compared with those of a fresh read.
 */
#include "gamefiles/order_file.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

const RealmLetter kC = *RealmLetter::From('C');

// Army 201 has two lines, to show which one a search returns; the empty line and the one starting
// with 0x01 are there to be skipped.
const char* const kOrders =
    "Reich Amber\r\n"
    "Zug 12\r\n"
    "201 0512 2233 1000 K 3 a - b\r\n"
    "\r\n"
    "\x01Steuerzeichen\r\n"
    " 305 0600 0 500 R 1 E\r\n"
    "201 0513 5 10 R\r\n";

// Words are counted from 0, so the line of army 201 fills words 0 to 8. Words past the end read as
// "-", which is why words[10] can be asked for.
TEST(OrderFile, TwoHeadingItemsThenTheLines) {
  TempGameDir t;
  t.WriteText("zug.C", kOrders);
  auto file = ReadOrderFile(t.dir(), kC);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->heading1, "Reich Amber");
  EXPECT_EQ(file->heading2, "Zug 12");
  EXPECT_EQ(file->lines.size(), 5u);
  const auto orders = file->OrderLines();
  ASSERT_EQ(orders.size(), 3u);  // the empty line and the control line are passed over
  const OrderLine& o = orders[0];
  EXPECT_EQ(o.armyNumber(), 201);
  EXPECT_EQ(o.startField(), 512);
  EXPECT_EQ(o.route(), "2233");
  EXPECT_EQ(o.count(), 1000);
  EXPECT_EQ(o.kind(), "K");
  EXPECT_EQ(o.leaders(), 3);
  // The action is turned to upper case here, but targets() keeps the case of the file.
  EXPECT_EQ(o.actions(), "A");
  EXPECT_EQ(o.carrier(), 0);  // "-"
  EXPECT_EQ(o.targets(), "b");
  EXPECT_EQ(o.words[10], "-");
  EXPECT_EQ(orders[1].armyNumber(), 305);  // a line beginning with a blank is an order
}

// A comma ends a heading item just as a line end does. Both items come from line one here, and the
// next line must not be swallowed as a heading.
TEST(OrderFile, ACommaInTheFirstHeadingMakesTheSecondLineAnOrderLine) {
  TempGameDir t;
  t.WriteText("zug.C", "Amber, Zug 12\r\n201 0512 2\r\n");
  auto file = ReadOrderFile(t.dir(), kC);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->heading1, "Amber");
  EXPECT_EQ(file->heading2, "Zug 12");
  ASSERT_EQ(file->OrderLines().size(), 1u);
  EXPECT_EQ(file->OrderLines()[0].armyNumber(), 201);
}

// The first character decides: a blank or anything above it starts an order, while a control
// character such as a tab does not. Letters from 0x80 up must be compared as unsigned, since a
// signed char would make them negative.
TEST(OrderFile, IsOrderLine) {
  EXPECT_TRUE(IsOrderLine("201"));
  EXPECT_TRUE(IsOrderLine(" 201"));
  EXPECT_FALSE(IsOrderLine(""));
  EXPECT_FALSE(IsOrderLine("\t201"));
  EXPECT_TRUE(IsOrderLine("\x8e"));  // code page 437 letters are text
}

TEST(FindOrderLine, ThreeOutcomes) {
  TempGameDir t;
  t.WriteText("zug.C", kOrders);

  auto found = FindOrderLine(t.dir(), kC, 201);
  EXPECT_EQ(found.outcome, OrderOutcome::kFound);
  EXPECT_EQ(found.line, "201 0512 2233 1000 K 3 a - b");  // the first line of the army
  EXPECT_EQ(found.kindWord, "K");
  EXPECT_EQ(found.actionWord, "A");
  // Unlike targets() above, the found target word is in upper case: "b" in the file becomes "B".
  EXPECT_EQ(found.targetWord, "B");

  auto missing = FindOrderLine(t.dir(), kC, 202);
  EXPECT_EQ(missing.outcome, OrderOutcome::kNotFound);
  // Without an order the line carries a message ready for display, so callers have to go by the
  // outcome and not by whether the line is empty.
  EXPECT_EQ(missing.line, " 202      keine Bewegung notiert");
  EXPECT_EQ(missing.kindWord, "");
  EXPECT_EQ(missing.actionWord, "");
  EXPECT_EQ(missing.targetWord, "");

  auto noFile = FindOrderLine(t.dir(), *RealmLetter::From('D'), 201);
  EXPECT_EQ(noFile.outcome, OrderOutcome::kNoOrderFile);
  EXPECT_EQ(noFile.line, " 201      kein Spielzug");
  EXPECT_EQ(noFile.kindWord, "");
  // Looking for orders must not create the file it misses.
  EXPECT_FALSE(t.Has("zug.D"));

  // The kept files of a pass give the same answers.
  OrderLookups orders(t.dir());
  // The last pair repeats the first, so it is asked again after another army and a realm without a
  // file.
  for (const auto& [realm, army] :
       {std::pair{kC, 201}, {kC, 202}, {*RealmLetter::From('D'), 201}, {kC, 201}}) {
    const FoundOrder kept = orders.Find(realm, army);
    const FoundOrder read = FindOrderLine(t.dir(), realm, army);
    EXPECT_EQ(kept.outcome, read.outcome);
    EXPECT_EQ(kept.line, read.line);
    EXPECT_EQ(kept.kindWord, read.kindWord);
    EXPECT_EQ(kept.actionWord, read.actionWord);
    EXPECT_EQ(kept.targetWord, read.targetWord);
  }
}

TEST(FindOrderLine, TheMonstersFileIsFoundForRealmQ) {
  TempGameDir t;
  // Several blanks count as one separator, so "*" is still the ninth word, the target.
  t.WriteText("zug.q", "Monster\r\nZug\r\n901 0100 123456 50 RK  -   A  -  *\r\n");
  auto found = FindOrderLine(t.dir(), RealmLetter::Monsters(), 901);
  EXPECT_EQ(found.outcome, OrderOutcome::kFound);
  EXPECT_EQ(found.kindWord, "RK");
  EXPECT_EQ(found.targetWord, "*");
}

// A lookup sees the order file as the battles rewrite it and as lines are
// added to it.
TEST(FindOrderLine, FollowsTheFileAsItChanges) {
  TempGameDir t;
  t.WriteText("zug.C", kOrders);
  EXPECT_EQ(FindOrderLine(t.dir(), kC, 201).kindWord, "K");
  // The second call gives a result kept from the first a chance to be used before the file
  // changes.
  EXPECT_EQ(FindOrderLine(t.dir(), kC, 201).kindWord, "K");
  RewriteWithBackup(t.dir(), "zug.C", "zug.alt",
                    {"Reich Amber", "Zug 12", "201  0512  0  1000  R  3  A  -  "});
  const FoundOrder rewritten = FindOrderLine(t.dir(), kC, 201);
  // The line comes back as written, trailing blanks included.
  EXPECT_EQ(rewritten.line, "201  0512  0  1000  R  3  A  -  ");
  EXPECT_EQ(rewritten.kindWord, "R");
  EXPECT_EQ(FindOrderLine(t.dir(), kC, 305).outcome, OrderOutcome::kNotFound);
  AppendTextLines(t.dir(), "zug.C", {"305 0600 0 500 R 1 E"});
  EXPECT_EQ(FindOrderLine(t.dir(), kC, 305).outcome, OrderOutcome::kFound);
  std::filesystem::remove(t.Path("zug.C"));
  EXPECT_EQ(FindOrderLine(t.dir(), kC, 201).outcome, OrderOutcome::kNoOrderFile);
}

}  // namespace
}  // namespace vardun
