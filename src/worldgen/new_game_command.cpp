/*
 * Wraps GenerateGame as a command: it settles the archive directory, takes the game lock and turns
 * exceptions into messages on err. It returns 0 on success, 1 when generating failed, and 2 when
 * the settings or the lock stopped it earlier.
 */
#include <ostream>
#include <system_error>

#include "platform/game_file.h"
#include "platform/game_lock.h"
#include "platform/settings.h"
#include "worldgen/new_game.h"

namespace vardun {

int NewGameCommand(const std::filesystem::path& dir, const NewGameOptions& options,
                   std::ostream& out, std::ostream& err) {
  NewGameOptions opt = options;
  // A directory that has its settings already keeps its archive.
  if (opt.archiveDir.empty()) {
    std::error_code ec;
    const auto settings = ReadSettings(dir, {}, dir, err);
    if (!settings) return 2;
    if (std::filesystem::exists(dir / "vardun.toml", ec))
      opt.archiveDir = settings->archiveDirectory;
  }
  // A game another program has open is not replaced under it.
  std::optional<GameLock> lock;
  // Only an existing directory is locked. The lock is declared outside this block so that it is
  // held until the function returns.
  std::error_code exists;
  if (std::filesystem::is_directory(dir, exists)) {
    std::string refusal;
    lock = GameLock::Take(dir, refusal);
    if (!lock) {
      err << "vardun: " << refusal << "\n";
      return 2;
    }
  }
  // NewGameError is also a std::exception, so its handler must stand first to keep its message
  // without the general prefix.
  try {
    GenerateGame(dir, opt);
  } catch (const NewGameError& e) {
    err << "vardun: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << "vardun: Das neue Spiel konnte nicht geschrieben werden: " << e.what() << "\n";
    return 1;
  }
  out << "Neues Spiel in " << dir.string() << " (Größe " << GameSizeName(opt.size) << ", Startwert "
      << opt.seed << ", Spielzug " << opt.turn << ").\n";
  return 0;
}

}  // namespace vardun
