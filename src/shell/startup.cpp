#include "shell/startup.h"

#include <system_error>

#include "platform/file_system.h"
#include "platform/game_error.h"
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
  // Anything named spielzug.dat counts: what it is, the readers say. The
  // name as the program writes it needs no listing of the directory.
  FileInfo info;
  if (dir.fs().StatLink(dir.root() / kTurnFile, info) == 0) return false;
  std::error_code ec;
  try {
    return dir.NamesMatching("spielzug.dat").empty() &&
           !std::filesystem::exists(dir.root() / kHistoryFolder, ec);
  } catch (const GameError&) {
    return false;  // a directory that cannot be read: its readers say so
  }
}

}  // namespace vardun
