/*
 * Decides whether an output path may be written, without creating or changing anything.
 * CheckOutput settles "-" first, then finds the spelling on disk, refuses game files and anything
 * that is not a regular file, and finally has LooksLikeOutput judge the beginning of an existing
 * file. The order matters: the game file test needs the resolved name, and the contents are read
 * only once stat has shown a regular file.
 */
#include "platform/output_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "platform/game_names.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The first bytes of a regular file (O_NONBLOCK: a file that became a pipe
// meanwhile never blocks).
std::string Head(const fs::path& file, std::size_t n) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  std::string out(n, '\0');
  ssize_t got = ::read(fd, out.data(), n);
  ::close(fd);
  out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return out;
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "ü" has two bytes but counts
// once.
std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Capital digits only. An empty text passes too, so the caller checks the length as well.
bool IsHex(std::string_view s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// The spelling of `name` in `dir` ignoring case, when exactly one entry
// matches; else the name as given.
std::string SpellingIn(const fs::path& dir, const std::string& name) {
  const std::string want = LowerAscii(name);
  std::string found;
  int matches = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string have = it->path().filename().string();
    // An exact match wins at once, whatever other spellings exist. With "Bild.png" and "BILD.PNG"
    // present, "bild.png" matches twice and stays as given, which names a new file.
    if (have == name) return name;
    if (LowerAscii(have) == want) {
      found = have;
      ++matches;
    }
  }
  return matches == 1 ? found : name;
}

}  // namespace

bool LooksLikeOutput(const fs::path& file, OutputKind kind) {
  const std::string head = Head(file, 1024);
  if (head.empty()) return true;
  if (kind == OutputKind::kPng)
    return head.size() >= sizeof kPngSignature &&
           std::memcmp(head.data(), kPngSignature, sizeof kPngSignature) == 0;
  const std::size_t end = head.find('\n');
  if (end == std::string::npos) return false;
  const std::string_view line(head.data(), end);
  if (line == "--- screen 1 ---") return true;
  if (kind == OutputKind::kColourDump) return line.size() == 240 && IsHex(line);
  // Counted in characters, not bytes, because umlauts and box characters take several bytes in
  // UTF-8.
  return CodePoints(line) == 80;
}

bool CheckOutput(const fs::path& requested, OutputKind kind, const GameDir* game,
                 OutputTarget& target, std::string& problem) {
  target = {};
  // Only the bare "-" means standard output; "./-" names a file.
  if (requested == "-") {
    target.toStdout = true;
    return true;
  }
  const std::string shown = requested.string();
  const std::string given = requested.filename().string();
  if (given.empty() || given == "." || given == "..") {
    problem = shown + " ist kein Dateiname.";
    return false;
  }
  fs::path dir = requested.parent_path();
  // A bare file name has an empty parent path, which could be neither listed nor compared with the
  // game directory.
  if (dir.empty()) dir = ".";
  const std::string name = SpellingIn(dir, given);
  target.path = dir / name;
  std::error_code ec;
  if (game != nullptr && fs::equivalent(dir, game->root(), ec) && IsGameFileName(name)) {
    problem = shown + " ist eine Datei des Spiels und wird nicht überschrieben.";
    return false;
  }
  // stat follows symbolic links, so a link to a pipe or device is judged by what it points to.
  struct stat st {};
  if (::stat(target.path.c_str(), &st) != 0) return true;  // a new file
  if (!S_ISREG(st.st_mode)) {
    problem = shown +
              " ist keine gewöhnliche Datei (Verzeichnis, Pipe oder Gerät); für die "
              "Standardausgabe gilt \"-\".";
    return false;
  }
  if (!LooksLikeOutput(target.path, kind)) {
    problem = shown +
              (kind == OutputKind::kPng ? " ist kein PNG-Bild" : " ist kein Bildschirmabzug") +
              " und wird nicht überschrieben.";
    return false;
  }
  return true;
}

}  // namespace vardun
