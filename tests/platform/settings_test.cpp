// The settings file: its values, its errors with the file and the line, and
// the editor commands split into words as a shell would.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

TEST(Settings, ValuesAndCommandWords) {
  TempDir tmp;
  tmp.Write("v.toml",
            "sound = false\nwordstar = \"emacs -nw\"\ntse = [\"my editor\", \"-x\"]\n"
            "qedit = 'vim -c \"set ff=dos\" --'\nexit_directory = \"/tmp\"\n");
  Settings s = LoadSettings(tmp.path(), tmp / "v.toml", "/");
  EXPECT_FALSE(s.sound);
  // A setting given as one string is split into words, whereas an array is taken word by word, so
  // "my editor" below keeps its space.
  EXPECT_EQ(s.wordstar, (std::vector<std::string>{"emacs", "-nw"}));
  EXPECT_EQ(s.tse, (std::vector<std::string>{"my editor", "-x"}));
  // The single quotes belong to TOML and pass the inner double quotes on untouched. The word
  // splitter then removes those and keeps "set ff=dos" together.
  EXPECT_EQ(s.qedit, (std::vector<std::string>{"vim", "-c", "set ff=dos", "--"}));
  EXPECT_EQ(s.exitDirectory, "/tmp");
}

TEST(Settings, SplitCommandWords) {
  // Quoted and plain text that touch form one word, so "a b"c becomes a bc. Inside double quotes a
  // backslash is dropped before a quote or a dollar sign but stays before n. A pair of empty
  // quotes is one empty word, while empty text is a valid list of no words.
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
    ASSERT_TRUE(words) << c.text;
    EXPECT_EQ(*words, c.words) << c.text;
  }
  // A quote left open gives no list at all, which callers can tell apart from an empty list.
  EXPECT_FALSE(SplitCommandWords("emacs 'x"));
  EXPECT_FALSE(SplitCommandWords("emacs \"x"));
}

TEST(Settings, EditorFromTheEnvironmentIsSplit) {
  TempDir tmp;
  ::setenv("VISUAL", "emacs -nw", 1);
  // none.toml does not exist, and here that is no error: the editor comes from VISUAL instead. The
  // variable is cleared right after loading, because it would otherwise stay set for later tests
  // in the same process.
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
    // A new directory for each case keeps a screen file from an earlier run from spoiling the
    // check that none was written.
    TempDir tmp;
    std::filesystem::create_directory(tmp / "game");
    tmp.Write("game/spielzug.dat", " 1\r\n");
    // No --config is passed in this loop, so the program has to find vardun.toml in the game
    // directory by itself.
    tmp.Write("game/vardun.toml", c.text);
    tmp.Write("ev", "click 4 70\n");
    auto r =
        test::RunVardun("--game-dir " + (tmp / "game").string() + " --events " +
                            (tmp / "ev").string() + " --screen-out " + (tmp / "screen").string(),
                        tmp);
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_NE(r.err.find("vardun.toml, " + std::string(c.says)), std::string::npos)
        << c.text << r.err;
    EXPECT_FALSE(std::filesystem::exists(tmp / "screen")) << c.text;
  }
  // --config naming a file that does not exist.
  TempDir tmp;
  tmp.Write("spielzug.dat", " 1\r\n");
  tmp.Write("ev", "click 4 70\n");
  // A settings file asked for by name must exist, so the run fails here although the game
  // directory holds a turn file and the events are the same as above.
  auto r = test::RunVardun("--game-dir " + tmp.path().string() + " --config " +
                               (tmp / "fehlt.toml").string() + " --events " + (tmp / "ev").string(),
                           tmp);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("fehlt.toml: die Einstellungsdatei gibt es nicht"), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vardun
