/*
 * Runs Statistics in a headless rig against small hand-made game directories and checks three
 * things: the bytes of statist.txt, the screen, and the realm range left in the state. Each test
 * first writes territory and army files, then runs with a key script that answers the closing
 * prompt. The numbers are chosen so that a wrongly counted realm or army would change a minimum,
 * maximum or average.
 */
#include "turn/statistics.h"

#include <gtest/gtest.h>

#include "gamefiles/territory_file.h"
#include "map/map_fixture.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// A territory list of `own` fields of the realm and `other` foreign ones.
void WriteTerritory(const GameDir& dir, char realm, int own, int other) {
  // The letter is dereferenced unchecked, so callers must pass a valid realm.
  TerritoryFile file(dir, *RealmLetter::From(realm));
  // Records start at 2, so the last one is own + other + 1: 9 own and 1 foreign fields fill
  // records 2 to 11.
  for (int i = 0; i < own + other; ++i)
    EXPECT_TRUE(
        file.Write(i + 2, TerritoryRecord{MapRecordNo(100 + i), i < own ? realm : 'Z', kMarkNew}));
  file.SetLastRecord(own + other + 1);
}

// Territory files of A, B, D and E (B and C are never counted); armies of
// A, B, D and E, with numbers outside 0..999 in E. No realm has ships.
void WriteGame(const GameDir& dir) {
  // D's 5 own fields are passed over for the smallest realm, while P's 8 count in the last test.
  WriteTerritory(dir, 'A', 9, 1);
  WriteTerritory(dir, 'B', 50, 0);
  WriteTerritory(dir, 'D', 5, 20);
  WriteTerritory(dir, 'E', 12, 0);
  test::AddArmies(dir, 'A',
                  {test::Army(101, 1, 1000, "A"), test::Army(102, 1, 500, "A"),
                   test::Army(201, 1, 3000, "K"), test::Army(601, 1, 1, "ZF1")});
  // Counting B would show at once, since 999999 men would take the K maximum.
  test::AddArmies(dir, 'B', {test::Army(201, 1, 999999, "K"), test::Army(202, 1, 1, "K")});
  test::AddArmies(dir, 'D', {test::Army(101, 1, 200, "A"), test::Army(301, 1, 100, "R")});
  test::AddArmies(
      dir, 'E',
      {test::Army(201, 1, 3000, "K"), test::Army(1001, 1, 5, "K"), test::Army(-1, 1, 7, "K")});
}

TEST(Statistics, WritesTheFifteenLines) {
  HeadlessRig rig("screen\nkey Space\n");
  WriteGame(rig.dir());
  ASSERT_TRUE(rig.Run([&] { Statistics(rig.session()); }));
  // The test sets no range, so A to E comes from the run itself.
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'E');
  // Averages divide by 14, the realms A to P without B and C, even those without files. For kind A
  // the realm averages 750 and 200 give 950 / 14 = 67.86, and the realm sums 1500 and 200 give
  // 1700 / 14 = 121.43. A kind without armies keeps the minimum 99999 and no letter. On a tie the
  // earlier realm stays: A and E both have 3000 K, and A is named.
  EXPECT_EQ(test::FileBytes(rig.dir(), "statist.txt"),
            "AKleinstes Reich:                9 Gemarken\r\n"
            "EGroesstes Reich:               12 Gemarken\r\n"
            " Durchschnitt Reichsgebiet:      1 Gemarken\r\n"
            "AKleinster Sichtbereich:        10 Gemarken\r\n"
            "DGroesster Sichtbereich:        25 Gemarken\r\n"
            " Durchschnitt Sichtbereich:      3 Gemarken\r\n"
            " \r\n"
            "                 pro Heer             |          pro Reich\r\n"
            "Art   Minimum      Mittel   Maximum   |   Minimum      Mittel   Maximum\r\n"
            "A         200       67.86      1000   |         0      121.43      1500\r\n"
            "K        3000      428.57      3000   |         0      428.57      3000\r\n"
            "R         100        7.14       100   |         0        7.14       100\r\n"
            "TS      99999        0.00         0   |         0        0.00         0\r\n"
            "KS      99999        0.00         0   |         0        0.00         0\r\n"
            "Z           1        0.07         1   |         0        0.07         1\r\n"
            "\r\n"
            "A           D                     A   |         E                     A \r\n"
            "K           A                     A   |         D                     A \r\n"
            "R           D                     D   |         A                     D \r\n"
            "TS                                    |         A                       \r\n"
            "KS                                    |         A                       \r\n"
            "Z           A                     A   |         D                     A \r\n"
            "\r\n"
            "D Kleinste Anzahl:             2 Heere\r\n"
            "A Groesste Anzahl:             4 Heere\r\n");

  // The screen shows the lines without line 7, after the progress letters;
  // with the key prompt in row 25 the first two rows have scrolled away.
  const TextScreen& shown = rig.backend().snapshots().at(0);
  auto row = [&](int r) {
    std::string t;
    for (int c = 1; c <= kScreenCols; ++c) t += static_cast<char>(shown.at(r, c).ch);
    // Only trailing blanks go, because some expected rows begin with a space; a blank row gives
    // npos + 1 = 0 and so an empty string.
    return t.substr(0, t.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(row(1), "EGroesstes Reich:               12 Gemarken");
  EXPECT_EQ(row(5), " Durchschnitt Sichtbereich:      3 Gemarken");
  // B has files but no progress letter, as it is skipped.
  EXPECT_EQ(row(6), "ADE");
  EXPECT_EQ(row(7), "                 pro Heer             |          pro Reich");
  EXPECT_EQ(row(24), "A Groesste Anzahl:             4 Heere");
  // The literal is split because the c after \x81 would otherwise be read as another hex digit.
  EXPECT_EQ(row(25),
            "--- Taste dr\x81"
            "cken! ---");
}

TEST(Statistics, WithoutTerritoryFilesNothingIsWritten) {
  HeadlessRig rig("key Space\n");
  test::AddArmies(rig.dir(), 'A', {test::Army(101, 1, 1000, "A")});
  rig.state().realmRange.Set('A', 'A');
  ASSERT_TRUE(rig.Run([&] { Statistics(rig.session()); }));
  EXPECT_FALSE(rig.dir().Exists("statist.txt"));
  // The range set before the run must survive it.
  EXPECT_EQ(rig.state().realmRange.last(), 'A');
}

TEST(Statistics, TheMonstersAreNoRealmOfTheStatistics) {
  // With reich.Q the realms end at P, as without it.
  HeadlessRig rig("key Space\n");
  WriteGame(rig.dir());
  // With 900 fields Q would become the largest realm if it were counted.
  WriteTerritory(rig.dir(), 'Q', 900, 0);
  WriteTerritory(rig.dir(), 'P', 8, 0);
  ASSERT_TRUE(rig.Run([&] { Statistics(rig.session()); }));
  EXPECT_EQ(rig.state().realmRange.last(), 'P');
  auto lines = ReadTextLines(rig.dir(), "statist.txt");
  // Stops before the optional is dereferenced or indexed when the file is absent or has another
  // length.
  ASSERT_TRUE(lines && lines->size() == 25u);
  EXPECT_EQ((*lines)[0], "PKleinstes Reich:                8 Gemarken");
  EXPECT_EQ((*lines)[1], "EGroesstes Reich:               12 Gemarken");
}

}  // namespace
}  // namespace vardun
