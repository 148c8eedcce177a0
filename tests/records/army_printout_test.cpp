/*
 * Prints the army lists of a range of realms and compares the resulting heerprnt files byte for
 * byte. The range covers a realm with armies, one with an empty army file and one with no army
 * file, so a single run shows all three outcomes.
 */
#include "records/army_printout.h"

#include <gtest/gtest.h>

#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Army;
using test::HeadlessRig;

TEST(PrintArmies, WritesTheArmyListOfEveryRealmOfTheRange) {
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir());
  // The numbers are deliberately out of order, since the printout keeps the order of the file. Map
  // records 5 and 6 are fields 9996 and 9995 in the fixture map.
  test::WriteArmyFile(
      rig.dir(), 'A',
      {Army(201, test::RecordOfFixtureField(512), 500, "K  ", 2, 10), Army(601, 0, 1, "Z 3", 1, 6),
       Army(302, 5, 1234567, "R  ", 12, 18), Army(501, 6, 123456789, "KS ", 3, -4)});
  test::WriteArmyFile(rig.dir(), 'B', {});
  rig.state().realmRange.Set('A', 'C');  // C has no army file
  EXPECT_TRUE(rig.Run([&] { PrintArmies(rig.session()); }));

  const std::string heading =
      "Nr. Ort  Bewegung Anzahl RG  Hf  BP\r\n--- ---- -------- ------ --- -- ---\r\n";
  // A count of seven digits still fits without moving the columns after it, while nine digits push
  // them two places to the right.
  EXPECT_EQ(test::FileBytes(rig.dir(), "heerprnt.A"),
            heading +
                "201 0512             500 K    2  10\r\n"
                "601 0000               1 Z 3  1   6\r\n"
                "302 9996         1234567 R   12  18\r\n"
                // A count of nine digits widens its column; the empty column stays.
                "501 9995         123456789 KS   3  -4\r\n");
  // An empty army file and a missing one give the same result, a printout of just the heading.
  EXPECT_EQ(test::FileBytes(rig.dir(), "heerprnt.B"), heading);
  EXPECT_EQ(test::FileBytes(rig.dir(), "heerprnt.C"), heading);
  EXPECT_FALSE(rig.dir().Exists("heere.C"));
  // The screen shows the last realm's table.
  EXPECT_EQ(rig.Row(1).substr(0, 15), "        Reich C");
  EXPECT_EQ(rig.Row(2).substr(0, 35), "Nr. Ort  Bewegung Anzahl RG  Hf  BP");
}

}  // namespace
}  // namespace vardun
