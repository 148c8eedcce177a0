/*
 * Keeps one in-memory copy of each open file, shared by all handles that name the same device and
 * inode, and serves fixed-length records from it. Opening a handle looks for that copy first in
 * the running command's list, then in a process-wide registry, and otherwise reads the whole file.
 * A write updates the copy and either goes straight to the disk or, while a command is active, is
 * noted as a changed byte range. At the command's end WriteBackRecordFiles turns those ranges into
 * writes, while DiscardRecordFiles drops them and reads the files again. ByteRecord's setters
 * encode the fields of a record before it is handed to a write.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "platform/text_file.h"

namespace vardun {

// ---- ByteRecord ----

ByteRecord::ByteRecord(std::size_t length) : size_(length) {
  // data() picks the buffer from size_ alone, so every constructor must fill the matching one: a
  // record of 80 bytes lies in inline_, one of 81 in heap_.
  if (length > kInline)
    heap_.assign(length, 0);
  else
    std::fill_n(inline_.begin(), length, uint8_t{0});
}

ByteRecord::ByteRecord(std::vector<uint8_t> bytes) : size_(bytes.size()) {
  if (size_ > kInline)
    heap_ = std::move(bytes);
  else
    std::copy(bytes.begin(), bytes.end(), inline_.begin());
}

ByteRecord::ByteRecord(const uint8_t* bytes, std::size_t length) : size_(length) {
  if (length > kInline)
    heap_.assign(bytes, bytes + length);
  else
    std::copy(bytes, bytes + length, inline_.begin());
}

bool operator==(const ByteRecord& a, const ByteRecord& b) {
  // The sizes are compared first because std::equal reads as many bytes from b as a holds.
  return a.size_ == b.size_ && std::equal(a.data(), a.data() + a.size_, b.data());
}

void ByteRecord::SetByte(std::size_t offset, uint8_t value) {
  assert(offset < size_);
  data()[offset] = value;
}

void ByteRecord::SetInt16(std::size_t offset, int16_t value) {
  assert(offset + 2 <= size_);
  // Shifting the unsigned form gives the two's complement bytes whatever the sign: -2 becomes
  // 0xFFFE and is stored as FE FF.
  auto u = static_cast<uint16_t>(value);
  data()[offset] = static_cast<uint8_t>(u & 0xFF);
  data()[offset + 1] = static_cast<uint8_t>(u >> 8);
}

void ByteRecord::SetInt32(std::size_t offset, int32_t value) {
  assert(offset + 4 <= size_);
  auto u = static_cast<uint32_t>(value);
  uint8_t* const b = data() + offset;
  // The lowest byte goes first on any host: 1000 is 0x3E8 and is stored as E8 03 00 00.
  for (std::size_t i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}

void ByteRecord::SetSingle(std::size_t offset, float value) {
  // The bit pattern is stored, not a converted number: 1.0 is 0x3F800000 and becomes 00 00 80 3F.
  SetInt32(offset, static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

void ByteRecord::SetDouble(std::size_t offset, double value) {
  assert(offset + 8 <= size_);
  auto u = std::bit_cast<uint64_t>(value);
  uint8_t* const b = data() + offset;
  for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}

void ByteRecord::SetText(std::size_t offset, std::size_t width, std::string_view text) {
  assert(offset + width <= size_);
  uint8_t* const b = data() + offset;
  // "AB" in a field of width 5 becomes "AB" and three blanks; a text of 7 characters loses its
  // last two.
  const std::size_t n = std::min(width, text.size());
  std::copy_n(text.begin(), n, b);
  std::fill(b + n, b + width, uint8_t{' '});
}

void ByteRecord::SetRaw(std::size_t offset, const std::vector<uint8_t>& raw) {
  assert(offset + raw.size() <= size_);
  std::copy(raw.begin(), raw.end(), data() + offset);
}

void ThrowRefusedWrite(std::string_view name, int32_t n) {
  throw GameFileError(
      FileMessage(name, "Datensatz " + std::to_string(n) + " kann nicht geschrieben werden"));
}

// ---- RecordFile ----

// One open file, shared by every handle of the process that opened it: its
// descriptor and a copy of all its bytes.
struct RecordFile::Shared {
  FileSystem* fs = nullptr;
  int fd = -1;
  // Tells whether fd was opened for writing. It can turn true later, when a writing handle joins a
  // file first opened read-only.
  bool writable = false;
  std::string name;
  // Every handle's bytes_ points at this vector object, so its contents may be replaced but the
  // object must stay where it is.
  std::vector<uint8_t> bytes;
  std::pair<uint64_t, uint64_t> id{};
  uint64_t generation = 0;
  // While a command runs: the command's state and the changed byte ranges
  // [first, second) not yet written.
  std::weak_ptr<GameDir::CommandState> command;
  // Keyed by start. MarkDirty keeps the ranges disjoint with at least one byte between neighbours,
  // and WriteBackRecordFiles subtracts on the strength of that.
  std::map<std::size_t, std::size_t> dirty;
  ~Shared();
};

namespace {

using FileId = std::pair<uint64_t, uint64_t>;

// Finds the shared copy by file identity. The entries are weak, so the registry alone keeps no
// file open, and an entry found here may already have expired.
std::map<FileId, std::weak_ptr<void>>& Registry() {
  static std::map<FileId, std::weak_ptr<void>> registry;
  return registry;
}

std::string ErrnoText(int err) {
  return std::strerror(err);
}

}  // namespace

namespace {

// Writes n bytes at offset to the file; throws GameFileError on failure.
void WriteBytes(RecordFile::Shared& f, std::size_t offset, const uint8_t* data, std::size_t n) {
  std::size_t done = 0;
  // A write may take only part of the bytes, so the rest is sent again from where it stopped. An
  // interrupted call is repeated; a call that writes nothing is reported as EIO, since errno need
  // not be set then.
  while (done < n) {
    long put = f.fs->PWrite(f.fd, data + done, n - done, static_cast<int64_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      throw GameFileError(
          FileMessage(f.name, "Schreibfehler (" + ErrnoText(put < 0 ? errno : EIO) + ")"));
    done += static_cast<std::size_t>(put);
  }
}

void WriteRange(RecordFile::Shared& f, std::size_t from, std::size_t to) {
  // The bytes come from the shared copy at the time of writing, so a record changed several times
  // goes out once in its last state. The end is held inside the copy, and an empty range writes
  // nothing.
  to = std::min(to, f.bytes.size());
  if (from < to) WriteBytes(f, from, f.bytes.data() + from, to - from);
}

// Changed ranges at most this far apart are written in one call.
constexpr std::size_t kJoinedGap = 4096;

// Adds [from, to) to the changed ranges, merging it with ranges it touches.
void MarkDirty(RecordFile::Shared& f, std::size_t from, std::size_t to) {
  auto& d = f.dirty;
  // The first range starting after `from`; only the one before it can contain or touch `from`.
  auto it = d.upper_bound(from);
  if (it != d.begin()) {
    auto before = std::prev(it);
    // The common case, records written one after another: the range before
    // grows in place when it reaches no range after it.
    if (before->second >= from && (it == d.end() || it->first > std::max(to, before->second))) {
      before->second = std::max(to, before->second);
      return;
    }
    // Reached when the new range closes a gap: with [0,80) and [160,240) marked, adding [80,160)
    // first takes in the left one, then the loop below takes in the right one, leaving [0,240).
    if (before->second >= from) {
      from = before->first;
      to = std::max(to, before->second);
      it = d.erase(before);
    }
  }
  while (it != d.end() && it->first <= to) {
    to = std::max(to, it->second);
    it = d.erase(it);
  }
  d[from] = to;
}

}  // namespace

void WriteBackRecordFiles(const GameDir& dir, SyncBatch& batch) {
  for (auto& [key, entry] : dir.state().pending) {
    auto f = std::static_pointer_cast<RecordFile::Shared>(entry);
    // Changed ranges close together go out as one write: the unchanged bytes
    // between them are written back as they are, which costs less than a
    // call per record (a territory list changes a few bytes of many records).
    while (!f->dirty.empty()) {
      auto [from, to] = *f->dirty.begin();
      f->dirty.erase(f->dirty.begin());
      // The gap counts from the end of the last range joined. [0,80) and [4000,4080) lie 3920
      // bytes apart and go out as one write of 4080 bytes; a second range starting at 5000 would
      // get its own write. The unsigned difference cannot wrap because the ranges are sorted and
      // disjoint.
      while (!f->dirty.empty() && f->dirty.begin()->first - to <= kJoinedGap) {
        to = f->dirty.begin()->second;
        f->dirty.erase(f->dirty.begin());
      }
      WriteRange(*f, from, to);
    }
    // The pending list is left filled here: its entries hold the files, which keeps the
    // descriptors given to the batch open.
    batch.Add(f->fd, f->name);
  }
}

void DiscardRecordFiles(const GameDir& dir) {
  auto& pending = dir.state().pending;
  for (auto& [key, entry] : pending) {
    auto f = std::static_pointer_cast<RecordFile::Shared>(entry);
    // Must come before pending.clear(): that may release the last owner, whose destructor would
    // still write the ranges being discarded.
    f->dirty.clear();
    FileInfo st;
    std::vector<uint8_t> bytes;
    if (f->fs->Stat(f->fd, st) == 0) {
      bytes.resize(
          static_cast<std::size_t>(std::min<uint64_t>(st.size, RecordFile::kMaxFileBytes)));
      std::size_t done = 0;
      while (done < bytes.size()) {
        long got = f->fs->PRead(f->fd, bytes.data() + done, bytes.size() - done,
                                static_cast<int64_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // An error or an early end keeps the bytes read so far; the copy is cut to them below.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
      }
      bytes.resize(done);
    }
    // Assigning into the same vector keeps each handle's bytes_ valid, while views taken earlier
    // are not. The new generation makes indexes built from the dropped records count as outdated.
    f->bytes = std::move(bytes);
    ++f->generation;
  }
  pending.clear();
}

RecordFile::Shared::~Shared() {
  // Changes still pending when the last handle goes (the file was removed or
  // replaced meanwhile) are written as well as can be.
  if (fd >= 0 && writable) {
    // An exception leaving a destructor would end the program, so a failed write is swallowed
    // here; it also ends the loop, leaving the ranges after it unwritten.
    try {
      for (const auto& [from, to] : dirty) WriteRange(*this, from, to);
    } catch (const GameError&) {
    }
  }
  if (fd >= 0) fs->Close(fd);
  auto& reg = Registry();
  auto it = reg.find(id);
  // An entry that has not expired belongs to another live copy under the same identity and must
  // stay.
  if (it != reg.end() && it->second.expired()) reg.erase(it);
}

RecordFile::RecordFile(const GameDir& dir, std::string_view name, std::size_t recordLength,
                       FileAccess access)
    : name_(name), recordLength_(recordLength == 0 ? 1 : recordLength) {
  // With asserts compiled out, a length of 0 has already become 1 above, which keeps the divisions
  // by recordLength_ defined.
  assert(recordLength > 0);
  GameDir::CommandState& command = dir.state();
  // A text version the command holds of that name goes to the disk first.
  if (command.active() && dir.PendingTextFor(name) != nullptr) WritePendingText(dir, name);
  // A file the command has open already: no listing, no open, no read.
  if (command.active()) {
    auto it = command.records.find(LowerAscii(name));
    // A writing handle can take this short way only if the held file is writable; otherwise the
    // full open below tries to get a writable descriptor for it.
    if (it != command.records.end() && (access == FileAccess::kReadOnly || it->second.second)) {
      Hold(std::static_pointer_cast<Shared>(it->second.first));
      name_ = file_->name;
      return;
    }
  }
  const std::filesystem::path path = ResolveGameFile(dir, name);
  name_ = path.filename().string();
  FileSystem& fs = dir.fs();

  int fd = -1;
  bool writable = false;
  bool created = false;
  if (access == FileAccess::kReadWrite) {
    FileInfo before;
    // Looked up before the open, because O_CREAT does not tell whether the file was there already.
    created = fs.StatPath(path, before) != 0;
    // O_NOFOLLOW refuses a symbolic link as the last part of the path. O_NONBLOCK keeps the open
    // from waiting on a pipe, which the check for a regular file then rejects.
    fd = fs.Open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0644);
    writable = fd >= 0;
    // A read-only game file (index.dat often is) can still be read.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
      fd = fs.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
  } else {
    fd = fs.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
  }
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    int err = errno;
    throw GameFileError(FileMessage(name_, err == ENOENT
                                               ? std::string("Datei nicht vorhanden")
                                               : "nicht zu öffnen ("_cp + ErrnoText(err) + ")"));
  }
  if (created && writable) {
    dir.NoteCreated(name_);
    // Its name lasts once the directory is synced: at the command's end, or
    // now outside a command.
    if (command.active())
      command.newNames = true;
    else
      SyncFolder(fs, dir.root());
  }
  FileInfo st;
  if (fs.Stat(fd, st) != 0 || !st.regular) {
    fs.Close(fd);
    throw GameFileError(FileMessage(name_, "keine Datei"));
  }
  const FileId id{st.device, st.inode};

  auto keep = [&](const std::shared_ptr<Shared>& shared) {
    if (command.active()) shared->command = dir.sharedState();
    if (command.active())
      command.records[LowerAscii(name_)] = {std::static_pointer_cast<void>(shared),
                                            shared->writable};
  };
  auto& reg = Registry();
  if (auto it = reg.find(id); it != reg.end()) {
    if (auto existing = std::static_pointer_cast<Shared>(it->second.lock())) {
      // The copy in memory stays as it is, with any changes not yet written; only the descriptor
      // is exchanged. If the shared one already serves, the newly opened one is closed instead.
      if (writable && !existing->writable) {
        existing->fs->Close(existing->fd);
        existing->fs = &fs;
        existing->fd = fd;
        existing->writable = true;
      } else {
        fs.Close(fd);
      }
      Hold(std::move(existing));
      keep(file_);
      return;
    }
  }

  if (st.size > kMaxFileBytes) {
    fs.Close(fd);
    throw GameFileError(FileMessage(name_, "viel zu groß für eine Spieldatei"_cp));
  }
  auto shared = std::make_shared<Shared>();
  shared->fs = &fs;
  // From here on the shared object owns the descriptor, so a read error thrown below closes it
  // through the destructor.
  shared->fd = fd;
  shared->writable = writable;
  shared->name = name_;
  shared->id = id;
  shared->bytes.resize(static_cast<std::size_t>(st.size));
  std::size_t done = 0;
  while (done < shared->bytes.size()) {
    long got = fs.PRead(fd, shared->bytes.data() + done, shared->bytes.size() - done,
                        static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw GameFileError(FileMessage(name_, "Lesefehler (" + ErrnoText(errno) + ")"));
    if (got == 0) break;  // the file became shorter while being read
    done += static_cast<std::size_t>(got);
  }
  shared->bytes.resize(done);
  // Registered only after the read succeeded, so another handle cannot pick up a half-filled copy.
  reg[id] = shared;
  Hold(std::move(shared));
  keep(file_);
}

RecordFile::~RecordFile() = default;

// The bytes stay inside the shared object, so the pointer remains good in the new handle. It is
// cleared in the old one, which then reports no records instead of reading through a file it no
// longer holds.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : file_(std::move(other.file_)),
      bytes_(std::exchange(other.bytes_, nullptr)),
      name_(std::move(other.name_)),
      recordLength_(other.recordLength_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    file_ = std::move(other.file_);
    bytes_ = std::exchange(other.bytes_, nullptr);
    name_ = std::move(other.name_);
    recordLength_ = other.recordLength_;
  }
  return *this;
}

// Sets both members together: bytes_ must be null exactly when file_ is empty, as the inline
// readers test only bytes_.
void RecordFile::Hold(std::shared_ptr<Shared> shared) {
  file_ = std::move(shared);
  bytes_ = file_ ? &file_->bytes : nullptr;
}

void RecordFile::Close() {
  // Gives up this handle's share only. The descriptor closes when the last owner goes, and a
  // command's lists count as owners too.
  file_.reset();
  bytes_ = nullptr;
}

uint64_t RecordFile::generation() const {
  return file_ ? file_->generation : 0;
}

std::optional<ByteRecord> RecordFile::Read(int32_t n) const {
  const auto view = View(n);
  if (!view) return std::nullopt;
  return ByteRecord(*view);
}

bool RecordFile::Write(int32_t n, const ByteRecord& record) {
  // These cases return false even on a read-only file; the exception below is for a valid record,
  // and comes even if its bytes are unchanged.
  if (!file_ || n < 1 || record.size() != recordLength_) return false;
  if (!file_->writable) throw GameFileError(FileMessage(name_, "schreibgeschützt"_cp));
  const std::size_t offset = static_cast<std::size_t>(n - 1) * recordLength_;
  // The limit is 67108864 bytes: with records of 80 bytes, 838860 is the last number accepted.
  if (offset + recordLength_ > kMaxFileBytes)
    throw GameFileError(FileMessage(
        name_, "Datensatz " + std::to_string(n) + " liegt weit hinter dem Ende jeder Spieldatei"));
  const uint8_t* b = record.data();
  auto& have = file_->bytes;
  // A record written as it is changes nothing: no write, no sync.
  if (offset + recordLength_ <= have.size() &&
      std::equal(b, b + recordLength_, have.begin() + static_cast<std::ptrdiff_t>(offset)))
    return true;
  auto command = file_->command.lock();
  const bool deferred = command && command->active();
  // The disk comes before the copy, so a failed write throws while the shared bytes and the
  // generation are still as they were.
  if (!deferred) WriteBytes(*file_, offset, b, recordLength_);
  auto& bytes = file_->bytes;
  // With 10-byte records and 20 bytes stored, writing record 5 starts at 40 and fills 20 to 39
  // with zeros. Those bytes need no write of their own: a gap left in the file reads as zeros.
  if (bytes.size() < offset + recordLength_) bytes.resize(offset + recordLength_, 0);
  std::copy(b, b + recordLength_, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  ++file_->generation;
  if (deferred) {
    MarkDirty(*file_, offset, offset + recordLength_);
    // The entry owns the file, so its changes outlive the handle that made them. A second change
    // finds the entry present and adds nothing.
    command->pending.try_emplace(file_.get(), file_);
  }
  return true;
}

bool RecordFile::WriteRecords(int32_t first, std::span<const uint8_t> bytes) {
  if (!file_ || first < 1 || bytes.empty() || bytes.size() % recordLength_ != 0) return false;
  if (!file_->writable) throw GameFileError(FileMessage(name_, "schreibgeschützt"_cp));
  const std::size_t offset = static_cast<std::size_t>(first - 1) * recordLength_;
  const std::size_t count = bytes.size() / recordLength_;
  if (offset + bytes.size() > kMaxFileBytes)
    throw GameFileError(
        FileMessage(name_, "Datensatz " + std::to_string(first + static_cast<int64_t>(count) - 1) +
                               " liegt weit hinter dem Ende jeder Spieldatei"));
  auto& have = file_->bytes;
  // The changed records: from the first to the last one whose bytes differ
  // from the stored ones (a record past the end differs). The unchanged
  // records between them are written back as they are.
  const auto differs = [&](std::size_t k) {
    const std::size_t at = offset + k * recordLength_;
    if (at + recordLength_ > have.size()) return true;
    return !std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(k * recordLength_),
                       bytes.begin() + static_cast<std::ptrdiff_t>((k + 1) * recordLength_),
                       have.begin() + static_cast<std::ptrdiff_t>(at));
  };
  std::size_t from = 0;
  while (from < count && !differs(from)) ++from;
  if (from == count) return true;
  // Needs no check for an empty run, because the record at `from` is known to differ. If of five
  // records only the second and fourth differ, from is 1 and to is 4, and three records are
  // written.
  std::size_t to = count;
  while (to - 1 > from && !differs(to - 1)) --to;
  const std::size_t start = offset + from * recordLength_;
  const std::size_t end = offset + to * recordLength_;
  const uint8_t* b = bytes.data() + from * recordLength_;
  auto command = file_->command.lock();
  const bool deferred = command && command->active();
  if (!deferred) WriteBytes(*file_, start, b, end - start);
  // May move the stored bytes, so the caller's span must not point into this file's own copy.
  if (have.size() < end) have.resize(end, 0);
  std::copy(b, b + (end - start), have.begin() + static_cast<std::ptrdiff_t>(start));
  ++file_->generation;
  if (deferred) {
    MarkDirty(*file_, start, end);
    command->pending.try_emplace(file_.get(), file_);
  }
  return true;
}

bool RecordFile::Update(int32_t n, const std::function<void(ByteRecord&)>& change) {
  if (!file_ || n < 1) return false;
  ByteRecord record = Read(n).value_or(ByteRecord(recordLength_));
  if (!Has(n)) {
    // A partial record at the end keeps the bytes it has.
    const std::size_t offset = static_cast<std::size_t>(n - 1) * recordLength_;
    // With 10-byte records and a file of 25 bytes, record 3 starts at 20: its five stored bytes
    // are kept, the other five are zero, and the write extends the file to 30.
    const auto& bytes = file_->bytes;
    for (std::size_t i = 0; offset + i < bytes.size() && i < recordLength_; ++i)
      record.SetByte(i, bytes[offset + i]);
  }
  change(record);
  return Write(n, record);
}

}  // namespace vardun
