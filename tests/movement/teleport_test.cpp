// Teleports on a hand-made map (field numbers run backwards, so every lookup
// goes through index.dat) and on a generated game's own teleport files.
#include "movement/teleport.h"

#include <gtest/gtest.h>

#include "gamefiles/teleport_file.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "rules/hex_steps.h"
#include "rules/teleport_walk.h"
#include "rules/territory_list.h"
#include "support/headless_rig.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::AddArmies;
using test::Army;
using test::ChangeField;
using test::FileBytes;
using test::FixtureFieldNumber;
using test::HeadlessRig;
using test::ReadField;
using test::WriteFixtureMap;

constexpr int kStart = 5050;  // an even row, far from the borders

TEST(TeleportWalk, SixRoundsTowardsTheTargetStayingOnceThere) {
  const struct {
    int to;
    std::array<int, 6> walk;
  } cases[] = {
      {5054, {5051, 5052, 5053, 5054, 5054, 5054}},  // four steps: the target twice more
      {5056, {5051, 5052, 5053, 5054, 5055, 5056}},  // six steps: reached
      {5057, {5051, 5052, 5053, 5054, 5055, 5056}},  // seven: one short
      {5049, {5049, 5049, 5049, 5049, 5049, 5049}},  // the neighbour to the west
      {kStart, {kStart, kStart, kStart, kStart, kStart, kStart}},
  };
  for (const auto& c : cases) EXPECT_EQ(TeleportWalk(kStart, c.to), c.walk) << c.to;
  // Every round one step nearer, and never off the map at a corner.
  for (int round = 0; round < 6; ++round)
    EXPECT_EQ(HexDistance(TeleportWalk(kStart, 1250)[round], 1250),
              HexDistance(kStart, 1250) - 1 - round);
  for (int r : TeleportWalk(1, 10000)) EXPECT_TRUE(r >= 1 && r <= kMapRecords) << r;
}

class TeleportGame : public ::testing::Test {
 protected:
  // Realm B's wizard 601 on kStart; tele1.dat holds `orders` below its headings.
  void Prepare(const std::string& orders) {
    WriteFixtureMap(rig_.dir(), [](int r, MapRecord& m) {
      if (r == 5051) m.terrain = kTerrainWater;
      if (r == 5151) m.terrain = kTerrainVolcano;
      if (r == 5052) m.owner = 'C';
    });
    AddArmies(rig_.dir(), 'B', {Army(601, kStart, 1, "Z1"), Army(201, kStart, 100, "K")});
    std::ofstream(rig_.dir().root() / "tele1.dat", std::ios::binary)
        << "Teleport vor der Bewegung\r\nSpielzug 3\r\n"
        << orders;
  }
  static std::string Order(const std::string& realm, int army, int record) {
    return realm + " " + std::to_string(army) + " " + FieldNo4(FixtureFieldNumber(record)) + "\r\n";
  }
  bool Run() {
    return rig_.Run([&] { Teleport(rig_.session()); });
  }
  int WizardField() {
    return ArmyFile(rig_.dir(), *RealmLetter::From('B')).Read(2)->mapRecord.value();
  }
  std::string Report() { return FileBytes(rig_.dir(), "bericht.B"); }

  HeadlessRig rig_{"type 1\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"};
};

TEST_F(TeleportGame, WithinReachTheWizardLandsAndSeesAroundTheTarget) {
  Prepare(Order("B", 601, 5054));
  ASSERT_TRUE(Run());
  EXPECT_EQ(WizardField(), 5054);
  EXPECT_EQ(ArmyFile(rig_.dir(), *RealmLetter::From('B')).Read(3)->mapRecord.value(), kStart);
  EXPECT_FALSE(rig_.dir().Exists("bericht.B"));
  // The 19 fields around the landing, each once; the owned one with its owner.
  TerritoryList list(rig_.dir(), *RealmLetter::From('B'));
  EXPECT_EQ(list.size(), 19);
  for (int r : SightPattern(5054)) EXPECT_NE(list.Find(r), 0) << r;
  EXPECT_EQ(list.At(list.Find(5052)).seenOwner, 'C');
  EXPECT_EQ(list.At(list.Find(5054)).seenOwner, kNoOwnerSeen);
  // The army letters of the map follow the wizard.
  EXPECT_EQ(TrimBlank(ReadField(rig_.dir(), 5054).armies), "B");
  EXPECT_EQ(TrimBlank(ReadField(rig_.dir(), kStart).armies), "B");  // army 201 stayed
}

TEST_F(TeleportGame, TooFarOnWaterOnAVolcanoAndUnknownOrders) {
  // Seven steps away: lands on 5056 and is reported; then one step back to
  // 5055; an unknown army and a realm that is no letter A-Z are skipped; the
  // empty line ends the orders.
  Prepare(Order("B", 601, 5057) + Order("B", 601, 5055) + "B 777 0001\r\nb 601 0001\r\n" + "\r\n" +
          Order("B", 601, 4000));
  ASSERT_TRUE(Run());
  EXPECT_EQ(WizardField(), 5055);
  const std::string report = Report();
  EXPECT_EQ(report, "Dein Zauberer 601 wollte von " + FieldNo4(FixtureFieldNumber(kStart)) +
                        " nach " + FieldNo4(FixtureFieldNumber(5057)) + " teleportieren -\r\n" +
                        "                  Das ist weiter als sechs Gemarken! Er landete auf " +
                        FieldNo4(FixtureFieldNumber(5056)) + ".\r\n");
}

TEST_F(TeleportGame, ALandingOnWaterOrAVolcanoIsReportedAndTaken) {
  Prepare(Order("B", 601, 5051) + Order("B", 601, 5151));
  ASSERT_TRUE(Run());
  EXPECT_EQ(WizardField(), 5151);
  EXPECT_EQ(Report(), "Dein Zauberer 601 wollte auf " + FieldNo4(FixtureFieldNumber(5051)) +
                          " landen. Leider ist hier Wasser.\r\n"
                          "                  Er blieb deshalb auf ....\r\n"
                          "Dein Zauberer 601 wollte auf " +
                          FieldNo4(FixtureFieldNumber(5151)) +
                          " landen. Leider ist hier Vulkan.\r\n"
                          "                  Er blieb deshalb auf ....\r\n");
}

TEST_F(TeleportGame, AnyOtherAnswerOrNoFileChangesNothing) {
  Prepare(Order("B", 601, 5054));
  const std::string before = FileBytes(rig_.dir(), "heere.B");
  HeadlessRig other("type 3\nkey Enter\n", rig_.dir().root());
  ASSERT_TRUE(other.Run([&] { Teleport(other.session()); }));
  HeadlessRig esc("key Esc\n", rig_.dir().root());
  ASSERT_TRUE(esc.Run([&] { Teleport(esc.session()); }));
  HeadlessRig missing("type 2\nkey Enter\n", rig_.dir().root());
  ASSERT_TRUE(missing.Run([&] { Teleport(missing.session()); }));
  EXPECT_EQ(FileBytes(rig_.dir(), "heere.B"), before);
  EXPECT_FALSE(rig_.dir().Exists("reich.B"));
}

// The generated game's two teleport files: tele1.dat within reach, tele2.dat
// one wizard too far.
TEST(TeleportGenerated, TheFirstFileLandsTheSecondFallsShort) {
  test::TempDir tmp;
  NewGameOptions options;
  options.size = GameSize::kSmall;
  options.seed = 7;
  GenerateGame(tmp / "spiel", options);
  const GameDir dir(tmp / "spiel");
  for (int file = 1; file <= 2; ++file) {
    SCOPED_TRACE(file);
    auto orders = ReadTeleportFile(dir, file == 1 ? kTeleportBeforeFile : kTeleportAfterFile);
    ASSERT_TRUE(orders && orders->size() == 1);
    const TeleportOrder& o = orders->front();
    const RealmLetter realm = *RealmLetter::Parse(o.realmWord);
    const int target =
        OpenMap(dir).index().RecordOf(FieldNumber(static_cast<int>(o.targetField)))->value();
    ArmyFile before(dir, realm);
    const int start =
        before.Read(before.FindLast(static_cast<int>(o.armyNumber)))->mapRecord.value();
    HeadlessRig rig("type " + std::to_string(file) + "\nkey Enter\nkey Enter\nkey Enter\n",
                    dir.root());
    ASSERT_TRUE(rig.Run([&] { Teleport(rig.session()); }));
    ArmyFile armies(dir, realm);
    const int at = armies.Read(armies.FindLast(static_cast<int>(o.armyNumber)))->mapRecord.value();
    const std::string report = FileBytes(dir, ReportFileName(realm));
    if (file == 1) {
      EXPECT_EQ(at, target);
      EXPECT_EQ(report.find("teleportieren"), std::string::npos);
    } else {
      EXPECT_NE(at, target);
      EXPECT_EQ(HexDistance(start, at), 6);
      EXPECT_NE(report.find("Das ist weiter als sechs Gemarken!"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace vardun
