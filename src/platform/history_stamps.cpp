/*
 * Turns stat results into stamps and reads the file system's clock by touching a file, so that
 * SettledAt can compare the two. Both times come from the file system and not from the process's
 * own clock.
 */
#include "platform/history_stamps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace vardun {

// Division rounds toward zero, so times before 1970 need the correction: -1 gives 0 and -1, which
// becomes second -1 with 999999999 nanoseconds. Comparing seconds first is then right.
FileTime FileTime::FromNanoseconds(int64_t ns) {
  FileTime t;
  t.sec = ns / 1'000'000'000;
  t.nsec = ns % 1'000'000'000;
  if (t.nsec < 0) {
    t.nsec += 1'000'000'000;
    --t.sec;
  }
  return t;
}

FileStamp StampOf(const struct stat& st) {
  FileStamp s;
  s.size = static_cast<uint64_t>(st.st_size);
  s.mtime = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  s.ctime = {st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.device = static_cast<uint64_t>(st.st_dev);
  return s;
}

std::optional<FsMoment> TakeFsMoment(const std::filesystem::path& file) {
  int fd = -1;
  const std::optional<FsMoment> m = TakeFsMoment(file, fd);
  if (fd >= 0) ::close(fd);
  return m;
}

std::optional<FsMoment> TakeFsMoment(const std::filesystem::path& file, int& fd) {
  struct stat st {};
  if (fd < 0) {
    // Opened for writing with O_NONBLOCK, a FIFO without a reader fails at once instead of
    // waiting.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return std::nullopt;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      // The -1 makes the next call open the file again.
      fd = -1;
      return std::nullopt;
    }
  }
  // The file's new times are the file system's clock now, whatever became
  // of its name since it was opened.
  const bool ok = ::futimens(fd, nullptr) == 0 && ::fstat(fd, &st) == 0;
  if (!ok) return std::nullopt;
  FsMoment m;
  m.device = static_cast<uint64_t>(st.st_dev);
  m.time = std::max(FileTime{st.st_mtim.tv_sec, st.st_mtim.tv_nsec},
                    FileTime{st.st_ctim.tv_sec, st.st_ctim.tv_nsec});
  return m;
}

bool SettledAt(const FileStamp& stamp, const FsMoment& moment) {
  return stamp.device == moment.device && stamp.mtime < moment.time && stamp.ctime < moment.time;
}

}  // namespace vardun
