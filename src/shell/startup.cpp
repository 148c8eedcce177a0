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
  return !dir.Exists("spielzug.dat") &&
         !std::filesystem::is_directory(dir.root() / kHistoryFolder, ec);
}

}  // namespace vardun
