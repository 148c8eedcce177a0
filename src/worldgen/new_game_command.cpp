/*
 * Settles the preconditions for generating a game, hands the work to GenerateGame and turns the
 * outcome into an exit code with German and English messages. A directory that exists is locked
 * first, then the archive directory is settled, then the game is generated; the lock lives until
 * the function returns and so covers the whole generation. Code 0 means written, 1 a failed
 * generation or bad settings, 2 a refused lock.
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
  // A game another program has open is not replaced under it.
  std::optional<GameLock> lock;
  std::error_code exists;
  // A directory that does not exist yet needs no lock. The error_code overload makes a failed
  // check count as false, since an exception here would be outside the try block.
  if (std::filesystem::is_directory(dir, exists)) {
    std::string refusal;
    lock = GameLock::Take(dir, refusal);
    if (!lock) {
      err << "vardun: " << refusal << "\n        The game is in use by another program.\n";
      return 2;
    }
  }
  try {
    // A directory that has its settings already keeps its archive.
    std::error_code ec;
    const std::filesystem::path toml = dir / "vardun.toml";
    // An archive directory given in the options wins over the one in the settings.
    if (opt.archiveDir.empty() && std::filesystem::exists(toml, ec))
      opt.archiveDir = LoadSettings(dir, toml, dir).archiveDirectory;
    GenerateGame(dir, opt);
  } catch (const NewGameError& e) {
    err << "vardun: " << e.what() << "\n        " << e.english << "\n";
    return 1;
  } catch (const SettingsError& e) {
    err << "vardun: Fehler in den Einstellungen: " << e.message
        << "\n        Error in the settings.\n";
    return 1;
  } catch (const std::exception& e) {
    err << "vardun: Das neue Spiel konnte nicht geschrieben werden: " << e.what()
        << "\n        The new game could not be written.\n";
    return 1;
  }
  const std::string size(GameSizeName(opt.size));
  out << "Neues Spiel in " << dir.string() << " (Größe " << size << ", Startwert " << opt.seed
      << ", Spielzug " << opt.turn << ").\n"
      << "New game in " << dir.string() << " (size " << size << ", seed " << opt.seed << ", turn "
      << opt.turn << ").\n";
  return 0;
}

}  // namespace vardun
