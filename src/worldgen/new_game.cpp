#include "worldgen/new_game.h"

#include <stdlib.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/command_files.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "worldgen/generate_world.h"
#include "worldgen/replace_game.h"
#include "worldgen/write_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

bool IsArmyFileName(std::string_view name) {
  const std::optional<GameFileKind> kind = GameFileKindOf(name);
  return kind && kind->perRealm && kind->format == GameFileFormat::kArmy;
}

std::vector<std::string> Matching(const fs::path& dir, bool (*match)(std::string_view)) {
  std::vector<std::string> out;
  for (const std::string& name : GameDir(dir).List())
    if (match(name)) out.push_back(name);
  return out;
}

// A few of the names, the files of the whole game (land.dat, ...) first.
std::string Listed(std::vector<std::string> names) {
  auto main = [](const std::string& n) { return IsWholeGameFileName(n); };
  std::stable_partition(names.begin(), names.end(), main);
  std::string s;
  for (std::size_t i = 0; i < names.size() && i < 4; ++i) s += (i ? ", " : "") + names[i];
  if (names.size() > 4) s += ", ...";
  return s;
}

// The directory itself, without a trailing separator.
fs::path Normal(const fs::path& p) {
  fs::path n = fs::absolute(p).lexically_normal();
  if (n.filename().empty()) n = n.parent_path();
  return n;
}

// A directory of its own inside `parent` for the files of the new game; it
// is removed with whatever is left in it.
class Staging {
 public:
  explicit Staging(const fs::path& parent) {
    std::string pattern = StagingPattern(parent);
    if (::mkdtemp(pattern.data()) == nullptr)
      throw NewGameError("In " + parent.string() + " kann nichts angelegt werden.");
    path_ = pattern;
  }
  ~Staging() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void MakeDirectory(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec))
    throw NewGameError("Das Verzeichnis " + dir.string() + " kann nicht angelegt werden.");
}

}  // namespace

void GenerateGame(const fs::path& dirIn, const NewGameOptions& options) {
  if (options.turn < 1 || options.turn > 999)
    throw NewGameError("Der Spielzug muss zwischen 1 und 999 liegen.");
  const fs::path dir = Normal(dirIn);
  const fs::path archive =
      Normal(options.archiveDir.empty() ? dir.parent_path() / "alt" : options.archiveDir);
  if (archive == dir)
    throw NewGameError("Das Archiv der Heeresdateien darf nicht das Spielverzeichnis sein.");
  MakeDirectory(dir);
  MakeDirectory(archive);
  // An earlier run that was cut short is finished or undone first.
  RecoverReplacement(dir, {archive});

  const auto oldGame = Matching(dir, IsGameFileName);
  const auto oldCopies = Matching(archive, IsArmyFileName);
  if (!options.force && !oldGame.empty())
    throw NewGameError("In " + dir.string() + " liegt schon ein Spiel (" + Listed(oldGame) +
                       "); mit --force wird es ersetzt.");
  if (!options.force && !oldCopies.empty())
    throw NewGameError("Im Archiv " + archive.string() + " liegen schon Heeresdateien (" +
                       Listed(oldCopies) + "); mit --force werden sie ersetzt.");

  const worldgen::World world = worldgen::GenerateWorld(options.seed, options.size, options.turn);
  Staging game(dir), copies(archive);
  {
    // Written as one command's files: every record, text file and name of
    // the new game is synced before the exchange begins.
    const GameDir gameFiles(game.path()), copyFiles(copies.path());
    CommandFiles gameWrite(gameFiles), copyWrite(copyFiles);
    worldgen::WriteWorld(world, gameFiles, copyFiles);
    gameWrite.Commit();
    copyWrite.Commit();
  }
  // Only now, with the whole new game on the disk, is the old one exchanged
  // for it, in a way that a failure or a kill at any step cannot leave half
  // of each.
  ReplaceGame(dir, {{dir, game.path(), oldGame}, {archive, copies.path(), oldCopies}});
}

}  // namespace vardun
