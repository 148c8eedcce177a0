#include "platform/game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/local_time.h"

namespace vardun {
namespace {

std::string ReadHolder(int fd) {
  std::string text;
  char buf[256];
  long got = ::pread(fd, buf, sizeof buf, 0);
  if (got > 0) text.assign(buf, static_cast<std::size_t>(got));
  return text;
}

}  // namespace

std::optional<GameLock> GameLock::Take(const std::filesystem::path& gameDir, std::string& refusal) {
  const std::filesystem::path folder = gameDir / kHistoryFolder;
  const bool madeFolder = ::mkdir(folder.c_str(), 0755) == 0;
  const std::filesystem::path file = folder / kLockFile;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // No lock file possible (a read-only game): nothing to guard against
    // writing either.
    if (fd < 0) return GameLock(-1, {}, {});
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      std::string holder = ReadHolder(fd);
      ::close(fd);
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
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) != 0 || ::stat(file.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
      ::close(fd);
      continue;
    }
    const std::string note = std::to_string(::getpid()) + "\n" + LocalTimeText() + "\n";
    if (::ftruncate(fd, 0) == 0) {
      long put = ::pwrite(fd, note.data(), note.size(), 0);
      (void)put;  // the lock holds without the note
    }
    return GameLock(fd, file, madeFolder ? folder : std::filesystem::path());
  }
  return GameLock(-1, {}, {});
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
  // The file goes while still locked, so no one locks it in between; a
  // history folder made for it alone goes too (an empty one only).
  ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
  if (!madeFolder_.empty()) ::rmdir(madeFolder_.c_str());
}

}  // namespace vardun
