#include "economy/assemble_letters.h"

#include <algorithm>
#include <initializer_list>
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
    // The key is taken from the keyboard and dropped, so it does not reach a later prompt.
    if (!con.Inkey().empty()) return;
    double elapsed = con.Timer() - start;
    if (elapsed < 0) elapsed += 86400.0;  // the clock passed midnight
    if (elapsed >= seconds) return;
  }
}

// A realm's letter as it is put together: its lines, each ended by CR LF,
// go to the open letter file in one write when the letter is complete (a
// command that fails is taken back as a whole, so no partial letter is kept).
// The text is gathered in a buffer the letters of all realms share, so that
// it grows to a letter's size once and not for every realm.
class Letter {
 public:
  Letter(TextAppender& file, std::string& buffer) : file_(file), text_(buffer) { text_.clear(); }
  void WriteLine(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }
  // The rest of a text file, as its lines ended by CR LF.
  void CopyRest(TextReader& reader) { reader.AppendRestAsCrLfLines(text_); }
  // The text so far, for lines appended to it in place (each ended by CR LF).
  std::string& text() { return text_; }
  void Finish() { file_.Write(text_); }

 private:
  TextAppender& file_;
  std::string& text_;
};

void WriteLines(Letter& letter, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) letter.WriteLine(line);
}

// Every line of the text file, as it is read, into the letter; false when
// the file does not exist.
bool CopyLines(const GameDir& dir, std::string_view name, Letter& letter,
               std::initializer_list<std::string_view> before = {}) {
  auto reader = TextReader::Open(dir, name);
  if (!reader) return false;
  for (std::string_view line : before) letter.WriteLine(line);
  letter.CopyRest(*reader);
  return true;
}

void WriteEmpty(Letter& letter, int n) {
  for (int i = 0; i < n; ++i) letter.WriteLine("");
}

void ArmyList(const GameDir& dir, RealmLetter realm, Letter& letter) {
  if (!CopyLines(dir, RealmFileName(kArmyListFileBase, realm), letter,
                 {"", "jetziger Stand der Heere:", ""}))
    return;
  letter.WriteLine("");
}

void Sightings(Console& con, const GameDir& dir, const GameTables& tables, RealmLetter realm,
               Letter& letter) {
  auto reader = TextReader::Open(dir, RealmFileName(kSightingFileBase, realm));
  if (!reader) return;
  // The lines are sorted as views into the reader's text.
  std::vector<std::string_view> lines;
  for (std::string_view line; reader->ReadLineView(line);) lines.push_back(line);
  SortLineViews(lines);
  con.PrintLines(lines);
  con.PrintLine();
  con.PrintLine("Array ausgenutzt:" + NumText(static_cast<long long>(lines.size())) + " " +
                " von 999");
  PauseOrKey(con, 3.0);
  WriteEmpty(letter, 2);
  for (const std::string& line : SightingTableHeading()) {
    letter.WriteLine(line);
    con.PrintLine(line);
  }
  // The group lines go into the letter, and to the screen from there.
  std::string& text = letter.text();
  const std::size_t from = text.size();
  AppendSightingGroupLines(lines, tables, text);
  std::vector<std::string_view> shown;
  for (std::size_t at = from; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    shown.push_back(std::string_view(text).substr(at, end - at));
    at = end + 2;
  }
  con.PrintLines(shown);
  WriteEmpty(letter, 2);
}

void Report(const GameDir& dir, RealmLetter realm, Letter& letter) {
  if (CopyLines(dir, ReportFileName(realm), letter)) WriteEmpty(letter, 2);
}

// The battle log, read once for every realm's letter.
void Battles(const std::optional<std::vector<std::string>>& log, const GameTables& tables,
             RealmLetter realm, Letter& letter) {
  if (!log) return;
  letter.WriteLine("Bericht ueber Kaempfe:");
  letter.WriteLine("----------------------");
  WriteLines(letter, BattleSentences(*log, realm, tables));
  WriteEmpty(letter, 2);
}

void Taxes(const GameDir& dir, RealmLetter realm, Letter& letter) {
  if (CopyLines(dir, RealmFileName(kTaxFileBase, realm), letter)) WriteEmpty(letter, 3);
}

void SightRange(const GameDir& dir, RealmLetter realm, Letter& letter) {
  CopyLines(dir, RealmFileName(kSightReportFileBase, realm), letter,
            {"neuer Sichtbereich und Reichsgebiet:", ""});
}

}  // namespace

void AssembleLetters(Session& s) {
  s.con.Color(colour::kText);
  s.con.Cls();
  // The letters write no battle log.
  const std::optional<std::vector<std::string>> battleLog = ReadTextLines(s.dir, kBattleLogFile);
  std::string buffer;
  for (RealmLetter realm : RealmRange(s.st)) {
    s.con.PrintLine("Reich " + realm.text());
    TextAppender file(s.dir, RealmFileName(kLetterFileBase, realm));
    Letter letter(file, buffer);
    ArmyList(s.dir, realm, letter);
    Sightings(s.con, s.dir, s.tables, realm, letter);
    Report(s.dir, realm, letter);
    Battles(battleLog, s.tables, realm, letter);
    Taxes(s.dir, realm, letter);
    SightRange(s.dir, realm, letter);
    letter.WriteLine("");
    letter.WriteLine("Osmerath, Bewahrer von Vardun");
    letter.Finish();
  }
}

}  // namespace vardun
