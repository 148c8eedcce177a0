#include <gtest/gtest.h>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "movement/move_turn.h"
#include "platform/text_file.h"
#include "rules/territory_list.h"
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
  EXPECT_EQ(rig.state().realmRange.first(), 'A');
  EXPECT_EQ(rig.state().realmRange.last(), 'P');
  const GameDir& dir = rig.dir();
  LandFile land(dir, FileAccess::kReadOnly);
  int moved = 0;
  for (char c = 'A'; c <= 'P'; ++c) {
    const RealmLetter realm = *RealmLetter::From(c);
    ArmyFile armies(dir, realm, FileAccess::kReadOnly);
    TerritoryList list(dir, realm);
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      const ArmyRecord a = *armies.Read(i);
      moved += a.stepCounter > 2;
      // Every army stands on a field marked with its realm's letter.
      EXPECT_NE(land.Read(a.mapRecord)->armies.find(c), std::string::npos) << c << a.number;
      // An army that moved knows where it stands.
      if (a.stepCounter > 2) {
        EXPECT_NE(list.Find(a.mapRecord.value()), 0) << c << a.number;
      }
    }
    // The generated routes are all possible.
    for (const std::string& l :
         ReadTextLines(dir, "bericht." + realm.text()).value_or(std::vector<std::string>{}))
      EXPECT_FALSE(l.starts_with("Falsche Bewegung")) << c << ": " << l;
  }
  EXPECT_GT(moved, 50);
}

}  // namespace
}  // namespace vardun
