#include <gtest/gtest.h>

#include <regex>

#include "map/map_fixture.h"
#include "movement/move_realm.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

// An army of 100000 warriors with a bonus of 1000 % walks several steps a
// week over a river into a swamp, up through highland and hills and on
// through mountains ringed by volcanoes.
TEST(MovementLosses, RiversSwampsGorgesAndVolcanoes) {
  test::HeadlessRig rig("");
  const GameDir& dir = rig.dir();
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == 5011) {
      m.terrain = kTerrainSwamp;
      m.rivers = kEdgeWest;  // the edge between 5010 and 5011
    }
    if (r == 5012) m.terrain = kTerrainHighland;
    if (r == 5013) m.terrain = kTerrainHills;
    if (r >= 5014 && r <= 5030) m.terrain = kTerrainMountains;
    if ((r >= 4912 && r <= 4931) || (r >= 5112 && r <= 5131)) m.terrain = kTerrainVolcano;
  });
  ArmyRecord a = test::Army(201, 5010, 100000, "K");
  a.bonus = 1000;
  a.stepCounter = 1;
  test::AddArmies(dir, 'A', {a});
  WriteTextFile(dir, "zug.A", {"A", "1", "201 4991 2222222222222222222 100000 K 1 - 0 -"});
  ASSERT_TRUE(rig.Run([&] {
    OpenMap map(dir);
    MoveRun run(rig.session(), map);
    for (int w = 1; w <= 4; ++w) {
      run.week = w;
      ConquestFile conquests(dir);
      MoveRealm(run, *RealmLetter::From('A'), conquests);
    }
  }));
  const auto report = ReadTextLines(dir, "bericht.A").value_or(std::vector<std::string>{});
  const std::regex river(
      "Heer 201: der Fluss zwischen 4991 und 4990 forderte leider [1-9][0-9]* Opfer\\.");
  const std::regex swamp(
      "Heer 201: Der Sumpf auf der Gemark 4990 forderte leider [1-9][0-9]* Opfer\\.");
  const std::regex gorge(
      "Heer 201: Schluchten im Gebirge der Gemark 49[0-9][0-9] forderten leider [1-9][0-9]* "
      "Opfer\\.");
  const std::regex volcano(
      "Heer 201: Ein Vulkanausbruch auf der Gemark [0-9]{4} forderte leider [1-9][0-9]* Opfer\\.");
  int rivers = 0, swamps = 0, gorges = 0, volcanoes = 0;
  for (const std::string& l : report) {
    rivers += std::regex_match(l, river);
    swamps += std::regex_match(l, swamp);
    gorges += std::regex_match(l, gorge);
    volcanoes += std::regex_match(l, volcano);
  }
  EXPECT_EQ(rivers, 1);
  EXPECT_EQ(swamps, 2);  // entering the swamp 4990 and leaving it again
  EXPECT_GT(gorges, 10);
  EXPECT_GT(volcanoes, 0);
  EXPECT_EQ(rivers + swamps + gorges + volcanoes, static_cast<int>(report.size()))
      << ::testing::PrintToString(report);
  // The men lost are the men reported.
  long lost = 0;
  for (const std::string& l : report) {
    const auto at = l.find("leider ") + 7;
    lost += std::stol(l.substr(at));
  }
  ArmyFile armies(dir, *RealmLetter::From('A'));
  EXPECT_EQ(armies.Read(2)->count, 100000 - lost);
}

}  // namespace
}  // namespace vardun
