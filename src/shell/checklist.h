// The turn's checklist: which steps of the turn have run since it began, and
// when, read from the commands the history recorded. The menu marks the steps
// with it, asks before a step runs a second time, and `history --turn` prints
// it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/history.h"

namespace vardun {

// A step of the turn by its place in the turn: (1) to (12) are 0 to 11, 12a
// is 12, (13) to (20) are 13 to 20.
using TurnStep = int;
inline constexpr int kTurnStepCount = 21;
inline constexpr TurnStep kStepSpielzug = 0;
inline constexpr TurnStep kStepMove = 9;            // (10) Bewegen
inline constexpr TurnStep kStepTeleportBefore = 7;  // (8)
inline constexpr TurnStep kStepTeleportAfter = 10;  // (11)

// "1" to "20" and "12a".
std::string StepName(TurnStep step);

// The steps a menu label carries: " ( 4) autom. rüsten " step ( 4),
// " 12a Steuern + Unterhalt " 12a, " (8) (11) Teleport  " both (8) and (11).
std::vector<TurnStep> StepsOfLabel(const std::string& label);

// The step as the game master reads it: the label, trimmed, of a label with
// one step ("( 4) autom. rüsten"); of one with several, the step and the
// rest of the label ("(11) Teleport").
std::string StepTitle(const std::string& label, TurnStep step);

struct StepRun {
  TurnStep step = 0;
  std::string time;  // "24.12.2026 14:02:33"
};

class TurnChecklist {
 public:
  // From the commands that ran to their end, newest first (History::Ran);
  // `changed` holds the numbers of those that changed files (the commands an
  // undo counts back over). A command an undo took back is no longer run.
  // `currentTurn` is the turn the game has now (unknown: a step (1) run last
  // is taken to have begun a new turn).
  TurnChecklist(const std::vector<History::Entry>& ranNewestFirst, const std::set<int>& changed,
                std::optional<int> currentTurn);

  // The runs of the steps this turn, oldest first. A run of the teleport
  // counts as (8) before (10) has run in the turn, as (11) after it.
  const std::vector<StepRun>& runs() const { return runs_; }
  bool Done(TurnStep step) const;
  // The last run of the step this turn.
  std::optional<StepRun> LastRun(TurnStep step) const;
  // The step a run of the menu label would be now; nullopt for a label
  // without a step.
  std::optional<TurnStep> StepOfRun(const std::string& label) const;

 private:
  std::vector<StepRun> runs_;
};

// The checklist of the game's history as it stands.
TurnChecklist ReadTurnChecklist(const History& history, std::optional<int> currentTurn);

}  // namespace vardun
