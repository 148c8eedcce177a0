#include "shell/main_menu.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "console/line_editor.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/history.h"
#include "platform/numbers.h"
#include "shell/checklist.h"
#include "shell/dispatch.h"

namespace vardun {
namespace {

// The turn's checklist; none when the marks are off (`checklist = false`,
// the original screen) or the history cannot be read.
std::optional<TurnChecklist> ReadChecklist(Session& s) {
  if (!s.settings.checklist) return std::nullopt;
  try {
    std::optional<History> own;
    return ReadTurnChecklist(HistoryOf(s, own), s.st.turnNumber);
  } catch (const GameError&) {
    return std::nullopt;
  }
}

// The steps of the turn run so far, for the checklist marks.
std::set<TurnStep> StepsDone(const std::optional<TurnChecklist>& checklist) {
  std::set<TurnStep> done;
  if (checklist)
    for (const StepRun& run : checklist->runs()) done.insert(run.step);
  return done;
}

// A label whose steps have all run this turn carries a check mark in its
// leading blank.
void PrintItem(Console& con, const MenuItem& item, bool highlighted,
               const std::set<TurnStep>& done) {
  if (highlighted) {
    con.Color(colour::kHighlight);
  } else {
    con.Color(colour::kMenuLabel);
  }
  std::string label = item.label;
  const auto steps = StepsOfLabel(label);
  const bool ran = !steps.empty() && std::all_of(steps.begin(), steps.end(), [&](TurnStep step) {
    return done.count(step) > 0;
  });
  if (ran && !label.empty() && label[0] == ' ') label[0] = static_cast<char>(251);  // √
  con.PrintAt(item.row, item.col, label);
}

// Keyboard choice without a mouse, by the screen: Up/Down go to the next
// item above or below in the same screen column (the items whose columns
// overlap, the nearest in column on a row), wrapping round at the ends;
// Left/Right to the nearest item in that direction. The headings are passed
// over.
int NextItem(int from, int scan) {
  const auto& table = MenuTable();
  if (from < 1) return 1;
  if (scan == 72 || scan == 80) {
    const MenuItem& cur = table[from];
    const bool down = scan == 80;
    int best = 0, wrap = 0;
    auto better = [&](int candidate, int than, bool lowerRow) {
      if (than == 0) return true;
      const MenuItem& c = table[candidate];
      const MenuItem& t = table[than];
      if (c.row != t.row) return lowerRow ? c.row < t.row : c.row > t.row;
      return std::abs(c.col - cur.col) < std::abs(t.col - cur.col);
    };
    for (int i = 1; i <= kMenuItemCount; ++i) {
      if (IsMenuHeading(i) || i == from) continue;
      const MenuItem& it = table[i];
      if (it.col >= cur.endCol || cur.col >= it.endCol) continue;  // another column
      const bool ahead = down ? it.row > cur.row : it.row < cur.row;
      if (ahead && better(i, best, down)) best = i;
      if (!ahead && it.row != cur.row && better(i, wrap, down)) wrap = i;
    }
    return best != 0 ? best : wrap != 0 ? wrap : from;
  }
  const MenuItem& cur = table[from];
  int best = from;
  int bestRow = 0, bestCol = 0;
  for (int i = 1; i <= kMenuItemCount; ++i) {
    if (IsMenuHeading(i) || i == from) continue;
    int dc = table[i].col - cur.col;
    if ((scan == 77 && dc <= 0) || (scan == 75 && dc >= 0)) continue;
    int dr = std::abs(table[i].row - cur.row);
    int adc = std::abs(dc);
    if (best == from || dr < bestRow || (dr == bestRow && adc < bestCol)) {
      best = i;
      bestRow = dr;
      bestCol = adc;
    }
  }
  return best;
}

// "U" in the main menu: after a yes/no question the game goes back to its
// state before the last command (as `vardun undo`).
void UndoLastCommand(Session& s) {
  Console& con = s.con;
  con.MouseCursor(0);
  con.Color(colour::kPrompt);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(24, 1, "Den letzten Befehl zurücknehmen? (J/N) "_cp);
  const std::string key = con.WaitForKey();
  con.Color(colour::kText);
  con.PrintAt(24, 1, std::string(80, ' '));
  if (key != "j" && key != "J") return;
  std::string said;
  try {
    std::optional<History> own;
    History& history = HistoryOf(s, own);
    const auto finished = history.Finished();
    if (!finished.empty() && history.Undo(1))
      said = "Das Spiel steht wieder wie vor \"" + Trim(finished.front().label) + "\".";
    else
      said = "Im Verlauf ist kein Befehl zum Zurücknehmen."_cp;
  } catch (const GameError& e) {
    said = e.what();
  }
  con.PrintAt(24, 1, said.substr(0, 79));
  con.Locate(25, 1);
  WaitKey(con);
}

}  // namespace

int MenuHit(int row, int col) {
  int hit = 0;
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i)
    if (table[i].row == row && table[i].col <= col && col < table[i].endCol) hit = i;
  return hit;
}

namespace {

// One pass's screen, with the marks of the steps in `done`.
void DrawMenu(Session& s, int highlighted, bool rangeChanged, const std::set<TurnStep>& done) {
  Console& con = s.con;
  con.MouseCursor(0);
  con.ResetTextWindow();
  con.Color(colour::kPanel);
  con.Cls();
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i) PrintItem(con, table[i], i == highlighted, done);
  con.Color(rangeChanged ? colour::kMenuHeaderChanged : colour::kMenuHeader);
  std::string range = " von Reich ";
  range += static_cast<char>(s.st.realmRange.first() & 0xFF);
  range += " bis Reich ";
  range += static_cast<char>(s.st.realmRange.last() & 0xFF);
  range += " ";
  con.PrintAt(2, 30, range);
  con.Color(colour::kMenuHeader);
  con.PrintAt(2, 5, " Spielzug" + NumScreen(s.st.turnNumber));
  con.Color(colour::kText);
  con.Locate(25, 1);
  con.MouseCursor(1);
}

}  // namespace

void DrawMainMenu(Session& s, int highlighted, bool rangeChanged) {
  DrawMenu(s, highlighted, rangeChanged, StepsDone(ReadChecklist(s)));
}

void MainMenu(Session& s) {
  Console& con = s.con;
  int highlighted = 0;
  bool rangeChanged = false;
  for (;;) {
    // The history is asked once a pass: the marks drawn, the marks kept and
    // the question before a step runs again come from one reading.
    const std::optional<TurnChecklist> checklist = ReadChecklist(s);
    const std::set<TurnStep> done = StepsDone(checklist);
    DrawMenu(s, highlighted, rangeChanged, done);
    rangeChanged = false;
    int chosen = 0;
    con.waitingInMainMenu = true;
    while (chosen == 0) {
      con.MouseWaitRelease();
      for (;;) {
        // A script used up ends the run here at once: waiting in the menu
        // for input that cannot come changes nothing.
        if (con.backend().InputUsedUp()) throw InputExhausted{};
        con.MouseStatus();
        if (con.mouseButtons > 0) {
          int col = static_cast<int>(RoundHalfEven(con.mouseX / 8.0)) + 1;
          int row = static_cast<int>(RoundHalfEven(con.mouseY / 8.0)) + 1;
          chosen = MenuHit(row, col);
          break;  // a miss starts the wait again
        }
        std::string key = con.Inkey();
        if (key == "\r" && highlighted > 0) {
          chosen = highlighted;
          break;
        }
        if (key == "u" || key == "U") {
          chosen = -1;
          break;
        }
        if (key.size() == 2 && key[0] == '\0') {
          int scan = static_cast<uint8_t>(key[1]);
          if (scan == 72 || scan == 80 || scan == 75 || scan == 77) {
            int next = NextItem(highlighted, scan);
            const auto& table = MenuTable();
            if (highlighted > 0) PrintItem(con, table[highlighted], false, done);
            highlighted = next;
            PrintItem(con, table[highlighted], true, done);
            con.Color(colour::kText);
            con.Locate(25, 1);
          }
        }
      }
    }
    con.waitingInMainMenu = false;
    con.MouseCursor(0);
    if (chosen == kMenuEnde) return;
    if (chosen == -1) {
      UndoLastCommand(s);
      continue;
    }
    const RealmBounds before = s.st.realmRange;
    RunMenuItem(s, chosen, checklist ? &*checklist : nullptr);
    rangeChanged = s.st.realmRange != before;
  }
}

}  // namespace vardun
