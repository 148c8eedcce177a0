// The files of a new game: their sizes and record counts, the map index in
// both directions, the text files of the first turn, byte-identical games
// from one seed, and a directory that holds a game already.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/game_dir.h"
#include "platform/text_file.h"
#include "support/run_vardun.h"
#include "worldgen/generated_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using test::Generated;
using test::LoadedGame;
using test::TempDir;

// Binary mode keeps the CR LF pairs as they are on disk, which the line ending and size checks
// rely on. A file that can't be opened reads as an empty string.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of a directory with its bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  // The map is keyed by file name, so the order in which the directory lists its files has no
  // effect, and comparing two maps finds a missing, an extra and a changed file alike.
  std::map<std::string, std::string> out;
  for (const std::string& name : GameDir(dir).List()) out[name] = Bytes(dir / name);
  return out;
}

TEST(NewGameFiles, HaveTheirRecordLengthsAndCounts) {
  for (GameSize size : {GameSize::kSmall, GameSize::kLarge}) {
    const LoadedGame& g = Generated(3, size);
    // These lengths are fixed whatever the size of the game: 10000 map records of 36 bytes make
    // 360000, and 9999 index entries of 2 bytes make 19998.
    EXPECT_EQ(fs::file_size(g.dir / "land.dat"), 10000u * 36);
    EXPECT_EQ(fs::file_size(g.dir / "index.dat"), 9999u * 2);
    // The mine file has no header record: its length is the number of deposits times 6, and
    // LoadGame reads it from record 1.
    EXPECT_EQ(fs::file_size(g.dir / "mine.dat"), g.mines.size() * 6);
    for (const auto& realm : g.realms) {
      const std::string x(1, realm.letter);
      // The extra record is the header, which is why LoadGame reads armies, buildings and
      // territory from record 2. A realm with 9 armies has a file of 200 bytes and a last record
      // of 10.
      EXPECT_EQ(fs::file_size(g.dir / ("heere." + x)), (realm.armies.size() + 1) * 20);
      EXPECT_EQ(realm.header.lastRecord, static_cast<int>(realm.armies.size()) + 1);
      EXPECT_EQ(fs::file_size(g.dir / ("bau." + x)), (realm.buildings.size() + 1) * 80);
      EXPECT_EQ(fs::file_size(g.dir / ("reich." + x)), (realm.territory.size() + 1) * 4);
      // The archive holds last turn's copy of every army file.
      EXPECT_EQ(Bytes(g.archive / ("heere." + x)), Bytes(g.dir / ("heere." + x)));
      for (const char* base : {"zug.", "ruest."}) EXPECT_TRUE(fs::exists(g.dir / (base + x)));
    }
    // The monsters' file has a lower-case letter and is not among the realms, so the loop above
    // doesn't reach it.
    EXPECT_EQ(Bytes(g.archive / "heere.q"), Bytes(g.dir / "heere.q"));
    for (const char* name :
         {"spielzug.dat", "zauber.lst", "bau.dat", "tele1.dat", "tele2.dat", "monster.q"})
      EXPECT_TRUE(fs::exists(g.dir / name)) << name;
  }
}

TEST(NewGameFiles, IndexAndFieldNumbersAgreeBothWays) {
  const LoadedGame& g = Generated(1, GameSize::kSmall);
  int differ = 0, numbered = 0;
  for (int r = 1; r <= kMapRecords; ++r) {
    const int n = g.at(r).fieldNumber.value();
    // A record number is 100 times the row plus the column. Rows 1 to 98 and columns 1 to 99 are
    // in play: 101 is the first such record and 9899 the last, while 100, 9800 and 9900 are border
    // and must carry field number 0.
    const bool inPlay = r / 100 >= 1 && r / 100 <= 98 && r % 100 != 0;
    EXPECT_EQ(n != 0, inPlay) << r;
    if (n == 0) continue;
    ++numbered;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 9999);
    EXPECT_EQ(g.index[static_cast<std::size_t>(n)], r) << "field " << n;
    differ += n != r;
  }
  EXPECT_EQ(numbered, 98 * 99);
  // No field may carry its own record number. Code that mixes up the two numbers therefore can't
  // get the right field by luck in a generated game.
  EXPECT_EQ(differ, numbered);
  // The way back, from index to map. 9999 entries face 98 * 99 = 9702 numbered fields, so the 297
  // field numbers left over hold 0 and are passed over.
  for (std::size_t n = 1; n < g.index.size(); ++n) {
    const int r = g.index[n];
    if (r == 0) continue;
    ASSERT_GE(r, 1);
    ASSERT_LE(r, kMapRecords);
    EXPECT_EQ(g.at(r).fieldNumber.value(), static_cast<int>(n));
  }
}

TEST(NewGameFiles, TextFilesAreCrLfLinesWithTheirHeadings) {
  const LoadedGame& g = Generated(2, GameSize::kSmall);
  for (const std::string& name : GameDir(g.dir).List()) {
    const bool text = name.rfind("zug.", 0) == 0 || name.rfind("ruest.", 0) == 0 ||
                      name == "bau.dat" || name == "zauber.lst" || name == "spielzug.dat" ||
                      name.rfind("tele", 0) == 0 || name == "monster.q";
    if (!text) continue;
    const std::string bytes = Bytes(g.dir / name);
    // This must stop the test for a shorter file, since the start position size() - 2 below would
    // wrap around.
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n') {
        // The position is tested first, so a line feed as the very first byte fails the check and
        // no byte before the start is read.
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name;
      }
    // Headings are read as items: no comma, no quotation mark.
    const auto lines = *ReadTextLines(GameDir(g.dir), name);
    // The second bound is for spielzug.dat, which has a single line.
    for (std::size_t i = 0; i < 2 && i < lines.size(); ++i)
      EXPECT_EQ(lines[i].find_first_of(",\""), std::string::npos) << name << ": " << lines[i];
  }
  // Generated sets only the seed and the size, so the turn number is the default of
  // NewGameOptions.
  EXPECT_EQ(*ReadTextLines(GameDir(g.dir), "spielzug.dat"), std::vector<std::string>{"1"});
}

TEST(NewGame, OneSeedGivesByteIdenticalGamesAndAnotherSeedAnotherWorld) {
  TempDir a, b, c;
  NewGameOptions opt;
  opt.seed = 42;
  opt.size = GameSize::kSmall;
  opt.turn = 17;
  GenerateGame(a / "spiel", opt);
  GenerateGame(b / "spiel", opt);
  // The options are the same object, unchanged between the two calls, so only the directories
  // differ. The archive is compared as well: GenerateGame puts it in "alt", beside the game
  // directory.
  EXPECT_EQ(Contents(a / "spiel"), Contents(b / "spiel"));
  EXPECT_EQ(Contents(a / "alt"), Contents(b / "alt"));
  EXPECT_EQ(Bytes(a / "spiel" / "spielzug.dat"), "17\r\n");
  opt.seed = 43;
  GenerateGame(c / "spiel", opt);
  // The map is what has to differ. A file such as spielzug.dat depends on the turn alone and would
  // be equal under both seeds.
  EXPECT_NE(Bytes(a / "spiel" / "land.dat"), Bytes(c / "spiel" / "land.dat"));
  // Nothing of the work is left behind.
  for (const auto& entry : fs::directory_iterator(a.path() / "spiel"))
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
}

TEST(NewGame, RefusesADirectoryWithAGameUnlessForced) {
  TempDir tmp;
  const fs::path dir = tmp / "spiel";
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  fs::create_directories(dir);
  tmp.Write("spiel/notiz.txt", "bleibt");
  // Of the three files put here, the report alone counts as part of a game, in capitals too. It is
  // enough for the refusal, and it is the one that a forced run removes; the note and the settings
  // stay.
  tmp.Write("spiel/BERICHT.C", "vom alten Spiel");
  tmp.Write("spiel/vardun.toml", "sound = false\n");
  EXPECT_THROW(GenerateGame(dir, opt), NewGameError);
  EXPECT_FALSE(fs::exists(dir / "land.dat")) << "nothing written";
  EXPECT_EQ(tmp.Read("spiel/BERICHT.C"), "vom alten Spiel");

  opt.force = true;
  GenerateGame(dir, opt);
  EXPECT_FALSE(fs::exists(dir / "BERICHT.C")) << "the old game's files are gone";
  EXPECT_EQ(tmp.Read("spiel/notiz.txt"), "bleibt");
  EXPECT_TRUE(fs::exists(dir / "vardun.toml"));
  const auto first = Contents(dir);

  // The option has to be taken back, or the next call would replace the game just made. The
  // contents saved above then show that the refused call changed nothing.
  opt.force = false;
  try {
    GenerateGame(dir, opt);
    // Reached only if no exception came. The call is caught by hand here because the message is
    // checked too: it must name the option that overrides the refusal.
    ADD_FAILURE() << "a second game over the first";
  } catch (const NewGameError& e) {
    EXPECT_NE(std::string(e.what()).find("--force"), std::string::npos);
  }
  EXPECT_EQ(Contents(dir), first);

  // An archive that holds army files is not overwritten either.
  TempDir other;
  // There is no game directory at all here, so the army file in the archive is the sole ground for
  // refusing.
  fs::create_directories(other / "alt");
  other.Write("alt/heere.A", "alt");
  EXPECT_THROW(GenerateGame(other / "spiel", opt), NewGameError);
  EXPECT_EQ(other.Read("alt/heere.A"), "alt");
}

// Case doesn't matter, and the ending must be complete: two letters, a digit, an empty ending or a
// shortened "da" make the name a foreign one.
TEST(NewGame, KnowsTheNamesOfGameFiles) {
  for (const char* name : {"land.dat", "LAND.DAT", "heere.q", "heere.A", "zug.alt", "bericht.P",
                           "reich.c", "monster.bak", "bau.err", "sichtb.D", "tele2.dat"})
    EXPECT_TRUE(IsGameFileName(name)) << name;
  for (const char* name : {"vardun.toml", "notiz.txt", "heere.AB", "heere.1", "zug.", "land.da"})
    EXPECT_FALSE(IsGameFileName(name)) << name;
}

using test::RunResult;
using test::RunVardun;

TEST(NewGameCommandLine, WritesAGameAndRefusesASecondOne) {
  TempDir tmp;
  const std::string dir = (tmp / "demo").string();
  RunResult r = RunVardun("new-game " + dir + " --seed 9 --size small --turn 4", tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Startwert 9"), std::string::npos) << r.out;
  EXPECT_EQ(tmp.Read("demo/spielzug.dat"), "4\r\n");
  EXPECT_TRUE(fs::exists(tmp / "alt" / "heere.A"));

  // The turn is left out on purpose. A game written by this call would start at turn 1, so the 4
  // still found afterwards proves that the refusal came before any writing of that file.
  r = RunVardun("new-game " + dir + " --seed 9 --size small", tmp);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("schon ein Spiel"), std::string::npos) << r.err;
  EXPECT_EQ(tmp.Read("demo/spielzug.dat"), "4\r\n");

  r = RunVardun("new-game " + dir + " --seed 9 --size small --force", tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(tmp.Read("demo/spielzug.dat"), "1\r\n");

  EXPECT_NE(RunVardun("new-game " + dir + " --size huge", tmp).status, 0);
  // With --force the existing game is no obstacle, so the failure must come from turn 0 itself.
  EXPECT_NE(RunVardun("new-game " + dir + " --turn 0 --force", tmp).status, 0);
}

}  // namespace
}  // namespace vardun
