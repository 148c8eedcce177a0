#include "platform/game_file.h"

#include <system_error>
#include <vector>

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
    throw GameFileError(
        FileMessage(dir.root().string(), "Spielverzeichnis nicht lesbar (" + ec.message() + ")"));
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string have = it->path().filename().string();
    if (LowerAscii(have) == want) matches.push_back(std::move(have));
  }
  if (ec)
    throw GameFileError(
        FileMessage(dir.root().string(), "Spielverzeichnis nicht lesbar (" + ec.message() + ")"));
  if (matches.size() > 1)
    throw GameFileError("Spielverzeichnis fehlerhaft: " + matches[0] + " und " + matches[1] +
                        " unterscheiden sich nur in Gross- und Kleinschreibung; eine der beiden "
                        "Dateien muss entfernt werden.");
  if (matches.size() == 1) return dir.root() / matches[0];
  return dir.root() / std::string(name);
}

}  // namespace vardun
