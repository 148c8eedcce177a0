#include "shell/history_command.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_dir.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
#include "shell/checklist.h"
#include "shell/menu_table.h"
#include "shell/startup.h"

namespace vardun {
namespace {

long SizeOf(const ContentKey& key) {
  return static_cast<long>(key.size);
}

// The width of a listing's line, the indent of the files included.
constexpr std::size_t kLineWidth = 78;

// Characters of a UTF-8 text.
std::size_t Width(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// "name (+12 Bytes)", "name (neu, 300 Bytes)", "name (gelöscht)", "name
// (geändert)" for every file the command changed, as far as they fit a line
// after `indent` characters; the rest is counted ("und 12 weitere").
std::string ChangedFiles(const History::Entry& e, std::size_t indent) {
  std::set<std::string> names;
  for (const auto& [n, h] : e.before) names.insert(n);
  for (const auto& [n, h] : e.after) names.insert(n);
  std::vector<std::string> items;
  for (const std::string& n : names) {
    auto b = e.before.find(n), a = e.after.find(n);
    std::string what;
    if (b == e.before.end()) {
      what = "neu, " + std::to_string(SizeOf(a->second)) + " Bytes";
    } else if (a == e.after.end()) {
      what = "gelöscht";
    } else if (a->second != b->second) {
      const long d = SizeOf(a->second) - SizeOf(b->second);
      what = d == 0 ? "geändert" : (d > 0 ? "+" : "") + std::to_string(d) + " Bytes";
    } else {
      continue;
    }
    items.push_back(Cp437ToUtf8(n) + " (" + what + ")");
  }
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string next = (out.empty() ? "" : ", ") + items[i];
    const std::size_t left = items.size() - i - 1;
    // Room for this one and, if more follow, for the count of the rest.
    const std::string rest = left == 0 ? "" : ", und " + std::to_string(left) + " weitere";
    if (i > 0 && indent + Width(out + next + rest) > kLineWidth) {
      out += " und " + std::to_string(items.size() - i) + " weitere";
      break;
    }
    out += next;
  }
  return out;
}

// What the menu's label says of the step, without its step marks:
// "autom. rüsten", "Teleport", "Steuern + Unterhalt" (in UTF-8).
std::string LabelOfStep(TurnStep step) {
  for (int item = 1; item <= kMenuItemCount; ++item) {
    const std::string& label = MenuTable()[static_cast<std::size_t>(item)].label;
    const auto steps = StepsOfLabel(label);
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) continue;
    std::string title = StepTitle(label, step);  // "( 4) autom. rüsten", "12a Steuern ..."
    const std::size_t mark = title.front() == '(' ? title.find(')') : title.find(' ');
    return Cp437ToUtf8(Trim(mark == std::string::npos ? title : title.substr(mark + 1)));
  }
  return {};
}

// The steps of the turn: when each ran, which are open, which ran twice or
// out of order.
void PrintTurn(const TurnChecklist& checklist, std::ostream& out) {
  std::map<TurnStep, std::vector<std::string>> ran;
  std::set<TurnStep> outOfOrder;
  TurnStep highest = -1;
  for (const StepRun& run : checklist.runs()) {
    ran[run.step].push_back(run.time);
    if (run.step < highest) outOfOrder.insert(run.step);
    highest = std::max(highest, run.step);
  }
  for (TurnStep step = 0; step < kTurnStepCount; ++step) {
    const std::string name = "(" + StepName(step) + ")";
    const std::string label = LabelOfStep(step);
    out << name << std::string(name.size() < 6 ? 6 - name.size() : 1, ' ') << label
        << std::string(Width(label) < 20 ? 20 - Width(label) : 1, ' ');
    auto it = ran.find(step);
    if (it == ran.end()) {
      out << "offen\n";
      continue;
    }
    for (std::size_t i = 0; i < it->second.size(); ++i) out << (i ? ", " : "") << it->second[i];
    if (it->second.size() > 1) out << "  (" << it->second.size() << "-mal)";
    if (outOfOrder.count(step)) out << "  (außer der Reihe)";
    out << "\n";
  }
}

}  // namespace

int HistoryCommand(const std::filesystem::path& gameDir, bool turn, std::ostream& out,
                   std::ostream& err) {
  if (HoldsNoGame(GameDir(gameDir))) {
    err << "vardun: " << MissingTurnFileMessage(gameDir) << "\n";
    return 2;
  }
  try {
    const History history(gameDir);
    if (turn) {
      PrintTurn(ReadTurnChecklist(history, ReadTurnNumber(GameDir(gameDir))), out);
      return 0;
    }
    const auto finished = history.Finished();
    if (finished.empty()) out << "Im Verlauf steht noch kein Befehl, der Dateien geändert hat.\n";
    for (const History::Entry& e : finished)
      out << e.time << "  Zug " << e.turn << "  " << Cp437ToUtf8(e.label) << "\n    "
          << ChangedFiles(e, 4) << "\n";
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  }
  return 0;
}

int UndoCommand(const std::filesystem::path& gameDir, int n, std::ostream& out, std::ostream& err) {
  if (HoldsNoGame(GameDir(gameDir))) {
    err << "vardun: " << MissingTurnFileMessage(gameDir) << "\n";
    return 2;
  }
  std::string refusal;
  std::optional<GameLock> lock = GameLock::Take(gameDir, refusal);
  if (!lock) {
    err << "vardun: " << refusal << "\n";
    return 2;
  }
  try {
    History history(gameDir);
    // A command a killed program left running is taken back first; the
    // undo itself then stops: what it would take back next is no longer
    // what the game master saw last.
    if (const auto label = history.Recover()) {
      err << "vardun: Der Befehl \"" << Cp437ToUtf8(*label)
          << "\" wurde unterbrochen; das Spiel steht wieder wie vor dem Befehl. Sonst wurde "
             "nichts zurückgenommen.\n";
      return 1;
    }
    const auto finished = history.Finished();
    if (!history.Undo(n)) {
      err << "vardun: Im Verlauf gibt es keinen " << n << ". letzten Befehl.\n";
      return 1;
    }
    out << "Das Spiel steht wieder wie vor \"" << Cp437ToUtf8(finished[n - 1].label) << "\" ("
        << finished[n - 1].time << ").\n";
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vardun
