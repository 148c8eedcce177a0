// The player's map: decoded and checked field by field against the realm's
// own files of a game after two whole turns, unchanged by anything the realm
// does not know, and the sightings of the last movement only.
#include "map/player_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "devices/psf_font.h"
#include "gamefiles/territory_file.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "support/played_game.h"
#include "support/png_read.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::Picture;
using test::ReadPng;
using test::RunVardun;
using test::TempDir;

// Tests assert this before they draw or call Colour, which dereferences the font without a check.
// The problem text is dropped because the callers print their own hint.
bool FontsInstalled() {
  std::string problem;
  return SystemCellFont(problem) != nullptr;
}

// Turns a palette entry into the RGB value that a decoded PNG holds, so the tests compare colours
// without repeating the palette.
Rgb Colour(PlayerMapColour c) {
  // Drawn once, on the first call, and kept for the thousands of later ones. The knowledge may
  // stay empty because only the palette is used, not the pixels.
  static const IndexedImage probe = [] {
    RealmKnowledge k;
    std::string problem;
    return DrawPlayerMap(k, 1, *SystemCellFont(problem));
  }();
  return probe.palette()[c];
}

// A file that cannot be opened reads as an empty string, so callers check first that the run which
// writes it succeeded.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the test itself reads from a realm's files.
struct Files {
  std::map<int, char> seen;  // map record -> seen owner
  // All of these hold map record numbers, not field numbers. The late sightings are a subset of
  // those at any time.
  std::set<int> ownArmies, buildings, sightedLate, sightedEver;
};

Files ReadFiles(const GameDir& dir, RealmLetter realm) {
  Files f;
  const OpenMap map(dir, FileAccess::kReadOnly);
  TerritoryFile territory(dir, realm, FileAccess::kReadOnly);
  // Entries are read from record 2 on, here and in the two files below, so a file whose last
  // record is 1 yields nothing.
  for (int i = 2; i <= territory.lastRecord(); ++i) {
    const auto e = territory.Read(i);
    // If a field were listed twice, the later entry would replace the earlier one.
    f.seen[e->mapRecord.value()] = e->seenOwner;
  }
  ArmyFile armies(dir, realm, FileAccess::kReadOnly);
  for (int i = 2; i <= armies.lastRecord(); ++i) {
    const auto a = armies.Read(i);
    // An army with a count of zero is not expected on the picture.
    if (a->count > 0) f.ownArmies.insert(a->mapRecord.value());
  }
  // The building file may be absent, which leaves the set empty.
  if (dir.Exists(BuildingFileName(realm))) {
    BuildingFile buildings(dir, realm, FileAccess::kReadOnly);
    for (int i = 2; i <= buildings.lastRecord(); ++i)
      f.buildings.insert(buildings.Read(i)->mapRecord.value());
  }
  // The lines of week 4 at the end of the file are the last movement's
  // final sightings; every line names a field the realm sighted at some time.
  auto lines = ReadTextLines(dir, RealmFileName("sichtung", realm));
  // Without a sightings file both sighted sets stay empty.
  if (lines) {
    // The walk goes backwards, and the flag falls for good at the first line of another week. With
    // weeks 4, 2, 4, 4 in file order, only the last two lines count as late, though all four
    // fields count as sighted at some time.
    bool tail = true;
    for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
      // The field number takes the four characters from offset 32, and the week is the single
      // digit at offset 12. A line shorter than 32 characters would make substr throw.
      const int field = static_cast<int>(WordValue(it->substr(32, 4)));
      const int record = map.RecordOfField(FieldNumber(field))->value();
      f.sightedEver.insert(record);
      tail = tail && (*it)[12] == '4';
      if (tail) f.sightedLate.insert(record);
    }
  }
  return f;
}

// One matching pixel is enough, because a marker covers only part of the square. A field with side
// 0 has no pixels and gives false.
bool SquareHas(const Picture& pic, const FieldPlace& p, Rgb colour) {
  for (int y = p.y; y < p.y + p.side; ++y)
    for (int x = p.x; x < p.x + p.side; ++x)
      if (pic.at(x, y) == colour) return true;
  return false;
}

TEST(PlayerMap, EveryFieldShowsWhatItsRealmKnows) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  const auto game = test::PlayedGame();
  ASSERT_FALSE(game.empty());
  const GameDir dir(game);
  TempDir tmp;
  const OpenMap map(dir, FileAccess::kReadOnly);
  // These count how often each kind of field was checked. The checks at the end need every count
  // above zero, so the test cannot pass by never reaching a branch.
  int own = 0, foreign = 0, unowned = 0, unknown = 0, sighted = 0, armies = 0;
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    SCOPED_TRACE(std::string("realm ") + letter);
    const RealmLetter realm = *RealmLetter::From(letter);
    const std::string out = (tmp / (std::string(1, letter) + ".png")).string();
    const auto r = RunVardun("--game-dir " + game.string() + " map-picture " + out +
                                 " --player --realm " + std::string(1, letter),
                             tmp);
    ASSERT_EQ(r.status, 0) << r.err;
    Picture pic;
    ASSERT_TRUE(ReadPng(out, pic));
    // The expected content comes from the test's own reading of the files. Only the window, and
    // with it the place of each field, is taken from the code under test.
    const Files files = ReadFiles(dir, realm);
    const MapWindow window = WindowOf(ReadRealmKnowledge(dir, map, realm, 3, ""));
    for (int record = 1; record <= kMapRecords; ++record) {
      const FieldPlace p = PlayerMapField(window, record, kPlayerMapDefaultScale);
      const auto known = files.seen.find(record);
      // Side 0 means that the field lies outside the window. That is allowed only for fields
      // missing from the realm's territory list.
      if (p.side == 0) {
        ASSERT_EQ(known, files.seen.end()) << "a known field outside the picture: " << record;
        continue;
      }
      // Markers may cover the terrain, so the plain terrain pixel is checked only where none of
      // these apply.
      const bool marked = files.ownArmies.count(record) || files.buildings.count(record) ||
                          files.sightedEver.count(record);
      if (files.sightedLate.count(record)) {
        EXPECT_TRUE(SquareHas(pic, p, Colour(kPmSightedArmy))) << record;
        ++sighted;
      }
      // A field sighted only before the last movement falls under neither this check nor the one
      // above: its colour is left open here.
      if (!files.sightedEver.count(record)) {
        EXPECT_FALSE(SquareHas(pic, p, Colour(kPmSightedArmy))) << record;
      }
      if (files.ownArmies.count(record)) {
        EXPECT_TRUE(SquareHas(pic, p, Colour(kPmOwnArmy))) << record;
        ++armies;
      } else {
        EXPECT_FALSE(SquareHas(pic, p, Colour(kPmOwnArmy))) << record;
      }
      if (known == files.seen.end()) {
        // A field that is not in the territory list but was sighted may carry a marker, so it need
        // not be dark.
        if (files.sightedEver.count(record)) continue;
        // Dark inside, whatever the map holds there.
        for (int y = p.y + 2; y < p.y + p.side - 2; ++y)
          for (int x = p.x + 2; x < p.x + p.side - 2; ++x)
            ASSERT_EQ(pic.at(x, y), Colour(kPmUnknown)) << record << " at " << x << "," << y;
        ++unknown;
        continue;
      }
      // The terrain comes from the real map, while the owner is compared with the realm's
      // territory list, which may be out of date.
      const MapRecord field = *map.Read(MapRecordNo(record));
      // The terrain colours follow one another from kPmTerrain, so terrain 3 is entry kPmTerrain +
      // 3.
      const Rgb terrain = Colour(static_cast<PlayerMapColour>(kPmTerrain + field.terrain));
      // The top right corner shows the owner as last seen: a frame for a
      // realm's field, the terrain for an unowned one.
      const Rgb corner = pic.at(p.x + p.side - 1, p.y);
      // The realm's own letter must be tested first, since it would also pass the next test.
      // Anything below 'A', such as a space, counts as unowned.
      if (known->second == letter) {
        EXPECT_EQ(corner, Colour(kPmOwnFrame)) << record;
        ++own;
      } else if (known->second >= 'A') {
        EXPECT_EQ(corner, Colour(kPmForeignFrame)) << record;
        ++foreign;
      } else {
        EXPECT_EQ(corner, terrain) << record;
        ++unowned;
      }
      if (!marked) {
        // Two pixels in from the corner, the sample avoids the frame that an owned field has at
        // its edge.
        EXPECT_EQ(pic.at(p.x + 2, p.y + 2), terrain) << record;
      }
    }
  }
  // Every kind of field was met.
  EXPECT_GT(own, 0);
  EXPECT_GT(foreign, 0);
  EXPECT_GT(unowned, 0);
  EXPECT_GT(unknown, 0);
  EXPECT_GT(sighted, 0);
  EXPECT_GT(armies, 0);
}

// Draws J's map twice from one game, changing only data outside J's own files in between. The two
// pictures must be identical byte for byte.
TEST(PlayerMap, WhatTheRealmDoesNotKnowChangesNothing) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  TempDir tmp;
  // Works on a copy, because the test rewrites the map and the files of other realms.
  const auto game = test::CopyPlayedGame(tmp);
  const GameDir dir(game);
  const std::string before = (tmp / "before.png").string(), after = (tmp / "after.png").string();
  const std::string args = "--game-dir " + game.string() + " map-picture ";
  auto r = RunVardun(args + before + " --player --realm J", tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  // J's list decides below which fields change only their owner and which change altogether.
  const Files files = ReadFiles(dir, *RealmLetter::From('J'));
  ASSERT_FALSE(files.seen.empty());
  // Picks the lowest record that J last saw as its own. The result is dereferenced at once, so J
  // must have at least one such field.
  const int ownField = std::find_if(files.seen.begin(), files.seen.end(), [](const auto& e) {
                         return e.second == 'J';
                       })->first;
  {
    // The map changes everywhere J does not look, and its owners change
    // where J does look.
    LandFile land(dir);
    for (int t = 1; t <= kMapRecords; ++t) {
      MapRecord m = *land.Read(MapRecordNo(t));
      if (files.seen.count(t)) {
        // The owner changes in every case: B becomes C, and anything else, J included, becomes B.
        m.owner = m.owner == 'B' ? 'C' : 'B';
      } else {
        // Adding one modulo 8 gives every terrain a different number that is still valid: 3
        // becomes 4 and 7 becomes 0.
        m.terrain = static_cast<int16_t>((m.terrain + 1) % 8);
        m.owner = 'B';
        m.rivers = m.roads = m.bridges = 7;
        m.building = 1;
      }
      ASSERT_TRUE(land.Write(MapRecordNo(t), m));
    }
  }
  // Other realms' armies stand on J's own field and their buildings on its
  // fields; they were not sighted.
  for (char other : {'B', 'L', 'H'}) {
    ArmyFile armies(dir, *RealmLetter::From(other));
    // Moves every army record the realm has. The building and army added afterwards make sure that
    // something stands there even if the realm had none.
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      ArmyRecord a = *armies.Read(i);
      a.mapRecord = MapRecordNo(ownField);
      armies.WriteOrThrow(i, a);
    }
    test::AddBuilding(dir, other, test::Building(ownField, 'B', "Fremd", BuildMonths::Finished()));
    test::AddArmies(dir, other, {test::Army(250, ownField, 500, "K")});
  }
  // Other realms' sightings and territory lists name J's fields.
  tmp.Write("game/sichtung.B", " 201 J  101 4    500K   1 5130  5130   500K   1\r\n");
  r = RunVardun(args + after + " --player --realm J", tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of the failure message.
  EXPECT_TRUE(ReadAll(before) == ReadAll(after)) << "J's map shows what J does not know";
}

TEST(PlayerMap, SightingsOfTheLastMovementOnly) {
  TempDir tmp;
  const GameDir dir(tmp.path());
  test::WriteFixtureMap(dir);
  // Field number n is map record 10001 - n.
  const auto line = [](int seen, char realm, int week, int field) {
    // The spacing is the format: the army number starts at offset 8, the week is at 12 and the
    // sighted field at 32. The army number must have three digits and the week one, or the later
    // columns shift.
    std::string l = " 201 " + std::string(1, realm) + "  " + std::to_string(seen) + " " +
                    std::to_string(week) + "    500K   1 " + FieldNo4(5000) + "  " +
                    FieldNo4(field) + "   300R   1";
    return l;
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<MapArmy> want;
  };
  // The expected lists are in order. In the first case army 301 ends at field 102, record 9899,
  // and comes before army 405 at record 9801, so the order is not by record. In the second, the
  // step from week 4 to week 0 starts a new run, which drops army 301.
  const Case cases[] = {
      {"one run, each army at its last field",
       {line(301, 'B', 0, 100), line(301, 'B', 1, 101), line(405, 'C', 2, 200),
        line(301, 'B', 4, 102)},
       {{10001 - 102, 301, 'B'}, {10001 - 200, 405, 'C'}}},
      {"an earlier run is passed over",
       {line(301, 'B', 1, 100), line(301, 'B', 4, 101), line(405, 'C', 0, 300),
        line(405, 'C', 2, 301)},
       {{10001 - 301, 405, 'C'}}},
      {"a run without week 0 starts where the week goes down",
       {line(301, 'B', 3, 100), line(405, 'C', 2, 300)},
       {{10001 - 300, 405, 'C'}}},
      {"short lines and fields without a record",
       {"kaputt", line(301, 'B', 1, 20000), line(405, 'C', 1, 7)},
       {{10001 - 7, 405, 'C'}}},
      {"no lines", {}, {}},
  };
  const OpenMap map(dir, FileAccess::kReadOnly);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = SightedInLastRun(c.lines, map);
    // A wrong size must stop the test here, because the loop indexes both lists.
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].record, c.want[i].record) << i;
      EXPECT_EQ(got[i].number, c.want[i].number) << i;
      EXPECT_EQ(got[i].realm, c.want[i].realm) << i;
    }
  }
}

TEST(PlayerMap, RequestsThatMakeNoPicture) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  TempDir tmp;
  std::filesystem::create_directory(tmp / "game");
  test::WriteFixtureMap(GameDir(tmp / "game"));
  const std::string out = (tmp / "x.png").string();
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // The lower-case b is refused like a missing realm: letters are not converted.
  const Case cases[] = {
      {" --player", 2, "braucht ein Reich"},
      {" --player --realm b", 2, "braucht ein Reich"},
      {" --player --realm B --view Flüsse", 2, "--view"},
      {" --player --realm B --menu", 2, "--menu"},
      {" --player --realm B --scale 9", 2, "--scale"},
      {" --player --realm B --scale 0", 2, "--scale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const auto r =
        RunVardun("--game-dir " + (tmp / "game").string() + " map-picture " + out + c.args, tmp);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // A realm that knows nothing gets the whole map dark, and nothing is made
  // for it in the game directory.
  const auto r = RunVardun(
      "--game-dir " + (tmp / "game").string() + " map-picture " + out + " --player --realm B", tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic;
  ASSERT_TRUE(ReadPng(out, pic));
  for (int record : {1, 5150, 10000}) {
    // A default MapWindow matches what a realm without knowledge gets, the whole map. The records
    // are the first, one in the middle and the last.
    const FieldPlace p = PlayerMapField(MapWindow{}, record, kPlayerMapDefaultScale);
    EXPECT_EQ(pic.at(p.x + p.side / 2, p.y + p.side / 2), Colour(kPmUnknown)) << record;
  }
  // The fixture wrote only the map files, so either of these could only have come from the run.
  EXPECT_FALSE(std::filesystem::exists(tmp / "game" / "reich.B"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "game" / "heere.B"));
}

}  // namespace
}  // namespace vardun
