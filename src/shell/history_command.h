// The command line's view of the game's history: `vardun history` lists the
// commands run, newest first, with the files they changed (`--turn`: the
// checklist of the turn's steps); `vardun undo [N]`
// puts the game back to its state before the N-th last command.
#pragma once

#include <filesystem>
#include <ostream>

namespace vardun {

// With `turn`: the twenty steps of the turn since step (1) last ran, with
// when each ran and which are open, twice or out of order.
int HistoryCommand(const std::filesystem::path& gameDir, bool turn, std::ostream& out,
                   std::ostream& err);
int UndoCommand(const std::filesystem::path& gameDir, int n, std::ostream& out, std::ostream& err);

}  // namespace vardun
