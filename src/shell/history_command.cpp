#include "shell/history_command.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/game_dir.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
#include "shell/checklist.h"
#include "shell/startup.h"

namespace vardun {
namespace {

long SizeOf(const ContentKey& key) {
  return static_cast<long>(key.size);
}

// "name (+12)", "name (neu, 300)", "name (gelöscht)" for every file the
// command changed.
std::string ChangedFiles(const History::Entry& e) {
  std::set<std::string> names;
  for (const auto& [n, h] : e.before) names.insert(n);
  for (const auto& [n, h] : e.after) names.insert(n);
  std::string out;
  for (const std::string& n : names) {
    auto b = e.before.find(n), a = e.after.find(n);
    std::string what;
    if (b == e.before.end()) {
      what = "neu, " + std::to_string(SizeOf(a->second)) + " Bytes";
    } else if (a == e.after.end()) {
      what = "gelöscht";
    } else if (a->second != b->second) {
      const long d = SizeOf(a->second) - SizeOf(b->second);
      what = (d >= 0 ? "+" : "") + std::to_string(d) + " Bytes";
    } else {
      continue;
    }
    if (!out.empty()) out += ", ";
    out += n + " (" + what + ")";
  }
  return out;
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
    out << name << std::string(name.size() < 5 ? 5 - name.size() : 1, ' ');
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
  try {
    const History history(gameDir);
    if (turn) {
      PrintTurn(ReadTurnChecklist(history, ReadTurnNumber(GameDir(gameDir))), out);
      return 0;
    }
    for (const History::Entry& e : history.Finished())
      out << e.time << "  Zug " << e.turn << "  " << Cp437ToUtf8(e.label) << "\n    "
          << ChangedFiles(e) << "\n";
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  }
  return 0;
}

int UndoCommand(const std::filesystem::path& gameDir, int n, std::ostream& out, std::ostream& err) {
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
