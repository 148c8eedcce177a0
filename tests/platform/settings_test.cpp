// The settings file: its values, its errors with the file and the line, the
// [letters] table, the same reading for every verb, and the editor commands
// split into words as a shell would.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "map/map_fixture.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

// One file holds the three ways to write a command. A plain string is split at blanks, while the
// elements of an array are taken as the words themselves, so "my editor" keeps its blank. The
// single-quoted TOML string carries double quotes through to the splitter, which then keeps `set
// ff=dos` as one word.
TEST(Settings, ValuesAndCommandWords) {
  TempDir tmp;
  tmp.Write("v.toml",
            "sound = false\nwordstar = \"emacs -nw\"\ntse = [\"my editor\", \"-x\"]\n"
            "qedit = 'vim -c \"set ff=dos\" --'\nexit_directory = \"/tmp\"\n");
  Settings s = LoadSettings(tmp.path(), tmp / "v.toml", "/");
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.wordstar, (std::vector<std::string>{"emacs", "-nw"}));
  EXPECT_EQ(s.tse, (std::vector<std::string>{"my editor", "-x"}));
  EXPECT_EQ(s.qedit, (std::vector<std::string>{"vim", "-c", "set ff=dos", "--"}));
  EXPECT_EQ(s.exitDirectory, "/tmp");
}

// The quoting rules, case by case. A closing quote does not end the word: `"a b"c d` gives `a bc`
// and `d`. Inside double quotes a backslash vanishes before a quote or a dollar sign but stays
// before an n. Empty quotes make one empty word, whereas empty text makes no word at all.
TEST(Settings, SplitCommandWords) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"emacs -nw", {"emacs", "-nw"}},
      {"  vi  ", {"vi"}},
      {"'/opt/my editor/bin/e' -a", {"/opt/my editor/bin/e", "-a"}},
      {"\"a b\"c d", {"a bc", "d"}},
      {"a\\ b", {"a b"}},
      {"\"x\\\"y\\$z\\n\"", {"x\"y$z\\n"}},
      {"$HOME/bin/e `date` ~ *", {"$HOME/bin/e", "`date`", "~", "*"}},  // nothing expanded
      {"e;rm -rf x|y", {"e;rm", "-rf", "x|y"}},                         // no shell
      {"''", {""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto words = SplitCommandWords(c.text);
    // Stops the test here when the text was refused, since the next line dereferences the result.
    ASSERT_TRUE(words) << c.text;
    EXPECT_EQ(*words, c.words) << c.text;
  }
  // An open quote of either kind gives no result, which differs from the empty text above: that
  // one succeeds with an empty list.
  EXPECT_FALSE(SplitCommandWords("emacs 'x"));
  EXPECT_FALSE(SplitCommandWords("emacs \"x"));
}

TEST(Settings, EditorFromTheEnvironmentIsSplit) {
  TempDir tmp;
  ::setenv("VISUAL", "emacs -nw", 1);
  // none.toml is never written, and the load goes on without it, so the words can only come from
  // VISUAL. The variable belongs to the whole process and must be set until the load is done, then
  // removed before other tests run.
  Settings s = LoadSettings(tmp.path(), tmp / "none.toml", "/");
  ::unsetenv("VISUAL");
  EXPECT_EQ(s.wordstar, (std::vector<std::string>{"emacs", "-nw"}));
}

// Each error names the file and the line; the program ends with status 2
// and writes nothing.
TEST(Settings, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"sound = \"yes\"\n", "Zeile 1: 'sound' muss true oder false sein"},
      {"# Kommentar\nexit_directory = 5\n", "Zeile 2: 'exit_directory' muss ein Text sein"},
      {"sound = true\n\nsonud = false\n", "Zeile 3: unbekannte Einstellung 'sonud'"},
      {"ascii_glyphs = 1\n", "Zeile 1: 'ascii_glyphs'"},
      {"wordstar = 7\n", "Zeile 1: 'wordstar'"},
      {"tse = [\"e\", 3]\n", "Zeile 1: 'tse'"},
      {"qedit = \"q 'x\"\n", "Zeile 1: 'qedit'"},
      {"[editoren]\nws = \"x\"\n", "Zeile 1: unbekannte Einstellung 'editoren'"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    std::filesystem::create_directory(tmp / "game");
    tmp.Write("game/spielzug.dat", " 1\r\n");
    tmp.Write("game/vardun.toml", c.text);
    tmp.Write("ev", "click 4 70\n");
    // Runs the real program, because the exit status and the text on stderr are what is tested
    // here. The turn file and the events are there so that the run gets as far as the settings.
    auto r =
        test::RunVardun("--game-dir " + (tmp / "game").string() + " --events " +
                            (tmp / "ev").string() + " --screen-out " + (tmp / "screen").string(),
                        tmp);
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_NE(r.err.find("vardun.toml, " + std::string(c.says)), std::string::npos)
        << c.text << r.err;
    // The screen file would be the output of this run; its absence shows that the program stopped
    // before writing it.
    EXPECT_FALSE(std::filesystem::exists(tmp / "screen")) << c.text;
  }
  // --config naming a file that does not exist.
  TempDir tmp;
  tmp.Write("spielzug.dat", " 1\r\n");
  tmp.Write("ev", "click 4 70\n");
  // A file named by --config must exist, unlike the missing file passed straight to LoadSettings
  // in the test before. There is no line to name, so the message has only the file.
  auto r = test::RunVardun("--game-dir " + tmp.path().string() + " --config " +
                               (tmp / "fehlt.toml").string() + " --events " + (tmp / "ev").string(),
                           tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("fehlt.toml: die Einstellungsdatei gibt es nicht"), std::string::npos)
      << r.err;
}

// The [letters] block exactly as the README shows it for the letters by e-mail.
std::string ReadmeLetters() {
  std::ifstream in(std::string(VARDUN_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  // Takes the last such block in the README, and only one whose first line is the [letters]
  // header.
  const std::size_t start = readme.rfind("```toml\n[letters]\n");
  EXPECT_NE(start, std::string::npos) << "the README shows no [letters] block";
  // Skips the opening fence, three backticks, `toml` and the line end, 3 + 4 + 1 = 8 characters,
  // so that the text begins with `[letters]`.
  const std::size_t body = start + 8;
  return readme.substr(body, readme.find("```", body) - body);
}

// The expected names, addresses and command repeat the README's example, so a change to that
// example must be made here too.
TEST(Settings, TheLettersTable) {
  TempDir tmp;
  // The top-level key has to come first: in TOML, a key after the [letters] header would belong to
  // that table.
  tmp.Write("v.toml", "sound = false\n" + ReadmeLetters());
  const Settings s = LoadSettings(tmp.path(), tmp / "v.toml", "/");
  EXPECT_FALSE(s.sound);
  ASSERT_TRUE(s.letters.sender);
  EXPECT_EQ(*s.letters.sender, (MailAddress{"Spielleitung Vardun", "spielleitung@example.org"}));
  EXPECT_EQ(s.letters.players,
            (std::map<char, MailAddress>{{'A', {"Erika Mustermann", "erika@example.org"}},
                                         {'B', {"Jürgen Müller", "juergen@example.org"}}}));
  // Dotted keys and sub-tables are the same table.
  tmp.Write("w.toml",
            "letters.sender.address = \"sl@example.org\"\n"
            "[letters.players.Q]\nname = \"Monster\"\naddress = \"q@example.org\"\n");
  const Settings w = LoadSettings(tmp.path(), tmp / "w.toml", "/");
  // A sender without a name is accepted and gets an empty one; only the address is required.
  EXPECT_EQ(*w.letters.sender, (MailAddress{"", "sl@example.org"}));
  EXPECT_EQ(w.letters.players.at('Q'), (MailAddress{"Monster", "q@example.org"}));
  // The sending: the code page 437 copy and the transfer agent's command.
  EXPECT_TRUE(s.letters.attachCp437);
  EXPECT_EQ(s.letters.sendmail, (std::vector<std::string>{"/usr/sbin/sendmail", "-t", "-oi", "-f",
                                                          "spielleitung@example.org"}));
  // w.toml sets neither key, so these are the defaults: no copy, and a command without `-f`,
  // although a sender is known.
  EXPECT_FALSE(w.letters.attachCp437);
  EXPECT_EQ(w.letters.sendmail, (std::vector<std::string>{"/usr/sbin/sendmail", "-t", "-oi"}));
}

// What cannot be used in [letters] is refused with the file and the line.
TEST(Settings, LettersErrorsNameTheLine) {
  const std::string kSender = "[letters]\nsender = { address = \"sl@example.org\" }\n";
  struct Case {
    std::string text;
    const char* says;
  } cases[] = {
      {"[letters.players]\nA = { name = \"X\", address = \"x@example.org\" }\n",
       "'letters.sender' fehlt"},
      {"[letters]\nsender = { address = \"sl example.org\" }\n",
       "Zeile 2: 'letters.sender': \"sl example.org\" ist keine E-Mail-Adresse"},
      {kSender + "[letters.players]\na = { address = \"x@example.org\" }\n",
       "Zeile 4: 'letters.players.a': kein Reichsbuchstabe A bis Z"},
      {kSender + "[letters.players]\nAB = { address = \"x@example.org\" }\n",
       "Zeile 4: 'letters.players.AB': kein Reichsbuchstabe"},
      {kSender + "[letters.players]\nA = { name = \"X\\r\\nBcc: y@example.org\", "
                 "address = \"x@example.org\" }\n",
       "Zeile 4: 'letters.players.A': der Name enthält Steuerzeichen"},
      {kSender + "[letters.players]\nA = { name = \"X\\u0085\", address = \"x@example.org\" }\n",
       "Steuerzeichen"},
      {"[letters]\nsender = { address = \"<sl@example.org>\\r\\nBcc: y@x\" }\n",
       "keine E-Mail-Adresse"},
      {"[letters]\nsender = \"sl@example.org\"\n",
       "Zeile 2: 'letters.sender' muss eine Tabelle mit name und address sein"},
      {"[letters]\nsender = { name = \"SL\" }\n", "Zeile 2: 'letters.sender' braucht eine address"},
      {"[letters]\nsender = { address = 5 }\n", "'letters.sender.address' muss ein Text sein"},
      {"[letters]\nsender = { adress = \"sl@example.org\" }\n",
       "Zeile 2: unbekannte Einstellung 'letters.sender.adress'"},
      {kSender + "\nsendmial = \"x\"\n", "Zeile 4: unbekannte Einstellung 'letters.sendmial'"},
      {kSender + "attach_cp437 = \"ja\"\n",
       "Zeile 3: 'letters.attach_cp437' muss true oder false sein"},
      {kSender + "sendmail = \"\"\n", "Zeile 3: 'letters.sendmail' nennt kein Programm"},
      {kSender + "sendmail = []\n", "Zeile 3: 'letters.sendmail' nennt kein Programm"},
      {kSender + "sendmail = \"msmtp 'x\"\n", "Anführungszeichen ist nicht geschlossen"},
      {"letters = 3\n", "Zeile 1: [letters] muss eine Tabelle sein"},
      {"[letters\n", "Zeile 1"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    tmp.Write("v.toml", c.text);
    try {
      LoadSettings(tmp.path(), tmp / "v.toml", "/");
      // Reached only if the load did not throw, which means the faulty text was accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SettingsError& e) {
      // Checked apart from the expected text, because some cases give only a part of the message
      // without the line.
      EXPECT_NE(e.message.find("v.toml, "), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(c.says), std::string::npos) << c.text << "\n" << e.message;
    }
  }
}

// Every verb that reads the settings reads them alike: the README's
// [letters] block opens the game, and an unknown key stops each verb with the
// same message and status 2 before it writes anything.
TEST(Settings, EveryVerbReadsTheSameSettings) {
  struct Verb {
    const char* name;
    std::string args;  // after --game-dir GAME
  };
  // Builds the arguments anew for each directory, since they contain its paths. new-game stands
  // last because it is aimed at the same game folder the verbs before it read.
  const auto verbs = [](const TempDir& tmp) {
    return std::vector<Verb>{
        {"events", "--events " + (tmp / "ev").string()},
        {"letters", "letters " + (tmp / "briefe").string()},
        {"new-game", "new-game " + (tmp / "game").string() + " --size small --seed 1 --force"},
    };
  };
  const auto makeGame = [](const TempDir& tmp, const std::string& toml) {
    std::filesystem::create_directory(tmp / "game");
    tmp.Write("game/spielzug.dat", " 3\r\n");
    // The byte 0x81 is ü in code page 437; the escape ends there because r is no hex digit.
    tmp.Write("game/brief.A", "Brief f\x81r A\r\n");
    test::WriteFixtureMap(GameDir(tmp / "game"));  // the letter's map is drawn from it
    tmp.Write("game/vardun.toml", toml);
    tmp.Write("ev", "click 4 70\n");
  };

  {
    TempDir tmp;
    makeGame(tmp, ReadmeLetters());
    for (const Verb& v : verbs(tmp)) {
      const auto r = test::RunVardun("--game-dir " + (tmp / "game").string() + " " + v.args, tmp);
      EXPECT_EQ(r.status, 0) << v.name << ": " << r.err;
    }
    // Shows that the letters verb did its work and did not merely end with status 0.
    EXPECT_TRUE(std::filesystem::exists(tmp / "briefe/brief.A.eml"));
  }

  const struct {
    std::string toml;
    const char* says;
  } refused[] = {
      {"bogus_top = 1\n", "vardun.toml, Zeile 1: unbekannte Einstellung 'bogus_top'"},
      {ReadmeLetters() + "[letters.extra]\nx = 1\n",
       "vardun.toml, Zeile 9: unbekannte Einstellung 'letters.extra'"},
  };
  for (const auto& c : refused) {
    std::string first;
    // This list serves only for its length. The verb itself is taken below from a list built for
    // the run's own directory, so each verb starts with a fresh game.
    for (std::size_t i = 0; i < verbs(TempDir()).size(); ++i) {
      TempDir tmp;
      makeGame(tmp, c.toml);
      const Verb v = verbs(tmp)[i];
      // Counts the entries of the game folder, to be compared after the run.
      const auto before = std::distance(std::filesystem::directory_iterator(tmp / "game"),
                                        std::filesystem::directory_iterator());
      const auto r = test::RunVardun("--game-dir " + (tmp / "game").string() + " " + v.args, tmp);
      EXPECT_EQ(r.status, 2) << v.name << " " << c.toml;
      EXPECT_NE(r.err.find("vardun: Fehler in den Einstellungen: "), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << v.name << ": " << r.err;
      // Cuts off everything before the line number, because the path of the settings file may
      // differ from one temporary directory to the next. The first verb's remainder then becomes
      // the measure for the others.
      const std::string message = r.err.substr(r.err.find("Zeile"));
      if (first.empty()) first = message;
      EXPECT_EQ(message, first) << v.name;
      EXPECT_FALSE(std::filesystem::exists(tmp / "briefe")) << v.name;
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp / "game"),
                              std::filesystem::directory_iterator()),
                before)
          << v.name << " wrote into the game";
    }
  }
}

}  // namespace
}  // namespace vardun
