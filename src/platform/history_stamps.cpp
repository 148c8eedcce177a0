/*
 * Names a content by a hash and its byte count, and reads and writes a text cache that ties such a
 * name to a file's stat data, so that an unchanged file need not be read again. A caller takes the
 * file system's clock with TakeFsMoment before it looks at the files, and SettledAt then tells
 * whether a stamp is old enough to vouch for a content. The reader of the cache checks each field
 * strictly and drops what does not fit, because a lost entry costs one more reading while a wrong
 * one would hide a change. The functions share no state.
 */
#include "platform/history_stamps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace vardun {
namespace {

// Compared as a whole line when the cache is read. A change to the form of the lines needs another
// header, so that a cache in the old form counts as empty.
constexpr std::string_view kCacheHeader = "vardun-stempel 1";

// The step through unsigned char matters: a byte of 0x80 or more would otherwise be sign-extended
// and set all higher bits of the word.
uint64_t Byte(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]);
}

// The little-endian word at s[i].
uint64_t Load64(std::string_view s, std::size_t i) {
  return Byte(s, i) | Byte(s, i + 1) << 8 | Byte(s, i + 2) << 16 | Byte(s, i + 3) << 24 |
         Byte(s, i + 4) << 32 | Byte(s, i + 5) << 40 | Byte(s, i + 6) << 48 | Byte(s, i + 7) << 56;
}

// r must be 1 to 63, since a shift by 64 bits is undefined.
uint64_t Rotl(uint64_t x, int r) {
  return x << r | x >> (64 - r);
}

constexpr uint64_t kMulA = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kMulB = 0xbf58476d1ce4e5b9ull;
constexpr uint64_t kMulC = 0x94d049bb133111ebull;

// A bijection of 64-bit words that spreads every bit over the word.
uint64_t Scramble(uint64_t x) {
  // Each step can be undone (an xor with the shifted word, a multiplication by an odd constant),
  // so two different words never give the same result.
  x ^= x >> 30;
  x *= kMulB;
  x ^= x >> 27;
  x *= kMulC;
  x ^= x >> 31;
  return x;
}

// Each little-endian word is scrambled on its own (the processor overlaps
// that with the previous word) and folded into the running value with a
// rotation and one multiplication.
uint64_t Hash64(std::string_view bytes) {
  const std::size_t n = bytes.size();
  // The result is part of the names on disk: with another constant or order of steps, the same
  // bytes would get a new name and no longer match what is stored.
  uint64_t h = kMulA ^ n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t k = Load64(bytes, i) * kMulB;
    k ^= k >> 29;
    k *= kMulC;
    h = Rotl(h ^ k, 31) * kMulA;
  }
  uint64_t tail = 0;
  // At most 7 bytes are left here; three of them go to bits 0, 8 and 16.
  for (std::size_t j = 0; i + j < n; ++j) tail |= Byte(bytes, i + j) << (8 * j);
  // The number of bytes left (0 to 7) goes to bits 59 to 61, above the 56 bits the tail can fill,
  // so the two never overlap. The step also runs when no byte is left.
  h = Rotl(h ^ Scramble(tail ^ (uint64_t{n - i} << 59)), 31) * kMulA;
  return Scramble(h ^ n);
}

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// "SEC.NNNNNNNNN", seconds possibly negative, nine digits of nanoseconds.
bool ParseTime(std::string_view text, FileTime& out) {
  const auto dot = text.find('.');
  // Exactly nine digits, because the fraction is read as a whole number: ".5" would otherwise mean
  // 5 nanoseconds instead of half a second.
  if (dot == std::string_view::npos || text.size() - dot - 1 != 9) return false;
  std::string_view sec = text.substr(0, dot);
  const bool negative = !sec.empty() && sec[0] == '-';
  uint64_t s = 0, ns = 0;
  if (!ParseUnsigned(negative ? sec.substr(1) : sec, s) || !ParseUnsigned(text.substr(dot + 1), ns))
    return false;
  // The bound on the seconds keeps the cast and the negation below within int64_t.
  if (s > static_cast<uint64_t>(INT64_MAX) || ns > 999'999'999) return false;
  out.sec = negative ? -static_cast<int64_t>(s) : static_cast<int64_t>(s);
  out.nsec = static_cast<int64_t>(ns);
  return true;
}

std::string TimeText(const FileTime& t) {
  char buf[48];
  // The padding to nine digits is what ParseTime asks for: 12 s and 5000000 ns give
  // "12.005000000".
  std::snprintf(buf, sizeof buf, "%lld.%09lld", static_cast<long long>(t.sec),
                static_cast<long long>(t.nsec));
  return buf;
}

// A name the directory scan can give: not hidden, no path, nothing that
// would break the line.
bool IsCacheableName(std::string_view name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
  return true;
}

// One line "CONTENT\tSIZE\tMTIME\tCTIME\tINODE\tDEVICE\tNAME".
bool ParseLine(std::string_view line, std::string& name, StampedContent& out) {
  std::string_view f[7];
  for (int i = 0; i < 6; ++i) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    f[i] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  // The rest of the line is the name; a seventh tab would be part of it and is refused by
  // IsCacheableName.
  f[6] = line;
  uint64_t contentSize = 0;
  // The order counts: IsContentName ensures at least 18 characters before substr(17) is taken. The
  // length in the content name must also equal the stamp's size, or the two do not belong
  // together. On false, `out` may be partly filled and must be dropped.
  if (!IsContentName(f[0]) || !ParseUnsigned(f[1], out.stamp.size) ||
      !ParseTime(f[2], out.stamp.mtime) || !ParseTime(f[3], out.stamp.ctime) ||
      !ParseUnsigned(f[4], out.stamp.inode) || !ParseUnsigned(f[5], out.stamp.device) ||
      !IsCacheableName(f[6]) || !ParseUnsigned(f[0].substr(17), contentSize) ||
      contentSize != out.stamp.size)
    return false;
  out.content = f[0];
  name = f[6];
  return true;
}

}  // namespace

bool ParseUnsigned(std::string_view text, uint64_t& out) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // Twenty digits can still exceed 64 bits (the largest value is 18446744073709551615); from_chars
  // then reports an error and leaves `out` as it was.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::string ContentName(std::string_view bytes) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%016llx-%zu", static_cast<unsigned long long>(Hash64(bytes)),
                bytes.size());
  return buf;
}

bool IsContentName(std::string_view name) {
  // 18 is 16 hex digits, the '-' and one digit of the count; 17 + 20 allows the longest count
  // ParseUnsigned takes.
  if (name.size() < 18 || name.size() > 17 + 20 || name[16] != '-') return false;
  for (std::size_t i = 0; i < 16; ++i)
    if (!IsHex(name[i])) return false;
  uint64_t size = 0;
  return ParseUnsigned(name.substr(17), size);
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
  // Opened without O_TRUNC, so a file that exists keeps its bytes and changes its times.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The times are set by the file system and read back from it, so they have its own clock and
  // rounding and can be compared with the times of other files there.
  const bool ok = ::futimens(fd, nullptr) == 0 && ::fstat(fd, &st) == 0;
  ::close(fd);
  if (!ok) return std::nullopt;
  FsMoment m;
  m.device = static_cast<uint64_t>(st.st_dev);
  m.time = std::max(FileTime{st.st_mtim.tv_sec, st.st_mtim.tv_nsec},
                    FileTime{st.st_ctim.tv_sec, st.st_ctim.tv_nsec});
  return m;
}

bool SettledAt(const FileStamp& stamp, const FsMoment& moment) {
  // With a moment of 100.004, a file of 100.000 is settled and one of 100.004 is not. Times from
  // another device may come from another clock and are not compared.
  return stamp.device == moment.device && stamp.mtime < moment.time && stamp.ctime < moment.time;
}

StampCache ReadStampCache(const std::filesystem::path& file) {
  StampCache cache;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return cache;
  std::string text;
  struct stat st {};
  // Far larger than a cache of any game: not one.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (16 << 20)) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t r = ::read(fd, text.data() + got, text.size() - got);
      if (r < 0 && errno == EINTR) continue;
      // The file may have become shorter since fstat; what was read up to here is still used, line
      // by line.
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    text.resize(got);
  }
  ::close(fd);
  std::string_view rest = text;
  // Only complete lines count: a line cut short by a torn write has no end.
  auto nextLine = [&rest](std::string_view& line) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
  };
  std::string_view line;
  if (!nextLine(line) || line != kCacheHeader) return cache;
  while (nextLine(line)) {
    std::string name;
    StampedContent entry;
    // A file whose line is dropped has no entry and so counts as unknown.
    if (!ParseLine(line, name, entry)) continue;
    // A name twice is no cache this program wrote.
    if (!cache.emplace(std::move(name), std::move(entry)).second) return {};
  }
  return cache;
}

bool WriteStampCache(const std::filesystem::path& file, const StampCache& cache) {
  std::string text(kCacheHeader);
  text += '\n';
  for (const auto& [name, e] : cache) {
    // The same tests as in ParseLine: a name with a tab or line break would otherwise spoil its
    // own line or make a second one.
    if (!IsCacheableName(name) || !IsContentName(e.content)) continue;
    text += e.content + '\t' + std::to_string(e.stamp.size) + '\t' + TimeText(e.stamp.mtime) +
            '\t' + TimeText(e.stamp.ctime) + '\t' + std::to_string(e.stamp.inode) + '\t' +
            std::to_string(e.stamp.device) + '\t' + name + '\n';
  }
  const std::filesystem::path temp = file.string() + ".neu";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  // close stands first so that the descriptor is released after a short write too, and its own
  // error counts as a failed write.
  const bool ok = ::close(fd) == 0 && done == text.size();
  // The rename swaps the whole file at once, so a reader finds the old cache or the new one, not a
  // half-written one.
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace vardun
