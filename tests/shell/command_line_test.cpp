// The command line itself: seeds that would wrap around, show taking any
// path since it only reads, everything it says in German, and the mail verbs
// handed to the mail program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::RunVardun;
using test::TempDir;

// Everything but the seed is usable here, game directory, turn file and events alike, so the
// refusal can only come from the sign.
TEST(CommandLine, NegativeSeedsAreRefused) {
  TempDir tmp;
  tmp.Write("spielzug.dat", " 1\r\n");
  tmp.Write("ev", "click 4 70\n");
  auto r = RunVardun(
      "--game-dir " + tmp.path().string() + " --events " + (tmp / "ev").string() + " --seed -1",
      tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("nicht negativ"), std::string::npos) << r.err;
  r = RunVardun("new-game " + (tmp / "neu").string() + " --seed -5 --size small", tmp);
  EXPECT_EQ(r.status, 2);
  // The seed has to be checked before the new game's directory is created.
  EXPECT_FALSE(std::filesystem::exists(tmp / "neu"));
  // The first command line again with a valid seed ends with 0, which rules out the other
  // arguments as the cause.
  EXPECT_EQ(RunVardun("--game-dir " + tmp.path().string() + " --events " + (tmp / "ev").string() +
                          " --seed 18",
                      tmp)
                .status,
            0);
}

TEST(CommandLine, ShowTakesAnyPath) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "spiel");
  // The directory holds no spielzug.dat, which a start with --game-dir insists on; show has to do
  // without it.
  tmp.Write("spiel/zug.A", "201 K\r\n");
  auto r = RunVardun("show " + (tmp / "spiel" / "zug.A").string(), tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("201 K"), std::string::npos) << r.out;
}

// A verb is found after the options too; help lists every verb wherever it
// is asked for.
TEST(CommandLine, VerbsAreFoundWhereverTheyStand) {
  TempDir tmp;
  tmp.Write("spielzug.dat", " 4\r\n");
  const std::string game = tmp.path().string();
  for (const std::string& args :
       {"--game-dir " + game + " show spielzug.dat", "show --game-dir " + game + " spielzug.dat"}) {
    const auto r = RunVardun(args, tmp);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_NE(r.out.find(" 4"), std::string::npos) << args << "\n" << r.out;
  }
  for (const std::string& help : {std::string("--help"), "--game-dir " + game + " --help"}) {
    const auto r = RunVardun(help, tmp);
    EXPECT_EQ(r.status, 0) << help;
    for (const char* verb :
         {"map-picture", "show", "new-game", "letters", "check", "orders", "history", "undo"})
      EXPECT_NE(r.out.find("\n  " + std::string(verb) + " "), std::string::npos) << help << verb;
  }
}

// Help, refusals and reports of the command line are German; none of the
// parser's English texts reaches the game master.
TEST(CommandLine, EverythingItSaysIsGerman) {
  TempDir tmp;
  const std::string game = (tmp / "spiel").string();
  const struct {
    std::string args;
    int status;
    std::string says;  // on stdout for status 0, else on stderr
  } cases[] = {
      {"--help", 0, "Aufruf: "},
      {"--help", 0, "Optionen:\n  -h,--help                   diese Hilfe zeigen und beenden"},
      {"--help", 0, "Befehle:\n  map-picture"},
      {"new-game --help", 0, "Optionen:\n  -h,--help"},
      {"undo --help", 0, "N ZAHL"},
      {"frobnicate", 2, "Das folgende Argument war nicht erwartet: frobnicate"},
      {"undo abc", 2, "N: Der Wert abc ist keine ganze Zahl von 1 bis 100000"},
      {"undo 0", 2, "N: Der Wert 0 ist keine ganze Zahl von 1 bis 100000"},
      {"new-game " + game + " --turn 1000", 2,
       "--turn: Der Wert 1000 ist keine ganze Zahl von 1 bis 999"},
      {"new-game " + game + " --size huge", 2,
       "Der Wert huge ist nicht einer von small, standard, large"},
      {"new-game", 2, "VERZEICHNIS fehlt."},
      {"--screen-out x", 2, "--screen-out geht nur zusammen mit --events."},
      {"--seed abc", 2, "--seed: der Wert abc ist hier nicht erlaubt."},
      {"new-game " + game + " --size small --seed 4", 0, "Neues Spiel in " + game},
  };
  for (const auto& c : cases) {
    const auto r = RunVardun(c.args, tmp);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    const std::string& said = c.status == 0 ? r.out : r.err;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.args << "\n" << said;
    for (const char* english : {"Usage", "Options", "OPTIONS", "Print this", "Display program",
                                "not expected", "not in range", "is required", "requires",
                                "Run with", "New game", "REQUIRED", "Subcommands"})
      EXPECT_EQ((r.out + r.err).find(english), std::string::npos) << c.args << ": " << english;
  }
}

// `vardun` hands the mail verbs to the mail program beside it, with its whole
// command line; without that program it says so and writes nothing.
TEST(CommandLine, TheMailVerbsGoToTheMailProgramBesideIt) {
  TempDir tmp;
  const std::filesystem::path alone = tmp / "bin";
  std::filesystem::create_directories(alone);
  std::filesystem::copy_file(VARDUN_BINARY, alone / "vardun");
  std::filesystem::create_directories(tmp / "spiel");
  tmp.Write("spiel/spielzug.dat", " 1\r\n");
  for (const std::string verb : {"letters out", "orders --dry-run post"}) {
    const std::string cmd = (alone / "vardun").string() + " --game-dir " +
                            (tmp / "spiel").string() + " " + verb + " >" +
                            (tmp / "stdout").string() + " 2>" + (tmp / "stderr").string();
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << verb;
    EXPECT_EQ(WEXITSTATUS(rc), 2) << verb;
    EXPECT_NE(tmp.Read("stderr").find("Das Programm für die Mail-Befehle"), std::string::npos)
        << verb << ": " << tmp.Read("stderr");
  }
  EXPECT_FALSE(std::filesystem::exists(tmp / "spiel" / "out"));
  // Beside `vardun` in the build, the mail program carries the verb out.
  const test::RunResult ran = RunVardun(
      "--game-dir " + (tmp / "spiel").string() + " letters " + (tmp / "out").string(), tmp);
  EXPECT_NE((ran.out + ran.err).find("Keine Briefe"), std::string::npos) << ran.out << ran.err;
}

}  // namespace
}  // namespace vardun
