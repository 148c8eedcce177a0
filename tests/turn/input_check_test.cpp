// `vardun check`: the findings of broken lines in small hand-made games, a
// game without mistakes, the demo game's planted mistakes, and the command
// line's output and exit status. The game's files never change.
#include "turn/input_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "map/map_fixture.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::AddArmies;
using test::AddBuilding;
using test::Army;
using test::Building;
using test::FixtureFieldNumber;
using test::TempDir;
using test::WriteFixtureMap;

// Gives the field number the order files use for a fixture map record. Numbers run against the
// records: record 5050 is field 4951, and record 5052 is 4949.
std::string F4(int r) {
  return FieldNo4(FixtureFieldNumber(r));
}

// Every file of a directory and its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  // Keyed by file name, so comparing two snapshots shows a file added, removed or changed,
  // whatever order the directory is read in.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    files[e.path().filename().string()] =
        test::FileBytes(GameDir(dir), e.path().filename().string());
  return files;
}

// Realm A owns a strip around 5050 with a finished Burg there; 5150 is
// water, 5250 mountains two levels up from the lowland around it; its
// warriors 201 and 202 and wizard 601 stand on 5050, ship 401 on 5150.
class CheckGame : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureMap(dir_, [](int r, MapRecord& m) {
      // The edges matter to the tests: 5052 and 5058 lie inside A's land, while 5040 lies outside
      // and serves as foreign ground for the armament and building orders.
      if (r >= 5045 && r <= 5060) m.owner = 'A';
      if (r == 5050) m.building = 1;
      if (r == 5150) m.terrain = kTerrainWater;
    });
    // An order repeats its army's count, kind and number of leaders, and the check compares them.
    // Changing a value here means changing the order lines in the tests too.
    AddArmies(dir_, 'A',
              {Army(201, 5050, 1000, "K", 2), Army(202, 5050, 500, "K", 1),
               Army(601, 5050, 1, "Z1", 0), Army(401, 5150, 3, "TS", 1)});
    AddBuilding(dir_, 'A', Building(5050, 'B', "Eck", BuildMonths::Finished()));
    // The only monster in the game, so an order for 951 names one that does not exist.
    AddArmies(dir_, 'Q', {Army(950, 3000, 1, "Dr", 0)});
  }
  // Binary mode keeps the \r\n as written. A second call with the same name replaces the file.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(tmp_.path() / name, std::ios::binary) << text;
  }
  // The findings as "file:line:Level:message" in UTF-8.
  std::vector<std::string> Findings() {
    // Taken before and after the check, so every test that asks for findings also proves that the
    // check wrote nothing.
    const auto before = Snapshot(tmp_.path());
    std::vector<std::string> out;
    // Turn 3 matches the "Zug 3" headings of the order files the tests write.
    for (const Finding& f : CheckTurnInputs(dir_, {}, 3)) {
      const char* level = f.severity == Severity::kError     ? "F"
                          : f.severity == Severity::kWarning ? "W"
                                                             : "H";
      // The message is converted from code page 437 so that its umlauts compare equal to the UTF-8
      // literals in this file.
      out.push_back(f.file + ":" + std::to_string(f.line) + ":" + level + ":" +
                    Cp437ToUtf8(f.message));
    }
    EXPECT_EQ(Snapshot(tmp_.path()), before);
    return out;
  }
  // Compares only the beginning, so an expected text may stop early, as "Heer 202 steht nicht auf
  // " does before the field number.
  static bool Has(const std::vector<std::string>& findings, const std::string& start) {
    for (const auto& f : findings)
      if (f.rfind(start, 0) == 0) return true;
    return false;
  }

  // Must stay declared before dir_, which is initialised from its path.
  TempDir tmp_;
  GameDir dir_{tmp_.path()};
};

TEST_F(CheckGame, AGameWithoutMistakesHasNoErrorsOrWarnings) {
  // Each order repeats its army's values from SetUp. The teleport below goes from 5050 to 5054,
  // four fields and so within the reach of six.
  Write("zug.A", "Reich A\r\nZug 3\r\n201 " + F4(5050) + " 22 1000 K 2 - - -\r\n202 " + F4(5050) +
                     " 0 500 K 1 E - -\r\n601 " + F4(5050) + " 0 1 Z1 0 - - -\r\n401 " + F4(5150) +
                     " 0 3 TS 1 - - -\r\n");
  Write("ruest.A", "Ruestung A\r\nZug 3\r\n203 " + F4(5050) + " 100 K 1\r\n");
  Write("bau.dat", "Bauauftraege\r\nA\r\nS " + F4(5052) + " 1\r\n");
  Write("tele1.dat", "Teleport\r\nZug 3\r\nA 601 " + F4(5054) + "\r\n");
  Write("zauber.lst", "1 A 601 Zauberer 1 1\r\n");
  // Hints may appear; only errors and warnings fail the test.
  for (const std::string& f : Findings()) EXPECT_EQ(f.find(":F:"), std::string::npos) << f;
  for (const std::string& f : Findings()) EXPECT_EQ(f.find(":W:"), std::string::npos) << f;
}

TEST_F(CheckGame, EachBrokenLineIsFoundWithItsLineAndLevel) {
  Write("zug.A",
        "Reich A, Zug 3\r\n"  // the comma makes "Zug 3" the second heading...
        "201 " +
            F4(5050) +
            " 22 1000 K 2 - - -\r\n"  // ...and line 2 an order
            "777 " +
            F4(5050) +
            " 0 10 K 1 - - -\r\n"
            "202 " +
            F4(5051) +
            " 0 500 K 1 - - -\r\n"
            "202 12000 0 400 R 3 - - -\r\n"
            "601 " +
            F4(5050) +
            " 3 1 Z1 0 A - -\r\n"
            "401 " +
            F4(5150) + " x2 3 TS 1 A - 1\r\n");
  Write("tele1.dat", "Teleport\r\nZug 3\r\nb 601 0001\r\nA 777 0001\r\nA 201 " + F4(5051) +
                         "\r\nA 601 0\r\nA 601 " + F4(5058) + "\r\nA 601 " + F4(5150) +
                         "\r\n\r\nA 601 " + F4(5051) + "\r\n");
  Write("ruest.A", "Ruestung A\r\nZug 3\r\n203 " + F4(5040) + " 100 K 1\r\n203 " + F4(5050) +
                       " 1200 R 0\r\n204 " + F4(5050) + " 1000 K 0\r\n");
  // The first order comes before any realm mark, so it belongs to no realm.
  Write("bau.dat", "Bauauftraege\r\nW " + F4(5050) + " 1\r\nA\r\nW " + F4(5040) + " 1\r\nX " +
                       F4(5050) + " 1\r\n");
  Write("zauber.lst", "1 a 601 Z 1 1\r\n2 A 699 Z 1 1\r\n3 A 201 Z 1 1\r\n");
  // 950 stands in the monsters' army file and gives no error or warning; 951 is missing there and
  // gives only a hint.
  Write("monster.q",
        "Monster\r\nZug 3\r\n950 0100 111111 1 Dr - A - *\r\n951 0100 1 1 Dr - A - *\r\n");
  const std::vector<std::string> f = Findings();
  const std::string expected[] = {
      "zug.A:2:W:ein Komma in den Überschriften",
      "zug.A:3:F:Heer 777 ist nicht gerüstet",
      "zug.A:4:F:Heer 202 steht nicht auf ",
      "zug.A:5:W:zweiter Befehl für Heer 202 (der erste steht in Zeile 4)",
      "zug.A:5:F:die Startgemark 12000 gibt es nicht",
      "zug.A:5:F:Heer 202: falsche Anzahl 400 (im Heer: 500)",
      "zug.A:5:F:Heer 202: falsche Art \"R\" (im Heer: \"K\")",
      "zug.A:5:F:Heer 202: falsche Anzahl Heerführer 3 (im Heer: 1)",
      "zug.A:6:W:Heer 601 marschiert erobernd (A) ohne Ziel",
      "zug.A:6:W:Schritt 1 der Route von " + F4(5050) + " nach " + F4(5150) +
          " ist nicht möglich (Wasser)",
      "zug.A:7:W:Ziel \"1\": \"1\" ist kein Reich",
      "zug.A:7:W:Zeichen \"x\" an Stelle 1 der Route",
      "zug.A:7:W:Schritt 2 der Route von " + F4(5150) + " nach " + F4(5151) +
          " ist nicht möglich (Land)",
      "ruest.A:3:F:Kein Reichsgebiet!",
      "ruest.A:4:W:Rüstgüter passen nicht zur Nummer!",
      "ruest.A:5:W:mit den früheren Befehlen für denselben Rüstort: Kapazität überschritten!",
      "bau.dat:2:F:der Befehl steht vor der ersten Reichsmarke",
      "bau.dat:4:F:" + F4(5040) + " ist kein Reichsgebiet von A!",
      "bau.dat:5:W:\"X\" ist keine Art von Bauauftrag",
      "tele1.dat:3:F:\"b\" ist kein Reich",
      "tele1.dat:4:F:Heer 777 gibt es in Reich A nicht",
      "tele1.dat:5:W:Heer 201 ist kein Zauberer",
      "tele1.dat:6:F:die Zielgemark 0000 gibt es nicht",
      "tele1.dat:7:W:die Zielgemark " + F4(5058) + " ist 8 Gemarken von " + F4(5050) +
          " entfernt: der Zauberer landet nach sechs auf " + F4(5056),
      "tele1.dat:8:W:der Zauberer landet auf " + F4(5150) + ", und dort ist Wasser",
      "tele1.dat:9:W:die leere Zeile beendet die Befehle: ab Zeile 10",
      "zauber.lst:1:F:Wort 2 \"a\" ist kein Reich",
      "zauber.lst:2:F:Heer 699 gibt es in Reich A nicht",
      "zauber.lst:3:W:Heer 201 ist kein Zauberer",
      "monster.q:4:H:Monster 951 steht nicht in heere.q",
  };
  // This loop proves that each expected finding is there; the count below proves that no further
  // error or warning came with them.
  for (const std::string& e : expected) EXPECT_TRUE(Has(f, e)) << e;
  // Nothing else is an error or a warning.
  std::size_t loud = 0;
  for (const auto& x : f)
    loud += x.find(":F:") != std::string::npos || x.find(":W:") != std::string::npos;
  // The list holds 30 entries, one of them the hint for monster 951, which leaves 29.
  EXPECT_EQ(loud, std::size(expected) - 1) << ::testing::PrintToString(f);  // less the hint
}

// A route of a million characters that are no directions gives a few
// warnings and their count, not one per character; the lines around it are
// judged as ever.
TEST_F(CheckGame, ALongBrokenRouteGivesAFewWarnings) {
  Write("zug.A", "Reich A\r\nZug 3\r\n201 " + F4(5050) + " " + std::string(1000000, 'x') +
                     " 1000 K 2 - - -\r\n202 " + F4(5050) + " y 500 K 1 - - -\r\n");
  const std::vector<std::string> f = Findings();
  std::size_t onLine3 = 0;
  for (const auto& x : f) onLine3 += x.rfind("zug.A:3:", 0) == 0;
  EXPECT_LE(onLine3, 12u);
  EXPECT_TRUE(Has(f, "zug.A:3:W:Zeichen \"x\" an Stelle 10 der Route"));
  EXPECT_TRUE(Has(f, "zug.A:3:W:weitere 999990 Zeichen der Route sind keine Richtung"));
  EXPECT_TRUE(Has(f, "zug.A:4:W:Zeichen \"y\" an Stelle 1 der Route"));
}

// The start control of step 9 runs after ( 4) autom. rüsten: the counts and
// leaders of zug.x are judged against the armies as the armament leaves
// them, with every order of ruest.x that passes carried out (and none that
// is rejected, by its place or by the capacity the earlier orders used).
TEST_F(CheckGame, OrdersAreJudgedAgainstTheArmiesAfterTheArmament) {
  Write("ruest.A", "Ruestung A\r\nZug 3\r\n201 " + F4(5050) + " 150 K 1\r\n205 " + F4(5050) +
                       " 300 K 0\r\n205 " + F4(5050) + " 20 K 1\r\n202 " + F4(5040) +
                       " 100 K 0\r\n206 " + F4(5050) + " 1900 K 0\r\n");
  struct Case {
    std::string line;   // the order of zug.A
    std::string error;  // the error it gets; empty for none
  };
  const Case cases[] = {
      {"201 " + F4(5050) + " 0 1150 K 3 - - -", ""},
      {"201 " + F4(5050) + " 0 1000 K 3 - - -",
       "Heer 201: falsche Anzahl 1000 (im Heer nach ( 4) autom. rüsten: 1150)"},
      {"201 " + F4(5050) + " 0 1150 K 2 - - -",
       "Heer 201: falsche Anzahl Heerführer 2 (im Heer nach ( 4) autom. rüsten: 3)"},
      // Raised by one order and reinforced by the next.
      {"205 " + F4(5050) + " 0 320 K 1 - - -", ""},
      // The order for 202 is rejected (no territory), the one for 206 goes
      // beyond the Burg's capacity after the others.
      {"202 " + F4(5050) + " 0 500 K 1 - - -", ""},
      {"206 " + F4(5050) + " 0 1900 K 0 - - -", "Heer 206 ist nicht gerüstet"},
  };
  for (const Case& c : cases) {
    Write("zug.A", "Reich A\r\nZug 3\r\n" + c.line + "\r\n");
    std::vector<std::string> errors;
    for (const std::string& f : Findings())
      if (f.starts_with("zug.A:3:F:")) errors.push_back(f.substr(10));
    if (c.error.empty())
      EXPECT_TRUE(errors.empty()) << c.line << ": " << ::testing::PrintToString(errors);
    else
      EXPECT_TRUE(errors.size() == 1 && errors[0].starts_with(c.error))
          << c.line << ": " << ::testing::PrintToString(errors);
  }
}

// The demo game's planted mistakes: three in the order files, the rejected
// armament orders, the building orders on foreign land and the teleport too
// far, each with its file and line; the command exits with 1 and changes
// nothing.
TEST(CheckDemoGame, FindsThePlantedMistakes) {
  TempDir tmp;
  NewGameOptions options;
  // A fixed seed keeps the generated game the same, since the expectations below name army 399 and
  // exact line numbers.
  options.seed = 2;
  options.size = GameSize::kStandard;
  GenerateGame(tmp / "demo", options);
  const auto before = Snapshot(tmp / "demo");
  const test::RunResult r =
      test::RunVardun("--game-dir " + (tmp / "demo").string() + " check", tmp);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(Snapshot(tmp / "demo"), before);
  std::map<std::string, int> errors;
  std::istringstream lines(r.out);
  // Cutting at the first dot adds up all realms: errors in zug.A and zug.I both count under "zug".
  // Warnings are not counted.
  for (std::string line; std::getline(lines, line);)
    if (line.find(": Fehler: ") != std::string::npos) ++errors[line.substr(0, line.find('.'))];
  EXPECT_EQ(errors["zug"], 3) << r.out;
  EXPECT_GE(errors["ruest"], 1) << r.out;
  EXPECT_GE(errors["bau"], 1) << r.out;
  // The teleport too far is a warning, so it is missing from the error counts and is looked for in
  // the output itself.
  EXPECT_NE(r.out.find("tele2.dat:3: Warnung: die Zielgemark"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(": Fehler: Heer 399 ist nicht gerüstet"), std::string::npos);

  // One realm, as JSON lines.
  const test::RunResult json =
      test::RunVardun("--game-dir " + (tmp / "demo").string() + " check --json I", tmp);
  EXPECT_EQ(json.status, 1);
  // The text stops after the army number, so the rest of the message may change without breaking
  // the test.
  EXPECT_NE(
      json.out.find("{\"file\":\"zug.I\",\"line\":19,\"level\":\"Fehler\",\"message\":\"Heer 399"),
      std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.find("zug.H"), std::string::npos);
  // A realm that is no letter, and a game without a map, cannot be checked.
  EXPECT_EQ(test::RunVardun("--game-dir " + (tmp / "demo").string() + " check 7", tmp).status, 2);
  // Holds a turn file but no map. Status 2 tells a check that could not run from status 1, where
  // it ran and found errors.
  std::filesystem::create_directory(tmp / "leer");
  std::ofstream(tmp / "leer" / "spielzug.dat") << " 1\r\n";
  EXPECT_EQ(test::RunVardun("--game-dir " + (tmp / "leer").string() + " check", tmp).status, 2);
}

}  // namespace
}  // namespace vardun
