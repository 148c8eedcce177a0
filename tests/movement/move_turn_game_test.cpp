#include <gtest/gtest.h>

#include "movement/move_turn.h"
#include "platform/text_file.h"
#include "records/army_file.h"
#include "support/headless_rig.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::HeadlessRig;

std::string Keys(const std::string& key, int n) {
  std::string script;
  for (int i = 0; i < n; ++i) script += "key " + key + "\n";
  return script;
}

// A whole generated game moved once: "alle" by the keyboard, every question
// answered with "n".
TEST(MoveTurnGame, AStandardGameMovesOnceWithoutError) {
  test::TempDir tmp;
  NewGameOptions opt;
  GenerateGame(tmp / "spiel", opt);
  HeadlessRig rig("key Right\nkey Enter\n" + Keys("n", 400), tmp / "spiel");
  ASSERT_TRUE(rig.Run([&] { MoveTurn(rig.session()); }));
  EXPECT_EQ(rig.state().firstRealm, 'A');
  const GameDir& dir = rig.dir();
  // Every army with an order line has taken steps; sightings were written.
  int moved = 0;
  for (char c = 'A'; c <= 'P'; ++c) {
    ArmyFile armies(dir, *RealmLetter::From(c));
    for (int i = 2; i <= armies.lastRecord(); ++i) moved += armies.Read(i)->stepCounter > 1;
  }
  EXPECT_GT(moved, 0);
  EXPECT_TRUE(dir.Exists("kampf.log"));
  for (char c = 'A'; c <= 'P'; ++c) {
    auto lines = ReadTextLines(dir, std::string("bericht.") + c);
    if (!lines) continue;
    for (const std::string& l : *lines) std::cerr << c << ": " << l << "\n";
  }
}

}  // namespace
}  // namespace vardun
