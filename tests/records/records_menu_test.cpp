// The army and building commands run from the menu of the real program on a
// generated game, headless: the realm picked, the armies sorted and printed,
// the sight ranges renewed without building orders.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "records/records_fixture.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

TEST(RecordCommandsFromTheMenu, SortPrintAndSightOnAGeneratedGame) {
  test::TempDir tmp;
  NewGameOptions opt;
  opt.seed = 5;
  opt.size = GameSize::kSmall;
  const auto game = tmp / "spiel";
  GenerateGame(game, opt);
  std::filesystem::remove(game / "bau.dat");
  const GameDir dir(game);
  const std::string tail = test::ArmyHeaderTail(dir, 'A');
  const std::size_t armies = test::ReadArmies(dir, 'A').size();

  // "dir *.heere" picks A; "( 6) sortieren", "(18) ausdrucken", "(13) bauen".
  tmp.Write("events", "click 18 25\nkey A\nclick 12 3\nclick 13 3\nclick 15 48\n");
  const auto run = test::RunVardun(
      "--game-dir " + game.string() + " --events " + (tmp / "events").string(), tmp);
  EXPECT_EQ(run.status, 0) << run.err;

  const auto sorted = test::ReadArmies(dir, 'A');
  ASSERT_EQ(sorted.size(), armies);
  for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1].number, sorted[i].number);
  EXPECT_EQ(test::ArmyHeaderTail(dir, 'A'), tail);

  const std::string list = test::FileBytes(dir, "heerprnt.A");
  EXPECT_EQ(list.rfind("Nr. Ort  Bewegung Anzahl RG  Hf  BP\r\n", 0), 0u);
  std::size_t lines = 0;
  for (char c : list) lines += c == '\n';
  EXPECT_EQ(lines, armies + 2);
  EXPECT_FALSE(dir.Exists("heerprnt.B"));

  for (char realm = 'A'; realm <= 'P'; ++realm) {
    if (!dir.Exists(ArmyFileName(test::Realm(realm)))) continue;
    const auto entries = test::ReadTerritory(dir, realm);
    std::set<int> fields;
    for (const TerritoryRecord& e : entries) fields.insert(e.mapRecord.value());
    EXPECT_EQ(fields.size(), entries.size()) << realm;
  }
}

}  // namespace
}  // namespace vardun
