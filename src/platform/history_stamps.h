// How the history knows a game file's content without reading it: the name
// of a content (its hash and length), the file system's clock, and the stamp
// cache .verlauf/stempel, which remembers per file its size, times, inode and
// device together with the name of the content it held.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vardun {

// The name a content is stored under: "%016llx-%zu", a 64-bit hash of the
// bytes (8 bytes at a time) and their count.
std::string ContentName(std::string_view bytes);
// True for a name of that form (also the older names, which hashed byte by
// byte): 16 lower-case hex digits, '-', the decimal byte count.
bool IsContentName(std::string_view name);
// A decimal number of the history's files: digits only (no sign, no blank),
// at most 20 of them, fitting 64 bits.
bool ParseUnsigned(std::string_view text, uint64_t& out);

struct FileTime {
  int64_t sec = 0;
  int64_t nsec = 0;
  auto operator<=>(const FileTime&) const = default;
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
// Sets the times of `file` (made when missing) to now and returns them;
// nullopt when that fails (then no stamp is trusted).
std::optional<FsMoment> TakeFsMoment(const std::filesystem::path& file);
// True when the file's stamp was already settled at `moment`: same device,
// mtime and ctime strictly older. A content read from it after the moment
// then belongs to its stamp for as long as the stamp stays the same.
bool SettledAt(const FileStamp& stamp, const FsMoment& moment);

struct StampedContent {
  FileStamp stamp;
  std::string content;  // the content name
  bool operator==(const StampedContent&) const = default;
};
// File name in the game directory -> its stamp and content.
using StampCache = std::map<std::string, StampedContent>;

// The cache the file holds; empty when the file is missing, unreadable or
// not a cache; a line that is not a complete, valid entry is left out.
StampCache ReadStampCache(const std::filesystem::path& file);
// Writes the cache through a temporary file and a rename, unsynced (a cache
// lost with the machine only means the files are read again). False when it
// could not be written; the old cache then stays or none is left.
bool WriteStampCache(const std::filesystem::path& file, const StampCache& cache);

}  // namespace vardun
