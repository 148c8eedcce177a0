// How the history knows that a game file is unchanged without reading it:
// what stat tells of a file (size, times, inode, device), and the file
// system's clock, so that only a stamp settled before a scan vouches for the
// content read with it.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vardun {

struct FileTime {
  int64_t sec = 0;
  int64_t nsec = 0;
  auto operator<=>(const FileTime&) const = default;
  int64_t Nanoseconds() const { return sec * 1'000'000'000 + nsec; }
  static FileTime FromNanoseconds(int64_t ns);
};

// What stat tells of a file that changes when its content may have changed.
struct FileStamp {
  uint64_t size = 0;
  FileTime mtime, ctime;
  uint64_t inode = 0, device = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const struct stat& st);

// The file system's clock at one moment: the time a file changed now gets.
// File times are coarse (a clock tick of milliseconds), so a file changed
// within the tick of the moment keeps the same times when changed again in
// it; only a file whose times are both older than the moment is settled.
struct FsMoment {
  uint64_t device = 0;
  FileTime time;
};
// Sets the times of `file` (made when missing; never a link or a FIFO) to
// now and returns them; nullopt when that fails (then no stamp is trusted).
std::optional<FsMoment> TakeFsMoment(const std::filesystem::path& file);
// The same on the clock file kept open in `fd` (opened by the first call,
// -1 before it; the caller closes it): two calls instead of five per moment.
std::optional<FsMoment> TakeFsMoment(const std::filesystem::path& file, int& fd);
// True when the file's stamp was already settled at `moment`: same device,
// mtime and ctime strictly older. A content read from it after the moment
// then belongs to its stamp for as long as the stamp stays the same.
bool SettledAt(const FileStamp& stamp, const FsMoment& moment);

}  // namespace vardun
