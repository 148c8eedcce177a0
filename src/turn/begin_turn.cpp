#include "turn/begin_turn.h"

#include <optional>
#include <string>
#include <vector>

#include "console/file_listing_view.h"
#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/realm_listing.h"
#include "rules/realm_range.h"
#include "rules/wizard_level.h"

namespace vardun {
namespace {

// The turn typed: a whole number from 1 on. Anything else (an empty text,
// 0, a sign or a fraction) is no turn.
std::optional<int> TypedTurn(const std::string& text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const int turn = WordInt16(text);
  if (turn < 1) return std::nullopt;
  return turn;
}

// Lists the building files as the realm pickers do (bau.dat, bau.bak and the
// other companions included); returns the last realm with a building file.
std::optional<RealmLetter> ShowBuildingFiles(Console& con, const GameDir& dir) {
  con.Cls();
  const RealmListing listing = ListRealmFiles(dir, "bau");
  std::vector<std::string> lines;
  for (const RealmListingEntry& e : listing.entries) lines.push_back(e.shown);
  PrintFileListing(con, lines);
  return listing.LastRealm();
}

// Clears slot `month` of every building of the realms A to the last building
// file; a realm without a building file is passed over.
void ResetArmament(Session& s, int month) {
  Console& con = s.con;
  const auto last = ShowBuildingFiles(con, s.dir);
  if (!last) {
    con.PrintLine();
    con.PrintLine("Keine Bauwerksdateien: keine Rüstwerte gelöscht."_cp);
    WaitKey(con);
    return;
  }
  s.st.realmRange.Set('A', last->value());
  con.Color(colour::kTitle);
  con.PrintAt(10, 50, " Bauwerke ");
  for (RealmLetter realm : RealmRange(s.st)) {
    con.Print(realm.text());
    if (!s.dir.Exists(BuildingFileName(realm))) continue;
    BuildingFile buildings(s.dir, realm);
    const int lastRecord = buildings.lastRecord();
    for (int i = 2; i <= lastRecord; ++i) {
      auto b = buildings.Read(i);
      if (!b) continue;
      float* slot = b->Slot(month);
      if (!slot) continue;
      *slot = 0;
      buildings.WriteOrThrow(i, *b);
    }
  }
  con.Color(colour::kText);
  con.PrintLine();
}

// Sets the level of every army of the realm numbered `number` to the level
// of its age, telling the game master and the realm.
void RaiseWizard(Session& s, RealmLetter realm, int number, int createdYear, int createdMonth) {
  Console& con = s.con;
  ArmyFile armies(s.dir, realm);
  const int lastRecord = armies.lastRecord();
  for (int i = 2; i <= lastRecord; ++i) {
    auto army = armies.Read(i);
    if (!army || army->number != number) continue;
    const int age = WizardAge(number, s.st.turnNumber, createdYear, createdMonth);
    const auto level = WizardLevelForAge(age);
    // An age outside the table leaves the kind as it is.
    if (!level || *level == StoredWizardLevel(army->kind)) continue;
    army->kind = army->kind.substr(0, 2) + static_cast<char>('0' + *level);
    con.PrintLine("Reich " + realm.text() + " Zauberer;" + NumText(number) +
                  " steigt auf: " + army->kind);
    WaitKey(con);
    armies.WriteOrThrow(i, *army);
    AppendReport(
        s.dir, realm,
        {"", "Dein Zauberer" + NumText(number) + " steigt in den" + NumText(*level) + " Level auf.",
         ""});
  }
}

void RaiseWizards(Session& s) {
  auto lines = ReadTextLines(s.dir, kWizardListFile);
  if (!lines) {
    s.con.PrintLine("Keine Datei zauber.lst: die Zauberer bleiben, wie sie sind.");
    WaitKey(s.con);
    return;
  }
  for (const std::string& line : *lines) {
    const Words w = SplitLine(line);
    if (WordValue(w[1]) <= 0) continue;
    const auto realm = RealmLetter::Parse(w[2]);
    // A wizard of a realm without an army file is not found; no file is made.
    if (!realm || !s.dir.Exists(ArmyFileName(*realm))) continue;
    RaiseWizard(s, *realm, WordInt16(w[3]), WordInt16(w[5]), WordInt16(w[6]));
  }
}

}  // namespace

void BeginTurn(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.Cls();
  con.PrintAt(10, 10, "Wievielter Spielzug? ");
  std::string text = Trim(NumText(s.st.turnNumber));
  // A number field; one that holds no turn (0, a fraction) beeps and asks
  // again. Esc leaves the game as it was.
  std::optional<int> turn;
  for (;;) {
    con.Locate(10, 31);
    if (!EditLine(con, text, 3, FieldKind::kNumber)) {
      s.st.commandCancelled = true;
      return;
    }
    turn = TypedTurn(text);
    if (turn) break;
    con.Tone(1200, 1);
    con.PrintAt(10, 31, "   ");
  }

  con.PrintLine();
  con.PrintLine();
  con.Print("alle Ruestwerte auf Null setzen (j/n) ? ");
  std::string answer = "n";
  // Esc here, too, leaves the game as it was: nothing is written before.
  if (!EditLine(con, answer, 1)) {
    s.st.commandCancelled = true;
    return;
  }
  con.PrintLine();
  con.PrintLine();

  WriteTextFile(s.dir, kTurnFile, {text});
  s.st.turnNumber = *turn;
  if (UpperAscii(answer) == "J") ResetArmament(s, calendarMonth(*turn));

  RaiseWizards(s);
}

}  // namespace vardun
