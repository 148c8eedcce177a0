#include "platform/game_file.h"

#include <system_error>
#include <vector>

#include "platform/cp437.h"

namespace vardun {

std::string FileMessage(std::string_view name, std::string_view what) {
  std::string m(name);
  m += ": ";
  m += what;
  return m;
}

std::filesystem::path ResolveGameFile(const GameDir& dir, std::string_view name) {
  if (!IsBareFileName(name))
    throw GameFileError(FileMessage(name, "kein Dateiname im Spielverzeichnis"));
  const std::string want = LowerAscii(name);
  std::vector<std::string> matches;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir.root(), ec);
  if (ec)
    throw GameFileError(FileMessage(dir.root().string(),
                                    "Spielverzeichnis nicht lesbar ("_cp + ec.message() + ")"));
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string have = it->path().filename().string();
    if (LowerAscii(have) == want) matches.push_back(std::move(have));
  }
  if (ec)
    throw GameFileError(FileMessage(dir.root().string(),
                                    "Spielverzeichnis nicht lesbar ("_cp + ec.message() + ")"));
  if (matches.size() > 1)
    throw GameFileError("Das Spielverzeichnis ist beschädigt: die Dateien "_cp + matches[0] +
                        " und " + matches[1] +
                        " unterscheiden sich nur in Groß- und Kleinschreibung; eine von beiden "
                        "muss entfernt werden."_cp);
  if (matches.size() == 1) return dir.root() / matches[0];
  return dir.root() / std::string(name);
}

}  // namespace vardun
