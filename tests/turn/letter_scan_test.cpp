#include "turn/letter_scan.h"

#include <gtest/gtest.h>

#include "rules/game_tables.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Three letters, scanned in the order A, D, E.
// A: a conquest notice before the army list (not counted); after it two won
//    battles (against C, who has no column, and the monsters) and a field
//    taken by E (Rotland).
// D: a building line before any notice of this letter (E's notice in A's
//    letter does not carry over), a notice by realm R (no realm of the
//    tables) with its building line, then a field and a building site taken
//    by C (Amber), who has no row.
// E: F (Gondor) takes a field with a building site on it; E won a battle
//    against A.
const std::vector<std::string> kLetterA = {
    "ACHTUNG! Ein Heer aus Rotland eroberte Deine Gemark 0001!!!",
    "",
    "jetziger Stand der Heere:",
    "",
    "ein Heer mit 500 R aus Amber.",
    "ein Heer mit 20 RK aus Monster.",
    "ACHTUNG! Ein Heer aus Rotland eroberte Deine Gemark 0512!!!",
};
const std::vector<std::string> kLetterD = {
    "jetziger Stand der Heere:",
    "Damit ist auch Dein Bauwerk X erobert!",
    "ACHTUNG! Ein Heer aus R eroberte Deine Gemark 0100!!!",
    "Damit ist auch Dein Bauwerk Y erobert!",
    "ACHTUNG! Ein Heer aus Amber eroberte Deine Gemark 0101!!!",
    "Deine Baustelle auf 0101 wurde erobert und konnte nicht fortgesetzt werden.",
};
const std::vector<std::string> kLetterE = {
    "jetziger Stand der Heere:",
    "ACHTUNG! Ein Heer aus Gondor eroberte Deine Gemark 0700!!!",
    "Damit ist auch Dein Bauwerk Eck erobert!",
    "Deine Baustelle auf 0700 wurde erobert und konnte nicht fortgesetzt werden.",
    "In der 1. Woche vernichtete Dein Heer 201 auf Gemark 0512",
    "ein Heer mit 1000 K aus Melnibonee.",
};

const std::string kScan =
    "Reich erobert Gemarken von Reich:\r\n"
    "                       A  D  E  F  G  H  I  J  K  L  M  N  O  P  Summe\r\n"
    "A Melnibonee           \\  -  -  -  -  -  -  -  -  -  -  -  -  -    -\r\n"
    "D Mihllik              -  \\  -  -  -  -  -  -  -  -  -  -  -  -    -\r\n"
    "E Rotland              1  -  \\  -  -  -  -  -  -  -  -  -  -  -    1\r\n"
    "F Gondor               -  -  1  \\  -  -  -  -  -  -  -  -  -  -    1\r\n"
    "G Lolorien             -  -  -  -  \\  -  -  -  -  -  -  -  -  -    -\r\n"
    "H Wrasnien             -  -  -  -  -  \\  -  -  -  -  -  -  -  -    -\r\n"
    "I Riva                 -  -  -  -  -  -  \\  -  -  -  -  -  -  -    -\r\n"
    "J Bretanien            -  -  -  -  -  -  -  \\  -  -  -  -  -  -    -\r\n"
    "K Narveduen            -  -  -  -  -  -  -  -  \\  -  -  -  -  -    -\r\n"
    "L Furasuko             -  -  -  -  -  -  -  -  -  \\  -  -  -  -    -\r\n"
    "M Worldsend            -  -  -  -  -  -  -  -  -  -  \\  -  -  -    -\r\n"
    "N Walhalla             -  -  -  -  -  -  -  -  -  -  -  \\  -  -    -\r\n"
    "O Onika                -  -  -  -  -  -  -  -  -  -  -  -  \\  -    -\r\n"
    "P Mordok               -  -  -  -  -  -  -  -  -  -  -  -  -  \\    -\r\n"
    "Summen:                1  1  1  -  -  -  -  -  -  -  -  -  -  -    3\r\n"
    "\r\n"
    "Reich erobert Bauwerke von Reich:\r\n"
    "                       A  D  E  F  G  H  I  J  K  L  M  N  O  P  Summe\r\n"
    "Summen:                - -1  -  -  -  -  -  -  -  -  -  -  -  -   -1\r\n"
    "\r\n"
    "Reich erobert Baustellen von Reich:\r\n"
    "                       A  D  E  F  G  H  I  J  K  L  M  N  O  P  Summe\r\n"
    "F Gondor               -  -  1  \\  -  -  -  -  -  -  -  -  -  -    1\r\n"
    "Summen:                -  1  1  -  -  -  -  -  -  -  -  -  -  -    2\r\n"
    "\r\n"
    "Reich gewinnt Kaempfe gegen Reich:\r\n"
    "                       A  D  E  F  G  H  I  J  K  L  M  N  O  P  Q  Summe\r\n"
    "A Melnibonee           \\  -  -  -  -  -  -  -  -  -  -  -  -  -  1    2\r\n"
    "D Mihllik              -  \\  -  -  -  -  -  -  -  -  -  -  -  -  -    -\r\n"
    "E Rotland              1  -  \\  -  -  -  -  -  -  -  -  -  -  -  -    1\r\n"
    "F Gondor               -  -  -  \\  -  -  -  -  -  -  -  -  -  -  -    -\r\n"
    "G Lolorien             -  -  -  -  \\  -  -  -  -  -  -  -  -  -  -    -\r\n"
    "H Wrasnien             -  -  -  -  -  \\  -  -  -  -  -  -  -  -  -    -\r\n"
    "I Riva                 -  -  -  -  -  -  \\  -  -  -  -  -  -  -  -    -\r\n"
    "J Bretanien            -  -  -  -  -  -  -  \\  -  -  -  -  -  -  -    -\r\n"
    "K Narveduen            -  -  -  -  -  -  -  -  \\  -  -  -  -  -  -    -\r\n"
    "L Furasuko             -  -  -  -  -  -  -  -  -  \\  -  -  -  -  -    -\r\n"
    "M Worldsend            -  -  -  -  -  -  -  -  -  -  \\  -  -  -  -    -\r\n"
    "N Walhalla             -  -  -  -  -  -  -  -  -  -  -  \\  -  -  -    -\r\n"
    "O Onika                -  -  -  -  -  -  -  -  -  -  -  -  \\  -  -    -\r\n"
    "P Mordok               -  -  -  -  -  -  -  -  -  -  -  -  -  \\  -    -\r\n"
    "Q Monster              -  -  -  -  -  -  -  -  -  -  -  -  -  -  \\    -\r\n"
    "Summen:                1  -  -  -  -  -  -  -  -  -  -  -  -  -  1    3\r\n"
    "\r\n";

TEST(LetterScan, ThreeLettersGiveTheFourTables) {
  TempGameDir t;
  test::HeadlessRig rig("", t.Path(""));
  t.WriteText("brief.A", Crlf(kLetterA));
  t.WriteText("brief.D", Crlf(kLetterD));
  t.WriteText("brief.E", Crlf(kLetterE));
  rig.state().realmRange.Set('C', 'D');
  ASSERT_TRUE(rig.Run([&] { LetterScan(rig.session()); }));
  EXPECT_EQ(t.ReadText("scan.txt"), kScan);
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'Q');
  EXPECT_EQ(rig.Text(1, 1, 17), "ABCDEFGHIJKLMNOPQ");
  // The missing letters are not created.
  EXPECT_EQ(t.Files(), (std::vector<std::string>{"brief.A", "brief.D", "brief.E", "scan.txt"}));
}

TEST(ScanLetter, ALetterWithoutTheArmyListCountsNothing) {
  const GameTables& st = BuiltInTables();
  ScanTables tables;
  ScanLetter({"ACHTUNG! Ein Heer aus Gondor eroberte Deine Gemark 0700!!!",
              "ein Heer mit 1000 K aus Melnibonee."},
             *RealmLetter::From('E'), st, tables);
  // A line too short for the name, a battle line without the point.
  ScanLetter({"jetziger Stand der Heere:", "ACHTUNG!", "ein Heer mit 1000 K aus Gondor"},
             *RealmLetter::From('E'), st, tables);
  EXPECT_EQ(tables.fields, ScanTable{});
  EXPECT_EQ(tables.battles, ScanTable{});
}

}  // namespace
}  // namespace vardun
