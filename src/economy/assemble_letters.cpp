#include "economy/assemble_letters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/session.h"
#include "economy/battle_sentences.h"
#include "economy/sighting_table.h"
#include "gamefiles/realm.h"
#include "platform/game_names.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// Waits the given time or until a key is pressed.
void PauseOrKey(Console& con, double seconds) {
  const double start = con.Timer();
  for (;;) {
    if (!con.Inkey().empty()) return;
    double elapsed = con.Timer() - start;
    if (elapsed < 0) elapsed += 86400.0;  // the clock passed midnight
    if (elapsed >= seconds) return;
  }
}

// A realm's letter as it is put together: its lines, each ended by CR LF,
// go to the open letter file in one write when the letter is complete (a
// command that fails is taken back as a whole, so no partial letter is kept).
class Letter {
 public:
  explicit Letter(TextAppender& file) : file_(file) {}
  void WriteLine(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }
  void Finish() { file_.Write(text_); }

 private:
  TextAppender& file_;
  std::string text_;
};

void WriteLines(Letter& letter, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) letter.WriteLine(line);
}

void WriteEmpty(Letter& letter, int n) {
  for (int i = 0; i < n; ++i) letter.WriteLine("");
}

void ArmyList(const GameDir& dir, RealmLetter realm, Letter& letter) {
  auto lines = ReadTextLines(dir, RealmFileName(kArmyListFileBase, realm));
  if (!lines) return;
  letter.WriteLine("");
  letter.WriteLine("jetziger Stand der Heere:");
  letter.WriteLine("");
  WriteLines(letter, *lines);
  letter.WriteLine("");
}

void Sightings(Console& con, const GameDir& dir, const GameTables& tables, RealmLetter realm,
               Letter& letter) {
  auto lines = ReadTextLines(dir, RealmFileName(kSightingFileBase, realm));
  if (!lines) return;
  SortLines(*lines);
  con.PrintLines(*lines);
  con.PrintLine();
  con.PrintLine("Array ausgenutzt:" + NumText(static_cast<long long>(lines->size())) + " " +
                " von 999");
  PauseOrKey(con, 3.0);
  WriteEmpty(letter, 2);
  for (const std::string& line : SightingTableHeading()) {
    letter.WriteLine(line);
    con.PrintLine(line);
  }
  const std::vector<std::string> groups = SightingGroupLines(*lines, tables);
  WriteLines(letter, groups);
  con.PrintLines(groups);
  WriteEmpty(letter, 2);
}

void Report(const GameDir& dir, RealmLetter realm, Letter& letter) {
  auto lines = ReadTextLines(dir, ReportFileName(realm));
  if (!lines) return;
  WriteLines(letter, *lines);
  WriteEmpty(letter, 2);
}

void Battles(const GameDir& dir, const GameTables& tables, RealmLetter realm, Letter& letter) {
  auto log = ReadTextLines(dir, kBattleLogFile);
  if (!log) return;
  letter.WriteLine("Bericht ueber Kaempfe:");
  letter.WriteLine("----------------------");
  WriteLines(letter, BattleSentences(*log, realm, tables));
  WriteEmpty(letter, 2);
}

void Taxes(const GameDir& dir, RealmLetter realm, Letter& letter) {
  auto lines = ReadTextLines(dir, RealmFileName(kTaxFileBase, realm));
  if (!lines) return;
  WriteLines(letter, *lines);
  WriteEmpty(letter, 3);
}

void SightRange(const GameDir& dir, RealmLetter realm, Letter& letter) {
  auto lines = ReadTextLines(dir, RealmFileName(kSightReportFileBase, realm));
  if (!lines) return;
  letter.WriteLine("neuer Sichtbereich und Reichsgebiet:");
  letter.WriteLine("");
  WriteLines(letter, *lines);
}

}  // namespace

void AssembleLetters(Session& s) {
  s.con.Color(colour::kText);
  s.con.Cls();
  for (RealmLetter realm : RealmRange(s.st)) {
    s.con.PrintLine("Reich " + realm.text());
    TextAppender file(s.dir, RealmFileName(kLetterFileBase, realm));
    Letter letter(file);
    ArmyList(s.dir, realm, letter);
    Sightings(s.con, s.dir, s.tables, realm, letter);
    Report(s.dir, realm, letter);
    Battles(s.dir, s.tables, realm, letter);
    Taxes(s.dir, realm, letter);
    SightRange(s.dir, realm, letter);
    letter.WriteLine("");
    letter.WriteLine("Osmerath, Bewahrer von Vardun");
    letter.Finish();
  }
}

}  // namespace vardun
