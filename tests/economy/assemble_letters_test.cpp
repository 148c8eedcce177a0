/*
 * Checks how the separate report files of a realm are joined into its letter. The fixture writes
 * sample inputs into a temporary game directory, runs the assembly for a range of realms and
 * compares each brief file byte by byte, blank lines included. Sightings and battles are turned
 * into tables and sentences on the way, and two further tests call those steps directly with lines
 * that are cut short, out of range or not battles at all. Letters are appended to, so the state of
 * a brief file before the run is part of the expected result.
 */
#include "economy/assemble_letters.h"

#include <gtest/gtest.h>

#include "economy/battle_sentences.h"
#include "economy/sighting_table.h"
#include "rules/game_tables.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

// Each line, the last included, ends with CR LF; an empty list gives an empty string.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Realm A's army 201 sees army 305 of B in weeks 0, 1 and 3 (twice in week
// 3, the line that sorts later naming field 0516) and army 410 of C in week 2;
// the file is not in sorted order.
const std::vector<std::string> kSightings = {
    " 201 C  410 2    800R   3 0600  0601  2000K  10",
    " 201 B  305 3   1000K   1 0514  0516   480R   2",
    " 201 B  305 1   1000K   1 0512  0513   500R   2",
    " 201 B  305 0   1000K   1 0511  0513   500R   2",
    " 201 B  305 3   1000K   1 0514  0515   500R   2",
};

// A's army 201 beats C's army 305; a last group broken off after its first
// line.
const std::vector<std::string> kBattleLog = {
    " 1. A 0512: 201    1000 K         1 ->    1000     460",
    " 1. C 0512: 305     500 R       1.2 ->     600       0",
    "",
    " 4. A 0900: 203     200 K         1 ->     200",
};

const std::vector<std::string> kArmyList = {
    "Nr. Ort  Bewegung Anzahl RG  Hf  BP",
    "--- ---- -------- ------ --- -- ---",
    "201 0514            460 K    1   0",
};
// The empty first line belongs to the report itself and is the blank line above Minensuche in the
// expected letter.
const std::vector<std::string> kReport = {"", "Minensuche:", "===========", "nichts gefunden"};
const std::vector<std::string> kTaxes = {"Steuereinnahmen:", std::string(37, '-'),
                                         std::string(51, '='), "Summe: + 100"};
// Its own empty first line, after one that the assembly adds, makes the two blank lines under the
// heading in the letter.
const std::vector<std::string> kSightReport = {
    "", " Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW",
    "Reichsgebiet: 1   Sichtbereich: 0   Summe: 1 Gemarken"};

// Members are built in the order of their declaration, so t must stay ahead of rig, which starts
// in t's directory. The script takes one snapshot and answers one key wait.
class AssembleLettersTest : public ::testing::Test {
 protected:
  // Both ends are included; a single realm is given as first and last alike.
  void Range(char first, char last) { rig.state().realmRange.Set(first, last); }
  TempGameDir t;
  test::HeadlessRig rig{"screen\nkey x", t.Path("")};
};

TEST_F(AssembleLettersTest, EverySectionInItsOrderBehindWhatTheLetterHeld) {
  // This text must survive at the top of the expected letter, because the run appends.
  t.WriteText("brief.A", "alter Brief\r\n");
  t.WriteText("heerprnt.A", Crlf(kArmyList));
  t.WriteText("sichtung.A", Crlf(kSightings));
  t.WriteText("bericht.A", Crlf(kReport));
  t.WriteText("kampf.log", Crlf(kBattleLog));
  t.WriteText("steuer.A", Crlf(kTaxes));
  t.WriteText("sichtb.A", Crlf(kSightReport));
  // B and C have no report files of their own; what they receive comes from kampf.log, which all
  // realms share.
  Range('A', 'C');
  ASSERT_TRUE(rig.Run([&] { AssembleLetters(rig.session()); }));

  // Of the five sightings, the one of week 0 appears nowhere. The two of week 3 compete for one
  // column, and the one that sorts later stays: 0516 with 480R, not 0515 with 500R. B's group
  // comes before C's although C's line is first in the file. The battle of week 4 has only one
  // side and gives no sentence.
  const std::string expectedA =
      "alter Brief\r\n"
      // army list
      "\r\n"
      "jetziger Stand der Heere:\r\n"
      "\r\n"
      "Nr. Ort  Bewegung Anzahl RG  Hf  BP\r\n"
      "--- ---- -------- ------ --- -- ---\r\n"
      "201 0514            460 K    1   0\r\n"
      "\r\n"
      // sightings
      "\r\n"
      "\r\n"
      "SICHTUNGEN:    |   1. Woche   |   2. Woche   |   3. Woche   |   4. Woche\r\n"
      "Dein Heer/Reich|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf|Gmrk Anz. A Hf\r\n"
      "---------------+--------------+--------------+--------------+--------------\r\n"
      "Dein Heer 201: |0512  1000K  1|              |0514  1000K  1|              \r\n"
      "B Gnomenland   |0513   500R  2|              |0516   480R  2|              \r\n"
      "Dein Heer 201: |              |0600   800R  3|              |              \r\n"
      "C Amber        |              |0601  2000K 10|              |              \r\n"
      "\r\n"
      "\r\n"
      // report
      "\r\n"
      "Minensuche:\r\n"
      "===========\r\n"
      "nichts gefunden\r\n"
      "\r\n"
      "\r\n"
      // battles
      "Bericht ueber Kaempfe:\r\n"
      "----------------------\r\n"
      "In der 1. Woche vernichtete Dein Heer 201 auf Gemark 0512\r\n"
      "ein Heer mit 500 R aus Amber.\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      // taxes
      "Steuereinnahmen:\r\n"
      "-------------------------------------\r\n"
      "===================================================\r\n"
      "Summe: + 100\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      // sight report
      "neuer Sichtbereich und Reichsgebiet:\r\n"
      "\r\n"
      "\r\n"
      " Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW\r\n"
      "Reichsgebiet: 1   Sichtbereich: 0   Summe: 1 Gemarken\r\n"
      // signature
      "\r\n"
      "Osmerath, Bewahrer von Vardun\r\n";
  EXPECT_EQ(t.ReadText("brief.A"), expectedA);

  // B fought no battle: the headings all the same.
  EXPECT_EQ(t.ReadText("brief.B"),
            "Bericht ueber Kaempfe:\r\n"
            "----------------------\r\n"
            "\r\n"
            "\r\n"
            "\r\n"
            "Osmerath, Bewahrer von Vardun\r\n");
  // C's army is the second side and was destroyed.
  EXPECT_EQ(t.ReadText("brief.C"),
            "Bericht ueber Kaempfe:\r\n"
            "----------------------\r\n"
            "In der 1. Woche wurde Dein Heer 305 auf Gemark 0512 vernichtet.\r\n"
            "Von den 1000 K aus Melnibonee blieben 460 uebrig.\r\n"
            "\r\n"
            "\r\n"
            "\r\n"
            "\r\n"
            "Osmerath, Bewahrer von Vardun\r\n");

  // Inputs are only read.
  EXPECT_EQ(t.ReadText("sichtung.A"), Crlf(kSightings));
  EXPECT_EQ(t.ReadText("kampf.log"), Crlf(kBattleLog));

  // The store's use is shown during the pause.
  const TextScreen& shot = rig.backend().snapshots().at(0);
  // The row is not fixed here, so the whole screen is searched for the 28 characters of the text.
  // The count is 5 because it takes in every line of sichtung.A, also the two that the table does
  // not show.
  bool shown = false;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row;
    for (int c = 1; c <= 28; ++c) row += static_cast<char>(shot.at(r, c).ch);
    shown = shown || row == "Array ausgenutzt: 5  von 999";
  }
  EXPECT_TRUE(shown);
}

TEST_F(AssembleLettersTest, OnlyTheTaxReport) {
  t.WriteText("steuer.D", Crlf(kTaxes));
  Range('D', 'D');
  ASSERT_TRUE(rig.Run([&] { AssembleLetters(rig.session()); }));
  // Without a kampf.log even the battle headings are missing, unlike in B's letter above. Three
  // blank lines close the tax section and a fourth belongs to the signature.
  EXPECT_EQ(t.ReadText("brief.D"),
            Crlf(kTaxes) + "\r\n\r\n\r\n\r\nOsmerath, Bewahrer von Vardun\r\n");
  EXPECT_EQ(rig.Text(1, 1, 7), "Reich D");

  // A second run appends the whole letter again.
  ASSERT_TRUE(rig.Run([&] { AssembleLetters(rig.session()); }));
  EXPECT_EQ(t.ReadText("brief.D"),
            Crlf(kTaxes) + "\r\n\r\n\r\n\r\nOsmerath, Bewahrer von Vardun\r\n" + Crlf(kTaxes) +
                "\r\n\r\n\r\n\r\nOsmerath, Bewahrer von Vardun\r\n");
}

TEST(SightingGroupLines, WeeksWithoutADigitAboveZeroAndWeeksAboveFour) {
  const GameTables& st = BuiltInTables();
  // Week blank and week 0 start no group; week 5 starts one but fills no
  // column; a line shorter than the layout is padded.
  const std::vector<std::string> lines = {
      " 101 D  220   1000K   1 0512  0513   500R   2",
      " 101 D  221 0   1000K   1 0512  0513   500R   2",
      " 101 D  222 5   1000K   1 0512  0513   500R   2",
      " 101 Z  223 4",
      // Cut inside the seen army's field number: what it holds is copied,
      // the rest is blank.
      " 102 D  224 1   1000K   1 0512  051",
  };
  // A week column is a bar and 14 characters, the width of an entry such as 0512  1000K  1.
  const std::string blank = "|              ";
  // Five lines give three groups of two rows. The first two lines drop out, week 5 leaves all four
  // columns blank, and the line for week 4 ends before its data, so its column is filled with
  // blanks. The cut line keeps its own side complete and shows 051 for the other.
  EXPECT_EQ(SightingGroupLines(lines, st),
            (std::vector<std::string>{
                "Dein Heer 101: " + blank + blank + blank + blank,
                "D Mihllik      " + blank + blank + blank + blank,
                "Dein Heer 101: " + blank + blank + blank + "|              ",
                "Z              " + blank + blank + blank + "|              ",
                "Dein Heer 102: |0512  1000K  1" + blank + blank + blank,
                "D Mihllik      |051           " + blank + blank + blank,
            }));
  // Appended to a text, the same lines, each ended by CR LF, after what the
  // text held.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  // The views point into lines, which must stay alive and unchanged until the append is done.
  std::string text = "vorher\r\n";
  AppendSightingGroupLines(views, st, text);
  std::string want = "vorher\r\n";
  for (const std::string& line : SightingGroupLines(lines, st)) want += line + "\r\n";
  EXPECT_EQ(text, want);
  // Many lines: no store limit.
  std::vector<std::string> many;
  for (int i = 0; i < 1500; ++i) {
    // The remainder keeps the number between 100 and 999, the three digits the layout has room
    // for. From i = 900 the numbers start again at 100, but the seen army changes from 100 to 101,
    // so no two lines share a group and 1500 lines make 3000 rows.
    std::string n = std::to_string(100 + i % 900);
    many.push_back(" " + n + " B  " + std::to_string(100 + i / 900) +
                   " 1   1000K   1 0512  0513   500R   2");
  }
  EXPECT_EQ(SightingGroupLines(many, st).size(), 3000u);
}

TEST(BattleSentences, LinesThatNameNoArmyAndAFallenArmyGroup) {
  const GameTables& st = BuiltInTables();
  // The note and the empty lines in front belong to no battle and must not shift the pairing of
  // the two sides that follow.
  const std::vector<std::string> log = {
      "Heer ist bereits gefallen.",
      "",
      "",
      " 2. E 0100: 220      50 K         1 ->      50      50",
      " 2. F 0100: 330      10 R         1 ->      10       0",
      "",
  };
  // Only E and F fight here, and a realm without a battle gets an empty list, not a heading.
  EXPECT_TRUE(BattleSentences(log, *RealmLetter::From('A'), st).empty());
  // F is the second side and has 0 of its 10 left, which selects the wording for a destroyed army.
  // The empty string that ends the list is the blank line after a battle in the letter.
  EXPECT_EQ(
      BattleSentences(log, *RealmLetter::From('F'), st),
      (std::vector<std::string>{"In der 2. Woche wurde Dein Heer 330 auf Gemark 0100 vernichtet.",
                                "Von den 50 K aus Rotland blieben 50 uebrig.", ""}));
}

}  // namespace
}  // namespace vardun
