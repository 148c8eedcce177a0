#include "shell/startup.h"

#include <system_error>

#include "platform/game_lock.h"
#include "platform/game_names.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

int TurnNumberOf(std::string_view text) {
  std::size_t end = text.find_first_of(",\r\n");
  std::string_view item = text.substr(0, end);
  return ToInt16(WordValue(item));
}

std::optional<int> ReadTurnNumber(const GameDir& dir) {
  auto reader = TextReader::Open(dir, kTurnFile);
  if (!reader) return std::nullopt;
  std::string item;
  reader->ReadItem(item);
  return TurnNumberOf(item);
}

std::string MissingTurnFileMessage(const std::filesystem::path& dir) {
  return "Die Datei spielzug.dat fehlt oder ist nicht lesbar; ohne sie kann kein Spiel geöffnet "
         "werden.\n        Ist " +
         dir.string() +
         " das Spielverzeichnis? Ein anderes nennt --game-dir VERZEICHNIS, ein neues Spiel legt "
         "vardun new-game VERZEICHNIS an.";
}

bool HoldsNoGame(const GameDir& dir) {
  std::error_code ec;
  // Any entry of that name counts: a spielzug.dat that is a pipe or a link is
  // a game's file the verbs refuse by its name, not a directory without a game.
  const auto status = std::filesystem::symlink_status(dir.root() / "spielzug.dat", ec);
  return !dir.Exists("spielzug.dat") && !std::filesystem::exists(status) &&
         !std::filesystem::is_directory(dir.root() / kHistoryFolder, ec);
}

}  // namespace vardun
