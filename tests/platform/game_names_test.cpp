/*
 * Checks the mapping from a bare file name to its format: a table of names runs through
 * GameFileKindOf and IsGameFileName, which must agree on each row, and a second test looks for
 * duplicates in GameFileKinds.
 */
#include "platform/game_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vardun {
namespace {

TEST(GameNames, EveryNameHasItsFormatIgnoringCase) {
  struct Case {
    const char* name;
    // Empty for a name that both lookups must reject.
    std::optional<GameFileFormat> format;
  } cases[] = {
      {"land.dat", GameFileFormat::kLand},
      {"INDEX.DAT", GameFileFormat::kIndex},
      {"mine.dat", GameFileFormat::kMine},
      {"erob.log", GameFileFormat::kConquest},
      {"heere.A", GameFileFormat::kArmy},
      {"HEERE.q", GameFileFormat::kArmy},
      {"bau.C", GameFileFormat::kBuilding},
      {"reich.P", GameFileFormat::kTerritory},
      // bau.dat is the building orders' text, not a realm's building file.
      {"bau.dat", GameFileFormat::kText},
      {"zug.q", GameFileFormat::kText},
      {"sichtung.B", GameFileFormat::kText},
      {"spielzug.dat", GameFileFormat::kText},
      // Not the game's: other names, two letters, a digit, a path.
      {"heere.AB", std::nullopt},
      {"heere.1", std::nullopt},
      {"heere.", std::nullopt},
      {"vardun.toml", std::nullopt},
      {"../land.dat", std::nullopt},
      {"land.dat.neu", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<GameFileKind> kind = GameFileKindOf(c.name);
    // Fatal on a mismatch, because the comparison below dereferences c.format on the strength of
    // kind alone.
    ASSERT_EQ(kind.has_value(), c.format.has_value()) << c.name;
    if (kind) {
      EXPECT_EQ(kind->format, *c.format) << c.name;
    }
    EXPECT_EQ(IsGameFileName(c.name), c.format.has_value()) << c.name;
  }
  // A realm's file such as heere.A passes IsGameFileName but is not a whole name; case is ignored
  // here too.
  EXPECT_TRUE(IsWholeGameFileName("Spielzug.dat"));
  EXPECT_FALSE(IsWholeGameFileName("heere.A"));
}

TEST(GameNames, EachNameIsListedOnce) {
  std::set<std::string> seen;
  // The "x." prefix keeps a per-realm entry apart from another entry with the same name, so only a
  // repeat within one group makes insert return false.
  for (const GameFileKind& k : GameFileKinds())
    EXPECT_TRUE(seen.insert(std::string(k.perRealm ? "x." : "") + k.name).second) << k.name;
}

}  // namespace
}  // namespace vardun
