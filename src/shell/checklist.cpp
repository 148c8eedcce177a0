#include "shell/checklist.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/format.h"

namespace vardun {
namespace {

constexpr const char* kUndoLabel = "vardun undo ";

// The step of "(n)", n from 1 to 20.
TurnStep OfNumber(int n) {
  return n <= 12 ? n - 1 : n;
}

bool IsUndo(const History::Entry& e) {
  return e.label.rfind(kUndoLabel, 0) == 0;
}

// The commands still in effect, oldest first: an undo takes the game back to
// before its n-th last command that changed files, so every command from
// that one on is no longer run; an undo undone brings them back.
std::vector<const History::Entry*> InEffect(const std::vector<History::Entry>& newestFirst,
                                            const std::set<int>& changed) {
  std::vector<const History::Entry*> live;
  std::vector<int> changing;  // the commands that changed files, oldest first
  std::map<int, std::vector<const History::Entry*>> before;  // what was in effect before each
  for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
    const History::Entry& e = *it;
    const bool changes = changed.count(e.number) > 0;
    if (IsUndo(e)) {
      const int n = std::atoi(e.label.c_str() + std::char_traits<char>::length(kUndoLabel));
      std::vector<const History::Entry*> target;  // older than all the history holds: none
      if (n >= 1 && static_cast<std::size_t>(n) <= changing.size())
        target = before[changing[changing.size() - static_cast<std::size_t>(n)]];
      if (changes) {
        before[e.number] = live;
        changing.push_back(e.number);
      }
      live = std::move(target);
      continue;
    }
    if (changes) {
      before[e.number] = live;
      changing.push_back(e.number);
    }
    live.push_back(&e);
  }
  return live;
}

bool HasStep(const std::vector<TurnStep>& steps, TurnStep step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

std::string StepName(TurnStep step) {
  if (step == 12) return "12a";
  return std::to_string(step < 12 ? step + 1 : step);
}

std::vector<TurnStep> StepsOfLabel(const std::string& label) {
  std::vector<TurnStep> steps;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '(') {
      std::size_t j = i + 1;
      while (j < label.size() && label[j] == ' ') ++j;  // "( 4)"
      const std::size_t digits = j;
      int n = 0;
      while (j < label.size() && label[j] >= '0' && label[j] <= '9' && n < 1000)
        n = n * 10 + (label[j++] - '0');
      if (j > digits && j < label.size() && label[j] == ')' && n >= 1 && n <= 20)
        steps.push_back(OfNumber(n));
    } else if (label[i] == '1' && label.compare(i, 3, "12a") == 0 &&
               (i == 0 || label[i - 1] == ' ') && (i + 3 == label.size() || label[i + 3] == ' ')) {
      steps.push_back(12);
    }
  }
  return steps;
}

std::string StepTitle(const std::string& label, TurnStep step) {
  if (StepsOfLabel(label).size() <= 1) return Trim(label);
  // The label without its "(n)" marks.
  std::string rest;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '(') {
      const auto close = label.find(')', i);
      if (close != std::string::npos && !StepsOfLabel(label.substr(i, close - i + 1)).empty()) {
        i = close;
        continue;
      }
    }
    rest += label[i];
  }
  return "(" + StepName(step) + ") " + Trim(rest);
}

TurnChecklist::TurnChecklist(const std::vector<History::Entry>& ranNewestFirst,
                             const std::set<int>& changed, std::optional<int> currentTurn) {
  const std::vector<const History::Entry*> live = InEffect(ranNewestFirst, changed);
  // The turn begins with the last step (1) that changed the turn number (the
  // turn recorded with the command after it differs from its own); a step
  // (1) that kept the number is a step of the turn. Without such a step it
  // begins with the first step (1), without any with the oldest command.
  std::size_t start = live.size(), first = live.size();
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (!HasStep(StepsOfLabel(live[i]->label), kStepSpielzug)) continue;
    if (first == live.size()) first = i;
    const bool last = i + 1 == live.size();
    if ((last && !currentTurn) || (last ? *currentTurn : live[i + 1]->turn) != live[i]->turn)
      start = i;
  }
  if (start == live.size()) start = first == live.size() ? 0 : first;

  bool moved = false;
  for (std::size_t i = start; i < live.size(); ++i) {
    const auto steps = StepsOfLabel(live[i]->label);
    if (HasStep(steps, kStepTeleportBefore) && HasStep(steps, kStepTeleportAfter)) {
      runs_.push_back({moved ? kStepTeleportAfter : kStepTeleportBefore, live[i]->time});
      continue;
    }
    for (TurnStep step : steps) {
      runs_.push_back({step, live[i]->time});
      if (step == kStepMove) moved = true;
    }
  }
}

bool TurnChecklist::Done(TurnStep step) const {
  return LastRun(step).has_value();
}

std::optional<StepRun> TurnChecklist::LastRun(TurnStep step) const {
  for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
    if (it->step == step) return *it;
  return std::nullopt;
}

std::optional<TurnStep> TurnChecklist::StepOfRun(const std::string& label) const {
  const auto steps = StepsOfLabel(label);
  if (steps.empty()) return std::nullopt;
  if (HasStep(steps, kStepTeleportBefore) && HasStep(steps, kStepTeleportAfter))
    return Done(kStepMove) ? kStepTeleportAfter : kStepTeleportBefore;
  return steps.front();
}

TurnChecklist ReadTurnChecklist(const History& history, std::optional<int> currentTurn) {
  const std::vector<History::Entry> ran = history.Ran();
  // Which commands changed files matters only for counting back an undo.
  std::set<int> changed;
  if (std::any_of(ran.begin(), ran.end(), IsUndo)) changed = history.Changing();
  return TurnChecklist(ran, changed, currentTurn);
}

}  // namespace vardun
