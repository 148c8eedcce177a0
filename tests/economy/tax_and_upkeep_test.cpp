#include "economy/tax_and_upkeep.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Realm A: 12 highland fields (101-112), two water fields (201, 202), two
// lowland fields with roads 7 and 2 and a bridge mask 5 (301, 302), a field
// of its list that the map gives to B (400); a finished Stadt, a Burg still
// being built; leaders, 3 workers, 2 wizards, monsters (class 9) and an army
// numbered below 100. Realm B: only 3 workers and one wizard. Realm C:
// nothing at all.
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r >= 101 && r <= 112) {
      m.owner = 'A';
      m.terrain = kTerrainHighland;
    }
    if (r == 201 || r == 202) {
      m.owner = 'A';
      m.terrain = kTerrainWater;
    }
    if (r == 301 || r == 302) {
      m.owner = 'A';
      m.roads = r == 301 ? 7 : 2;
      m.bridges = r == 301 ? 5 : 0;
      m.building = 1;
    }
    if (r == 400) m.owner = 'B';
  });
  std::vector<int> fields = {400, 201, 202, 301, 302};
  for (int r = 101; r <= 112; ++r) fields.push_back(r);
  test::AddTerritory(dir, 'A', fields, 'A');
  test::AddBuilding(dir, 'A', test::Building(301, 'S', "Rivendell", BuildMonths::Finished()));
  test::AddBuilding(dir, 'A', test::Building(302, 'B', "Baustelle", BuildMonths::Months(2)));
  test::AddArmies(dir, 'A',
                  {test::Army(101, 301, 3, "A", 0), test::Army(601, 301, 2, "Z1", 1),
                   test::Army(950, 112, 10, "HS", 0), test::Army(50, 112, 99, "K", 2)});
  test::AddArmies(dir, 'B', {test::Army(101, 400, 3, "A", 0), test::Army(601, 400, 1, "Z1", 0)});
}

std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

TEST(TaxAndUpkeep, WritesEachRealmsAccount) {
  HeadlessRig rig("");
  WriteGame(rig.dir());
  test::AddTerritory(rig.dir(), 'C', {});
  // Last run's file is replaced as a whole.
  WriteTextFile(rig.dir(), "steuer.A", {"alt", "alt", "alt", "alt", "alt", "alt"});
  rig.state().realmRange.Set('A', 'C');
  ASSERT_TRUE(rig.Run([&] { TaxAndUpkeep(rig.session()); }));

  const std::string dash37(37, '-'), dash51(51, '-'), equal51(51, '=');
  EXPECT_EQ(test::FileBytes(rig.dir(), "steuer.A"),
            test::CrLf({
                "Steuereinnahmen:",
                dash37,
                ":    2 Gemarken zu je     0 = +           0",
                "Hochland:   12 Gemarken zu je  2000 = +      24.000",
                "Tiefland:    2 Gemarken zu je  3000 = +       6.000",
                "",
                Pad("Stadt Rivendell auf 9700:", 37) + " +       6.000",
                "",
                "",
                "Unterhaltsaufwendungen:",
                dash37,
                Pad("Stadt Rivendell auf 9700:", 38) + "-         200",
                "",
                Pad("Strassen:    4 * 10:", 38) + "-          40",
                Pad("Bruecken:    2 * 10:", 38) + "-          20",
                "",
                Pad("Heerfuehrer     :         3 *  50", 36) + "= -         150",
                Pad("Arbeiter        :         3 *  .5", 36) + "= -           2",
                Pad("Zauberer        :         1 *  2500", 36) + "= -       2.500",
                dash51,
                // 36000 - 200 - 60 - 150 = 35590; less 1.5 is 35588.5, rounded to
                // the even 35588; less 2500.
                Pad("Summe:", 36) + "= +      33.088",
                equal51,
            }));
  // 0 - 1.5 rounds to the even -2; one wizard costs nothing.
  EXPECT_EQ(test::FileBytes(rig.dir(), "steuer.B"),
            test::CrLf({"Steuereinnahmen:", dash37, "", "", "", "Unterhaltsaufwendungen:", dash37,
                        "", "", Pad("Arbeiter        :         3 *  .5", 36) + "= -           2",
                        dash51, Pad("Summe:", 36) + "= +          -2", equal51}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "steuer.C"),
            test::CrLf({"Steuereinnahmen:", dash37, "", "", "", "Unterhaltsaufwendungen:", dash37,
                        "", "", dash51, Pad("Summe:", 36) + "= +           0", equal51}));
  EXPECT_EQ(rig.Row(3), Pad("Reich A", 80));
}

TEST(TaxAndUpkeep, CutsLongBuildingNamesAndCountsOnlyClassesOneToNine) {
  HeadlessRig rig("");
  test::WriteFixtureMap(rig.dir(), [](int r, MapRecord& m) {
    if (r == 500) m.owner = 'D';
  });
  test::AddTerritory(rig.dir(), 'D', {500});
  test::AddBuilding(rig.dir(), 'D',
                    test::Building(500, 'H', "Die sehr lange Hauptstadt", BuildMonths::Finished()));
  // A building on a record that does not exist shows field 0000.
  test::AddBuilding(rig.dir(), 'D', test::Building(-7, 'B', "Irgendwo", BuildMonths::Finished()));
  // Numbers from 1000 on (class 10 and above) and negative ones add only
  // their leaders.
  test::AddArmies(rig.dir(), 'D',
                  {test::Army(1200, 500, 1000, "K", 1), test::Army(-250, 500, 1000, "K", 1),
                   test::Army(201, 500, 2147483647, "K", 0), test::Army(202, 500, 100, "K", 0)});
  rig.state().realmRange.Set('D', 'D');
  ASSERT_TRUE(rig.Run([&] { TaxAndUpkeep(rig.session()); }));
  const auto lines = *ReadTextLines(rig.dir(), "steuer.D");
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[2], "Tiefland:    1 Gemarken zu je  3000 = +       3.000");
  EXPECT_EQ(lines[4], "Hauptstadt Die sehr lange Hauptstadt " + std::string(" +      12.000"));
  EXPECT_EQ(lines[5], Pad("Burg Irgendwo auf 0000:", 37) + " +       3.000");
  EXPECT_EQ(lines[10], "Hauptstadt Die sehr lange Hauptstadt a-       1.000");
  // The warriors' total holds at the end of the 32-bit range.
  EXPECT_EQ(lines[14], Pad("Heerfuehrer     :         2 *  50", 36) + "= -         100");
  EXPECT_EQ(lines[15], Pad("Krieger         :47.483.647 *  1", 36) + "= -2147.483.647");
  // 18000 - 1100 - 100 - 2147483647.
  EXPECT_EQ(lines[17], Pad("Summe:", 36) + "= +" + FormatThousands(-2147466847));
}

}  // namespace
}  // namespace vardun
