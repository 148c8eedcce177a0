/*
 * Keeps contents in numbered pack files and finds them again through a text index. Add gathers
 * contents in memory; Flush writes them as a new pack and then appends their index lines, so a
 * kill between the two leaves an unnamed pack, not a line without its bytes. Lookups go through
 * Packed, which loads the index on first use and checks the pack's size, and Read falls back to a
 * file named like the content. The methods share the index in memory, the remembered pack sizes
 * and the index's byte counts, which tell Flush where to append.
 */
#include "platform/history_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/history_stamps.h"

namespace vardun {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kIndexFile = "verzeichnis";
constexpr std::string_view kPackPrefix = "paket-";

// Reads errno, so it has to be called before another system call can overwrite it.
[[noreturn]] void Fail(const fs::path& path, const char* what) {
  throw GameError(path.string() + ": " + what + " (" + std::strerror(errno) + ")");
}

// "paket-N", N from 1 on, written without leading zeros.
bool ParsePackName(std::string_view name, uint64_t& pack) {
  if (name.substr(0, kPackPrefix.size()) != kPackPrefix) return false;
  const std::string_view number = name.substr(kPackPrefix.size());
  return !number.empty() && number[0] != '0' && ParseUnsigned(number, pack);
}

// The byte count a content name ends in (more than any pack holds when it
// is out of range).
uint64_t SizeOf(const std::string& content) {
  uint64_t size = 0;
  // The number starts at the 18th character, so a shorter name has no size. UINT64_MAX then makes
  // Packed turn the content down.
  if (content.size() < 18 || !ParseUnsigned(std::string_view(content).substr(17), size))
    return UINT64_MAX;
  return size;
}

// Reads exactly bytes.size() bytes at offset; false on a short read.
bool ReadAt(int fd, std::string& bytes, uint64_t offset) {
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r =
        ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
    if (r < 0 && errno == EINTR) continue;
    // 0 is the end of the file; it counts as failure, since asking again would loop forever.
    if (r <= 0) return false;
    got += static_cast<std::size_t>(r);
  }
  return true;
}

bool WriteAt(int fd, std::string_view bytes, uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// The whole of a regular file; nullopt when it cannot be read.
std::optional<std::string> ReadWhole(const fs::path& path) {
  const OpenFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  // A folder can be opened read-only too, but only a regular file's st_size is the number of bytes
  // to read.
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  if (!ReadAt(file.fd, bytes, 0)) return std::nullopt;
  return bytes;
}

}  // namespace

void WriteDurably(const fs::path& path, std::string_view bytes) {
  WriteFileDurably(ProgramFileSystem(), path, bytes);
}

OpenFd::~OpenFd() {
  if (fd >= 0) ::close(fd);
}

void SyncFolder(const fs::path& dir) {
  SyncFolder(ProgramFileSystem(), dir);
}

ContentStore::ContentStore(fs::path dataFolder) : folder_(std::move(dataFolder)) {}

fs::path ContentStore::PackPath(uint64_t pack) const {
  return folder_ / (std::string(kPackPrefix) + std::to_string(pack));
}

fs::path ContentStore::IndexPath() const {
  return folder_ / kIndexFile;
}

// Lines "NAME<TAB>paket-N<TAB>OFFSET": only complete lines of that form
// count; a torn last line (no line end) is left out, and cut off before the
// next append.
void ContentStore::LoadIndex() {
  if (loaded_) return;
  // Set before reading, so that a missing index is not looked for again on every lookup.
  loaded_ = true;
  index_.clear();
  packSizes_.clear();
  lastPack_ = indexBytes_ = indexWhole_ = indexLines_ = 0;
  const std::optional<std::string> text = ReadWhole(IndexPath());
  if (!text) return;
  indexBytes_ = text->size();
  std::string_view rest = *text;
  for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // Ends up just past the last line end: in an index of 100 bytes whose last '\n' is at offset
    // 89, indexWhole_ is 90 and indexBytes_ 100, which shows a torn line of 10 bytes.
    indexWhole_ += end + 1;
    // Counted before the form is checked, so that KeepOnly notices malformed and repeated lines
    // and rewrites the index.
    ++indexLines_;
    const auto tab1 = line.find('\t');
    const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, tab1);
    Place place;
    // The name and its line end stand before the content in the pack, so with a name of 20
    // characters the offset is at least 21. Read subtracts that length, and a smaller offset would
    // wrap around.
    if (!IsContentName(name) ||
        !ParsePackName(line.substr(tab1 + 1, tab2 - tab1 - 1), place.pack) ||
        !ParseUnsigned(line.substr(tab2 + 1), place.offset) || place.offset < name.size() + 1)
      continue;
    index_[std::string(name)] = place;
    lastPack_ = std::max(lastPack_, place.pack);
  }
}

std::optional<uint64_t> ContentStore::PackSize(uint64_t pack) {
  const auto known = packSizes_.find(pack);
  if (known != packSizes_.end()) return known->second;
  struct stat st {};
  std::optional<uint64_t> size;
  if (::stat(PackPath(pack).c_str(), &st) == 0 && S_ISREG(st.st_mode))
    size = static_cast<uint64_t>(st.st_size);
  // A missing pack is remembered as well; Flush and KeepOnly change the entries of packs they
  // write or remove.
  packSizes_[pack] = size;
  return size;
}

const ContentStore::Place* ContentStore::Packed(const std::string& content) {
  LoadIndex();
  const auto it = index_.find(content);
  if (it == index_.end()) return nullptr;
  const std::optional<uint64_t> packSize = PackSize(it->second.pack);
  const uint64_t size = SizeOf(content);
  // Compared by subtraction, since offset + size could overflow; the offset is checked first so
  // that the difference cannot wrap. With a pack of 100 bytes and offset 40, a content of up to 60
  // bytes fits.
  if (!packSize || it->second.offset > *packSize || size > *packSize - it->second.offset)
    return nullptr;
  // Points into index_, so it holds only until the index is loaded again or replaced.
  return &it->second;
}

bool ContentStore::Has(const std::string& content) {
  return Packed(content) || ::access((folder_ / content).c_str(), F_OK) == 0;
}

std::optional<std::string> ContentStore::Read(const std::string& content) {
  if (const Place* place = Packed(content)) {
    // The content's name line before its bytes: an index line that points
    // elsewhere finds no content.
    const std::string head = content + "\n";
    const OpenFd pack(::open(PackPath(place->pack).c_str(), O_RDONLY | O_CLOEXEC));
    // Packed has checked the size against the pack, so a name with a huge number does not get this
    // far.
    std::string bytes(head.size() + SizeOf(content), '\0');
    if (pack.fd >= 0 && ReadAt(pack.fd, bytes, place->offset - head.size()) &&
        bytes.compare(0, head.size(), head) == 0)
      return bytes.substr(head.size());
  }
  return ReadWhole(folder_ / content);
}

void ContentStore::Add(const std::string& content, std::string_view bytes) {
  // Has knows nothing of collected contents, so those are checked separately.
  if (pendingPlaces_.count(content) || Has(content)) return;
  pending_ += content;
  pending_ += '\n';
  // Taken after the name line and before the bytes, this is the offset of the content's first
  // byte: 21 for a first content with a name of 20 characters. The bytes must be as long as the
  // name says, since Read takes the length from there.
  pendingPlaces_[content] = pending_.size();
  pending_.append(bytes);
}

void ContentStore::Flush() {
  if (pendingPlaces_.empty()) return;
  // The index as it is now (another History of this program may have
  // appended since it was read).
  struct stat st {};
  const bool indexExists = ::stat(IndexPath().c_str(), &st) == 0;
  if (!loaded_ || static_cast<uint64_t>(indexExists ? st.st_size : 0) != indexBytes_) {
    loaded_ = false;
    LoadIndex();
  }
  // A number no index line names and no file has (a pack a kill left
  // before its index lines).
  uint64_t pack = lastPack_ + 1;
  while (::access(PackPath(pack).c_str(), F_OK) == 0) ++pack;
  // Should this or a later step throw, the collected contents stay in memory and the next Flush
  // can write them under a free number.
  WriteDurably(PackPath(pack), pending_);
  SyncFolder(folder_);

  std::string lines;
  const std::string packName = std::string(kPackPrefix) + std::to_string(pack);
  for (const auto& [content, offset] : pendingPlaces_)
    lines += content + "\t" + packName + "\t" + std::to_string(offset) + "\n";
  {
    // Opened without O_APPEND, because pwrite has to write at indexWhole_, and O_APPEND on Linux
    // would ignore that offset.
    const OpenFd index(::open(IndexPath().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (index.fd < 0) Fail(IndexPath(), "nicht zu öffnen");
    // A torn last line is cut off, so that the new lines do not join it.
    loaded_ = false;  // read again should this fail halfway
    if ((indexWhole_ != indexBytes_ &&
         ::ftruncate(index.fd, static_cast<off_t>(indexWhole_)) != 0) ||
        !WriteAt(index.fd, lines, indexWhole_) || ::fsync(index.fd) != 0)
      Fail(IndexPath(), "Schreibfehler");
  }
  // A newly made index needs its name in the folder synced too, not only its bytes.
  if (!indexExists) SyncFolder(folder_);
  loaded_ = true;
  for (const auto& [content, offset] : pendingPlaces_) index_[content] = {pack, offset};
  packSizes_[pack] = pending_.size();
  lastPack_ = pack;
  indexWhole_ += lines.size();
  indexBytes_ = indexWhole_;
  indexLines_ += pendingPlaces_.size();
  pending_.clear();
  pendingPlaces_.clear();
}

void ContentStore::KeepOnly(const std::set<std::string>& used) {
  LoadIndex();
  std::string text;
  std::set<uint64_t> keptPacks;
  std::map<std::string, Place> kept;
  for (const auto& [content, place] : index_) {
    // Lines whose pack is gone or too short are dropped even when used. Packed does not reload
    // here, as the index is loaded already, so the map stays unchanged during the loop.
    if (!used.count(content) || !Packed(content)) continue;
    text += content + "\t" + std::string(kPackPrefix) + std::to_string(place.pack) + "\t" +
            std::to_string(place.offset) + "\n";
    keptPacks.insert(place.pack);
    kept[content] = place;
  }
  // Equal counts mean that each line was kept, and index_ is right as it is. Five lines with one
  // name twice keep at most four, so the index is rewritten.
  if (kept.size() != indexLines_ || indexWhole_ != indexBytes_) {
    WriteDurably(IndexPath(), text);
    index_ = std::move(kept);
    indexLines_ = index_.size();
    indexBytes_ = indexWhole_ = text.size();
  }
  std::error_code ec;
  // Files go only after the index is rewritten: a kill in between leaves superfluous files, not
  // lines whose packs are gone.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    uint64_t pack = 0;
    if (name == kIndexFile || used.count(name) ||
        (ParsePackName(name, pack) && keptPacks.count(pack)))
      continue;
    // A separate error code, so that one file that cannot be removed does not end the loop.
    std::error_code gone;
    fs::remove(it->path(), gone);
    if (ParsePackName(name, pack)) packSizes_.erase(pack);
  }
}

}  // namespace vardun
