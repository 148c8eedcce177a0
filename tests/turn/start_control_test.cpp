#include "turn/start_control.h"

#include <gtest/gtest.h>

#include "economy/armament.h"
#include "map/map_fixture.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "support/headless_rig.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// The script may hold more keys than the run uses: the second test supplies 12 and has six
// mismatches to answer.
std::string Keys(const std::string& key, int n) {
  std::string script;
  for (int i = 0; i < n; ++i) script += "key " + key + "\n";
  return script;
}

// Every report line of the realms A to P, with its realm letter in front.
std::vector<std::string> Reported(const GameDir& dir) {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'P'; ++c) {
    auto lines = ReadTextLines(dir, std::string("bericht.") + c);
    // A realm without mistakes has no report file, so a missing one is skipped and is no failure.
    if (!lines) continue;
    for (const std::string& l : *lines) out.push_back(std::string(1, c) + ": " + l);
  }
  return out;
}

// The demo's orders are written for the armies as ( 4) autom. rüsten leaves
// them: after it, the start control finds only the three planted mistakes
// (and the same three before it would be the reinforced armies' counts).
TEST(StartControl, FindsTheDemoGamesThreeMistakesAfterTheArmament) {
  test::TempDir tmp;
  NewGameOptions opt;
  opt.seed = 2;
  GenerateGame(tmp / "demo", opt);
  HeadlessRig arming(Keys("Enter", 40), tmp / "demo");
  arming.state().realmRange.Set('A', 'P');
  ASSERT_TRUE(arming.Run([&] { Armament(arming.session(), true); }));
  HeadlessRig rig(Keys("Enter", 20), tmp / "demo");
  rig.state().realmRange.Set('A', 'P');
  ASSERT_TRUE(rig.Run([&] { StartControl(rig.session()); }));

  const std::vector<std::string> lines = Reported(rig.dir());
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  int elsewhere = 0, count = 0, unknown = 0;
  for (const std::string& l : lines) {
    elsewhere += l.find(" zieht von ") != std::string::npos;
    count += l.ends_with(" falsche Anzahl!");
    unknown += l.ends_with(" ist nicht gerüstet!"_cp);
  }
  EXPECT_EQ(elsewhere, 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(unknown, 1);
}

// Realm B's armies on the fixture map (field n is record 10001 - n).
void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir);
  // Army 201 exists twice, first on field 0513 and then on 0512, to show which record an order is
  // compared with. Record 100 is field 9901. The count 40000 is above 32767, the limit of a signed
  // 16-bit number. The kind is padded with blanks in one place and bare in another; both must
  // match a plain K in the orders.
  test::AddArmies(dir, 'B',
                  {test::Army(201, 10001 - 513, 1000, "K  ", 3), test::Army(202, 100, 40000, "K"),
                   test::Army(203, 100, 10, "R"), test::Army(201, 10001 - 512, 1000, "K  ", 3)});
}

void WriteOrders(const GameDir& dir, const std::string& lines) {
  std::ofstream(dir.root() / "zug.B", std::ios::binary) << "Befehle Reich B\r\nSpielzug 3\r\n"
                                                        << lines;
}

TEST(StartControl, ComparesEveryOrderWithItsArmy) {
  HeadlessRig rig(Keys("Enter", 12));
  WriteGame(rig.dir());
  WriteOrders(rig.dir(),
              // The last army 201 stands on 0512 and matches.
              "201 0512 2233 1000 K 3 A - B\r\n"
              // 40,000 men are 40,000 men.
              "202 9901 22 40000 K 1\r\n"
              // Count, kind and leaders wrong, an unknown start field.
              " 203 0 2 11 K 2\r\n"
              "\r\n"
              "Bemerkung ohne Nummer\r\n"
              "204 9901 2 1 K 1\r\n");
  rig.state().realmRange.Set('A', 'C');
  ASSERT_TRUE(rig.Run([&] { StartControl(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.B"),
            "Heer 203 zieht von 9901 - anstatt von 0000 !\r\n"
            "Heer 203 falsche Anzahl!\r\n"
            "Heer 203 falsche Art!\r\n"
            "Heer 203 falsche Anzahl Heerf\x81hrer!\r\n"
            "Heer 0 ist nicht ger\x81stet!\r\n"
            "Heer 204 ist nicht ger\x81stet!\r\n");
  EXPECT_FALSE(rig.dir().Exists("bericht.A"));
  EXPECT_FALSE(rig.dir().Exists("heere.A"));
}

TEST(StartControl, TheArmyOnAnotherFieldAndTheAnswers) {
  // The first army 201 stands on 0513; with the second removed the order's
  // field is wrong. "n" and Esc write nothing, "j" writes.
  HeadlessRig rig("screen\nkey n\nkey Esc\nkey j\n");
  test::WriteFixtureMap(rig.dir());
  test::AddArmies(rig.dir(), 'B', {test::Army(201, 10001 - 513, 1000, "K  ", 3)});
  WriteOrders(rig.dir(),
              "201 0512 2233 1000 K 3 A - B\r\n"
              "201 0512 2233 1000 K 3 A - B\r\n"
              "201 0512 2233 1000 K 3 A - B\r\n");
  rig.state().realmRange.Set('B', 'B');
  ASSERT_TRUE(rig.Run([&] { StartControl(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.B"),
            "Heer 201 zieht von 0513 - anstatt von 0512 !\r\n");
  const TextScreen& shown = rig.backend().snapshots().at(0);
  auto row = [&](int r) {
    std::string t;
    for (int c = 1; c <= kScreenCols; ++c) t += static_cast<char>(shown.at(r, c).ch);
    return Trim(t);
  };
  EXPECT_EQ(row(1), "Kontrolle f\x81r Reich B :");
  EXPECT_EQ(shown.at(1, 2).bg, 1);
  EXPECT_EQ(row(2), "Befehle Reich B");
  EXPECT_EQ(row(3), "Spielzug 3");
  EXPECT_EQ(row(4), "201 0512 2233 1000 K 3 A - B");
  EXPECT_EQ(row(5), "Heer 201 zieht von 0513 - anstatt von 0512 !");
  EXPECT_EQ(row(6), "in Bericht schreiben? j");
}

}  // namespace
}  // namespace vardun
