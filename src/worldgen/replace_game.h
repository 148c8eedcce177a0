// Puts a new game, already written complete into staging directories, in the
// place of the old one, so that the game directory holds the old game or the
// new one whatever happens: the old files are moved aside first, a journal
// in the game's history database (names relative to the game directory)
// says how far the exchange got, and the next run (RecoverReplacement)
// finishes or undoes an exchange that a kill cut short. A journal that names
// anything but the game's own directories is refused, not carried out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vardun {

class HistoryDatabase;

// One directory of the exchange: the game directory or the archive.
struct ReplacedDir {
  std::filesystem::path target;   // where the game lives
  std::filesystem::path staging;  // the new files, complete (inside target)
  std::vector<std::string> old;   // the old game's files in target
};

// The name of a new staging directory inside `parent` for mkdtemp; it holds
// the process id, so that the next run can tell a dead run's staging from a
// running one's.
std::string StagingPattern(const std::filesystem::path& parent);

// Exchanges the files; the stagings are removed afterwards. Throws
// std::runtime_error (German text) when the exchange cannot be completed:
// the old game is then back in place and the stagings are removed.
void ReplaceGame(const std::filesystem::path& gameDir, const std::vector<ReplacedDir>& dirs);

// Finishes (after its turning point) or undoes (before it) an exchange that
// was cut short, and removes staging and aside directories of dead runs in
// the given directories. Throws std::runtime_error when the files cannot be
// moved, or the journal names a directory other than `gameDir` and
// `alsoSweep` (or staging and aside directories not right inside them); the
// journal then stays for the next try.
void RecoverReplacement(const std::filesystem::path& gameDir,
                        const std::vector<std::filesystem::path>& alsoSweep);
// The same on the game's history database the caller has open already
// (null: the game has none, so no journal either): a program run reads the
// journal on its history's connection instead of opening a second one, and
// hands over the game directory's names when it has listed them already
// (`gameNames`, used unless an exchange was finished or undone). True when
// one was: the game directory's files are others now.
bool RecoverReplacement(const std::filesystem::path& gameDir,
                        const std::vector<std::filesystem::path>& alsoSweep,
                        HistoryDatabase* history,
                        const std::vector<std::string>* gameNames = nullptr);

}  // namespace vardun
