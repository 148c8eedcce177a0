/*
 * Turns a bare file name into a path in the game directory and throws GameFileError for whatever
 * it will not accept. ResolveGameFile checks the name, then the matches found, and passes the
 * chosen path to RefuseLinkOrSpecial last.
 */
#include "platform/game_file.h"

#include <sys/stat.h>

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
  const std::vector<std::string> matches = dir.NamesMatching(name);
  if (matches.size() > 1)
    throw GameFileError("Das Spielverzeichnis ist beschädigt: die Dateien "_cp + matches[0] +
                        " und " + matches[1] +
                        " unterscheiden sich nur in Groß- und Kleinschreibung; eine von beiden "
                        "muss entfernt werden."_cp);
  // With LAND.DAT on disk, land.dat resolves to LAND.DAT; without a match the caller's spelling
  // names the new file.
  std::filesystem::path path = dir.root() / (matches.size() == 1 ? matches[0] : std::string(name));
  RefuseLinkOrSpecial(path);
  return path;
}

void RefuseLinkOrSpecial(const std::filesystem::path& path) {
  // lstat looks at the link itself; stat would fail on a dangling link and let it pass as a new
  // file.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return;  // not there: a new file
  const std::string name = path.filename().string();
  if (S_ISLNK(st.st_mode))
    throw GameFileError(
        FileMessage(name,
                    "ist eine Verknüpfung; Spieldateien müssen gewöhnliche Dateien im "
                    "Spielverzeichnis sein"_cp));
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
    throw GameFileError(
        FileMessage(name, "ist keine gewöhnliche Datei (Pipe, Gerät oder Socket)"_cp));
}

}  // namespace vardun
