#include "platform/game_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_system.h"
#include "platform/local_time.h"

namespace vardun {
using namespace std::string_literals;
namespace {

std::string ReadHolder(FileSystem& fs, int fd) {
  std::string text;
  char buf[256];
  long got = fs.PRead(fd, buf, sizeof buf, 0);
  if (got > 0) text.assign(buf, static_cast<std::size_t>(got));
  return text;
}

// A game directory the program cannot write to at all (a read-only disk, a
// folder without write permission) needs no lock: nothing can be written.
bool ReadOnlyGame(int err, const std::filesystem::path& gameDir) {
  if (err == EROFS) return true;
  return (err == EACCES || err == EPERM) && ::access(gameDir.c_str(), W_OK) != 0;
}

std::string NoLock(const std::filesystem::path& file, const std::string& why) {
  return "Die Sperre " + file.string() + " " + why +
         "; ohne Sperre wird das Spiel nicht geöffnet (die Datei entfernen, wenn kein anderes "
         "Programm läuft).";
}

}  // namespace

std::optional<GameLock> GameLock::Take(const std::filesystem::path& gameDir, std::string& refusal) {
  FileSystem& fs = ProgramFileSystem();
  const std::filesystem::path folder = gameDir / kHistoryFolder;
  const bool madeFolder = fs.MakeDirectory(folder, 0755) == 0;
  if (!madeFolder && errno != EEXIST) {
    if (ReadOnlyGame(errno, gameDir)) return GameLock(-1, {}, {});
    refusal =
        NoLock(folder / kLockFile, "kann nicht angelegt werden ("s + std::strerror(errno) + ")");
    return std::nullopt;
  }
  FileInfo folderInfo;
  if (fs.StatLink(folder, folderInfo) != 0 || !folderInfo.directory) {
    refusal = "Der Verlauf " + folder.string() +
              " ist kein Verzeichnis; ohne Sperre wird das Spiel nicht geöffnet.";
    return std::nullopt;
  }
  const std::filesystem::path file = folder / kLockFile;
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Never through a link, never blocking on a pipe.
    const int fd = fs.Open(file, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
      if (ReadOnlyGame(errno, gameDir)) return GameLock(-1, {}, {});
      refusal =
          NoLock(file, errno == ELOOP ? "ist ein Verweis"
                                      : "ist nicht zu öffnen ("s + std::strerror(errno) + ")");
      return std::nullopt;
    }
    FileInfo held;
    if (fs.Stat(fd, held) != 0 || !held.regular) {
      fs.Close(fd);
      refusal = NoLock(file, "ist keine gewöhnliche Datei");
      return std::nullopt;
    }
    if (fs.LockWhole(fd, true) != 0) {
      const int err = errno;
      std::string holder = ReadHolder(fs, fd);
      fs.Close(fd);
      if (err != EWOULDBLOCK) {
        refusal = NoLock(file, "ist nicht zu sperren ("s + std::strerror(err) + ")");
        return std::nullopt;
      }
      // The file holds "pid" and "since" lines.
      std::string pid = "?", since = "?";
      const auto nl = holder.find('\n');
      if (nl != std::string::npos) {
        pid = holder.substr(0, nl);
        const auto nl2 = holder.find('\n', nl + 1);
        since = holder.substr(nl + 1, nl2 == std::string::npos ? std::string::npos : nl2 - nl - 1);
      }
      refusal = "Das Spiel in " + gameDir.string() + " wird schon von einem anderen Programm " +
                "benutzt (Prozess " + pid + ", seit " + since + "); es wird nichts geschrieben.";
      return std::nullopt;
    }
    // The holder before us may have removed the file between our open and
    // our lock: then the lock is on a file no one else finds; try again.
    FileInfo named;
    if (fs.StatLink(file, named) != 0 || held.inode != named.inode || held.device != named.device) {
      fs.Close(fd);
      continue;
    }
    const std::string note = std::to_string(::getpid()) + "\n" + LocalTimeText() + "\n";
    // Written over the last holder's note, then cut to its length: emptying
    // the file first would free its block on the disk and take a new one.
    // The lock holds without the note; a note that cannot be written is
    // emptied, so that no one is told of the last holder instead.
    FileInfo now;
    if (fs.PWrite(fd, note.data(), note.size(), 0) != static_cast<long>(note.size()))
      fs.Truncate(fd, 0);
    else if (fs.Stat(fd, now) == 0 && now.size > note.size())
      fs.Truncate(fd, static_cast<int64_t>(note.size()));
    return GameLock(fd, file, madeFolder ? folder : std::filesystem::path());
  }
  refusal = NoLock(file, "wechselt ständig");
  return std::nullopt;
}

GameLock::GameLock(GameLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      file_(std::move(other.file_)),
      madeFolder_(std::move(other.madeFolder_)) {}

GameLock& GameLock::operator=(GameLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    file_ = std::move(other.file_);
    madeFolder_ = std::move(other.madeFolder_);
  }
  return *this;
}

GameLock::~GameLock() {
  Release();
}

void GameLock::Release() {
  if (fd_ < 0) return;
  FileSystem& fs = ProgramFileSystem();
  // A history folder made for the lock alone goes again, so that a program
  // that wrote nothing leaves no folder behind: its file goes first, while
  // still locked, so that no one locks it in between (the folder only when
  // it is empty then). Any other lock file stays: closing it releases the
  // lock.
  if (!madeFolder_.empty()) fs.Remove(file_);
  fs.Close(fd_);
  fd_ = -1;
  if (!madeFolder_.empty()) fs.RemoveDirectory(madeFolder_);
}

}  // namespace vardun
