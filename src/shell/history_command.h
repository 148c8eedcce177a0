// The command line's view of the game's history: `vardun history` lists the
// commands run, newest first, with the files they changed; `vardun undo [N]`
// puts the game back to its state before the N-th last command.
#pragma once

#include <filesystem>
#include <ostream>

namespace vardun {

int HistoryCommand(const std::filesystem::path& gameDir, std::ostream& out, std::ostream& err);
int UndoCommand(const std::filesystem::path& gameDir, int n, std::ostream& out, std::ostream& err);

}  // namespace vardun
