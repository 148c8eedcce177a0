// Game files that are links or special files: nothing is created, read or
// written through a link or in a pipe, and the refusal names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/game_file.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::TempDir;

template <typename F>
std::string Refusal(F&& f) {
  try {
    f();
  } catch (const GameFileError& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(SpecialFiles, LinksAndPipesAmongTheGameFilesAreRefused) {
  TempDir outside, tmp;
  std::filesystem::create_directory(tmp / "game");
  const GameDir dir(tmp / "game");
  outside.Write("ziel.txt", "fremd\r\n");
  // A dangling link, a link to a file outside, a named pipe.
  std::filesystem::create_symlink(outside / "neu.dat", tmp / "game" / "heere.C");
  std::filesystem::create_symlink(outside / "ziel.txt", tmp / "game" / "peilung.A");
  ASSERT_EQ(::mkfifo((tmp / "game" / "peilung.B").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((tmp / "game" / "land.dat").c_str(), 0600), 0);

  struct Case {
    const char* file;
    std::function<void()> use;
  } cases[] = {
      {"heere.C", [&] { RecordFile(dir, "heere.C", 80); }},
      {"heere.C", [&] { RecordFile(dir, "HEERE.c", 80, FileAccess::kReadOnly); }},
      {"heere.C", [&] { TextAppender(dir, "heere.C"); }},
      {"heere.C", [&] { WriteTextFile(dir, "heere.C", {"x"}); }},
      {"peilung.A", [&] { TextAppender(dir, "peilung.A").WriteLine("x"); }},
      {"peilung.A", [&] { ReadTextLines(dir, "peilung.a"); }},
      {"peilung.A", [&] { RewriteWithBackup(dir, "peilung.A", "peilung.alt", {"x"}); }},
      {"peilung.B", [&] { TextAppender(dir, "peilung.B").WriteLine("x"); }},
      {"peilung.B", [&] { ReadTextLines(dir, "peilung.B"); }},
      {"land.dat", [&] { RecordFile(dir, "land.dat", 32); }},
      {"land.dat", [&] { RecordFile(dir, "land.dat", 32, FileAccess::kReadOnly); }},
  };
  for (const Case& c : cases) {
    const std::string why = Refusal(c.use);
    EXPECT_NE(why.find(c.file), std::string::npos) << c.file << ": " << why;
  }
  EXPECT_FALSE(std::filesystem::exists(outside / "neu.dat"));
  EXPECT_EQ(outside.Read("ziel.txt"), "fremd\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "game" / "peilung.A"));
}

// spielzug.dat is read like the other text files: a huge one is refused at
// once, without reading it.
TEST(SpecialFiles, AHugeTurnFileIsRefusedAtOnce) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "game");
  {
    std::ofstream out(tmp / "game" / "spielzug.dat");
    out << " 3\r\n";
  }
  std::filesystem::resize_file(tmp / "game" / "spielzug.dat", 1ull << 30);  // sparse
  tmp.Write("ev", "click 4 70\n");
  auto r = test::RunVardun(
      "--game-dir " + (tmp / "game").string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("spielzug.dat: viel zu groß"), std::string::npos) << r.err;
  std::filesystem::remove(tmp / "game" / "spielzug.dat");
  ASSERT_EQ(::mkfifo((tmp / "game" / "spielzug.dat").c_str(), 0600), 0);
  r = test::RunVardun(
      "--game-dir " + (tmp / "game").string() + " --events " + (tmp / "ev").string(), tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("spielzug.dat"), std::string::npos) << r.err;
}

// Every verb on a game whose spielzug.dat or land.dat is a pipe or a link
// ends with a message naming the file, at once: no abort, no wait on the
// pipe.
TEST(SpecialFiles, VerbsRefuseAPipeOrALinkAsAGameFile) {
  struct Verb {
    const char* words;
    bool readsTurn, readsMap;  // spielzug.dat, land.dat
  } verbs[] = {{"check", true, true},
               {"map-picture OUT", false, true},
               {"map-picture OUT --player --realm A", true, true},
               {"letters OUT", true, false},
               {"show FILE", true, true},
               {"history", false, false}};
  for (const char* file : {"spielzug.dat", "land.dat"}) {
    for (bool pipe : {true, false}) {
      TempDir tmp;
      NewGameOptions opt;
      opt.size = GameSize::kSmall;
      const std::filesystem::path game = tmp / "spiel";
      GenerateGame(game, opt);
      tmp.Write("fremd", " 7\r\n");
      std::filesystem::remove(game / file);
      if (pipe)
        ASSERT_EQ(::mkfifo((game / file).c_str(), 0600), 0);
      else
        std::filesystem::create_symlink(tmp / "fremd", game / file);
      for (const Verb& v : verbs) {
        std::string verb = v.words;
        if (auto at = verb.find("OUT"); at != std::string::npos)
          verb.replace(at, 3, (tmp / "aus").string());
        if (auto at = verb.find("FILE"); at != std::string::npos) verb.replace(at, 4, file);
        const bool reads = std::string(file) == "spielzug.dat" ? v.readsTurn : v.readsMap;
        const std::string cmd = "timeout 20 " + std::string(VARDUN_BINARY) + " --game-dir " +
                                game.string() + " " + verb + " >/dev/null 2>" +
                                (tmp / "err").string();
        const int rc = std::system(cmd.c_str());
        const std::string what = std::string(file) + (pipe ? " pipe, " : " link, ") + verb;
        ASSERT_TRUE(WIFEXITED(rc)) << what;
        const int status = WEXITSTATUS(rc);
        const std::string err = tmp.Read("err");
        if (!reads) {
          EXPECT_EQ(status, 0) << what << ": " << err;
          continue;
        }
        EXPECT_TRUE(status == 1 || status == 2) << what << ": status " << status << " " << err;
        EXPECT_NE(err.find(file), std::string::npos) << what << ": " << err;
        EXPECT_EQ(err.find("terminate"), std::string::npos) << what << ": " << err;
      }
      EXPECT_EQ(tmp.Read("fremd"), " 7\r\n");
    }
  }
}

// Links planted under the names of temporary files (NAME.neu beside every
// game file and history file) are never written through: undo puts the
// game back, the files outside stay as they were.
TEST(SpecialFiles, WritesNeverFollowLinksAtTemporaryNames) {
  TempDir tmp;
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  const std::filesystem::path game = tmp / "spiel";
  GenerateGame(game, opt);
  const std::filesystem::path script =
      std::filesystem::path(VARDUN_SOURCE_DIR) / "tests/turn/whole_turn/script/turn1";
  // The monster step writes monster.q anew and makes zug.q.
  const std::string before = tmp.Read("spiel/monster.q");
  auto step = test::RunVardun(
      "--game-dir " + game.string() + " --events " + (script / "02_monster.events").string(), tmp);
  ASSERT_EQ(step.status, 0) << step.err;
  ASSERT_TRUE(std::filesystem::exists(game / "zug.q"));

  int planted = 0;
  for (const auto& folder : {game, game / ".verlauf", game / ".verlauf" / "daten"}) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
      if (!e.is_regular_file()) continue;
      const std::string target = "fremd-" + std::to_string(planted++);
      tmp.Write(target, "fremd");
      std::filesystem::create_symlink(tmp / target, e.path().string() + ".neu");
    }
  }
  ASSERT_GT(planted, 10);
  auto undo = test::RunVardun("--game-dir " + game.string() + " undo", tmp);
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_NE(tmp.Read("spiel/spielzug.dat"), before);
  for (int i = 0; i < planted; ++i) EXPECT_EQ(tmp.Read("fremd-" + std::to_string(i)), "fremd") << i;
  EXPECT_FALSE(std::filesystem::is_symlink(game / "spielzug.dat"));
}

}  // namespace
}  // namespace vardun
