#include "shell/dispatch.h"

#include <optional>

#include "console/line_editor.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/history.h"
#include "rules/realm_range.h"
#include "shell/checklist.h"
#include "shell/menu_table.h"

namespace vardun {
namespace {

// A notice on the menu's bottom rows, then a key.
void MenuNotice(Console& con, const std::string& text) {
  con.Color(colour::kText);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(24, 1, text.substr(0, 79));
  con.Locate(25, 1);
  WaitKey(con);
}

// "08.01.2027 14:02:33" -> "14:02".
std::string ClockOf(const std::string& time) {
  return time.size() >= 16 ? time.substr(11, 5) : time;
}

// Before a step runs a second time in the turn: says when it ran last and
// asks. True to run it (also when the history cannot be read: the command
// itself then says what is wrong). Step (1) is not asked about: running it
// is how a new turn begins. `read`: the checklist the menu read just
// before, or null.
bool RunAgain(Session& s, const MenuItem& item, const TurnChecklist* read) {
  if (!s.settings.checklist) return true;
  std::optional<TurnChecklist> readHere;
  if (read == nullptr) {
    try {
      std::optional<History> own;
      readHere = ReadTurnChecklist(HistoryOf(s, own), s.st.turnNumber);
    } catch (const GameError&) {
      return true;
    }
  }
  const TurnChecklist* checklist = read != nullptr ? read : &*readHere;
  const std::optional<TurnStep> step = checklist->StepOfRun(item.label);
  if (!step || *step == kStepSpielzug) return true;
  const std::optional<StepRun> last = checklist->LastRun(*step);
  if (!last) return true;
  Console& con = s.con;
  con.MouseCursor(0);
  con.Color(colour::kPrompt);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(25, 1, std::string(79, ' '));
  const std::string said = StepTitle(item.label, *step) + " lief in diesem Spielzug schon um "_cp +
                           ClockOf(last->time) + ".";
  const std::string question = "Noch einmal? (J/N) ";
  if (said.size() + 1 + question.size() <= 79) {
    con.PrintAt(24, 1, said + " " + question);
  } else {
    con.PrintAt(24, 1, said);
    con.PrintAt(25, 1, question);
  }
  const std::string key = con.WaitForKey();
  con.Color(colour::kText);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(25, 1, std::string(79, ' '));
  return key == "j" || key == "J";
}

}  // namespace

History& HistoryOf(Session& s, std::optional<History>& own) {
  if (s.history) return *s.history;
  return own.emplace(s.dir.root());
}

void NotBuiltNotice(Session& s, int item) {
  MenuNotice(s.con, Trim(MenuTable()[item].label) + ": dieser Befehl ist noch nicht eingebaut."_cp);
}

void RunMenuItem(Session& s, int item, const TurnChecklist* checklist) {
  if (item < 1 || item > kMenuItemCount || IsMenuHeading(item)) return;
  const MenuItem& chosen = MenuTable()[static_cast<std::size_t>(item)];
  MenuCommand run = chosen.run;
  if (!run) {
    NotBuiltNotice(s, item);
    return;
  }
  // A command on the realm range has nothing to do before a realm is
  // chosen; it does not run, so it is no step of the turn either.
  if (chosen.onRealmRange && RealmRange(s.st).empty()) {
    MenuNotice(s.con,
               Trim(chosen.label) + ": Kein Reich gewählt! Erst ein Reich mit \"dir\" wählen."_cp);
    return;
  }
  // A picker only lists files and sets the realm range: no step of the turn
  // and nothing the history could take back, so it is not recorded.
  if (!chosen.changesFiles) {
    run(s);
    return;
  }
  if (!RunAgain(s, chosen, checklist)) return;
  // The state of the game before the command goes into the history; a
  // command that fails is taken back to it.
  std::optional<History> own;
  History& history = HistoryOf(s, own);
  const int entry = history.Begin(Trim(chosen.label), s.st.turnNumber);
  s.st.commandCancelled = false;
  try {
    // The command's files: one listing, open appenders and loaded record
    // files until it returns; its record changes reach the disk together
    // when it returns (none when it fails).
    CommandFiles files(s.dir);
    run(s);
    files.Commit();
  } catch (...) {
    try {
      history.Abandon(entry);
    } catch (const GameError&) {
      // Still marked running: the next start takes the game back.
    }
    throw;
  }
  if (s.st.commandCancelled) {
    // Cancelled before it did anything: not a run of its step.
    s.st.commandCancelled = false;
    history.Abandon(entry);
  } else {
    history.End(entry);
  }
  history.Prune(s.st.turnNumber, s.settings.historyTurns);
}

}  // namespace vardun
