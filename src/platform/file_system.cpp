/*
 * Carries the program's file calls to the operating system and can make chosen ones fail on
 * purpose. SystemFiles makes the real calls and notes changes in one write log, which MarkWrites
 * and WrittenSince later consult. ProgramFileSystem hands out either that object or the one set
 * with UseProgramFileSystem. FaultyFileSystem first asks Fails whether a call is to be refused,
 * and otherwise forwards it to the system's object, so both share the same log. Failures are told
 * by a negative result and errno, as the system does.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/game_dir.h"

namespace vardun {
namespace {

// Shared by the three stat calls. The symlink flag can become true only through lstat, since stat
// follows a link and fstat looks at an open file. The mask drops the file type and keeps the
// permission and special bits: 0100644 becomes 0644.
void Fill(const struct stat& st, FileInfo& info) {
  info.regular = S_ISREG(st.st_mode);
  info.directory = S_ISDIR(st.st_mode);
  info.size = static_cast<uint64_t>(st.st_size);
  info.device = static_cast<uint64_t>(st.st_dev);
  info.inode = static_cast<uint64_t>(st.st_ino);
  info.symlink = S_ISLNK(st.st_mode);
  info.mode = st.st_mode & 07777;
}

// kUnlock leaves the switch and shares the last return, which also gives a value outside the
// enumeration a defined result.
short LockType(RangeLock kind) {
  switch (kind) {
    case RangeLock::kShared:
      return F_RDLCK;
    case RangeLock::kExclusive:
      return F_WRLCK;
    case RangeLock::kUnlock:
      break;
  }
  return F_UNLCK;
}

// The start counts from the beginning of the file, and a length of 0 reaches to its end however
// far it grows, as fcntl defines it.
struct flock Range(RangeLock kind, int64_t start, int64_t length) {
  struct flock range {};
  range.l_type = LockType(kind);
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(start);
  range.l_len = static_cast<off_t>(length);
  return range;
}

// The system's calls, each change of a file written into the log (before
// the call: a write cut short may still have changed the file).
class SystemFiles : public FileSystem {
 public:
  int Open(const std::filesystem::path& path, int flags, unsigned mode) override {
    const mode_t m = static_cast<mode_t>(mode);
    int fd = -1;
    // Truncation changes even a file that already exists, so it counts whichever way the open
    // below goes.
    bool changed = (flags & O_TRUNC) != 0;
    if ((flags & O_CREAT) != 0 && (flags & O_EXCL) == 0) {
      // Opened as it is when it exists, so that only a file the open made
      // counts as changed.
      fd = ::open(path.c_str(), (flags & ~O_CREAT) | O_CLOEXEC, m);
      if (fd < 0) {
        // Reached after any failure of the first try, not just for a missing file; the errno of
        // this second open is the one that tells the reason.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, m);
        changed = true;
      }
    } else {
      fd = ::open(path.c_str(), flags | O_CLOEXEC, m);
      changed = changed || (flags & O_CREAT) != 0;
    }
    log_.Opened(fd, path, changed);
    return fd;
  }
  int MakeTemp(std::string& pattern) override {
    // mkostemp writes the chosen name into its argument, so it gets a writable copy ending in a
    // zero byte. The caller's pattern changes only on success.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkostemp(buf.data(), O_CLOEXEC);
    if (fd >= 0) pattern.assign(buf.data());
    log_.Opened(fd, pattern, true);
    return fd;
  }
  int Close(int fd) override {
    // The log hears of it first, because the system may give the same number to another file as
    // soon as it is closed.
    log_.Closed(fd);
    return ::close(fd);
  }
  long Read(int fd, void* buf, std::size_t n) override { return ::read(fd, buf, n); }
  long PRead(int fd, void* buf, std::size_t n, int64_t offset) override {
    return ::pread(fd, buf, n, static_cast<off_t>(offset));
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    log_.WroteTo(fd);
    return ::write(fd, buf, n);
  }
  long PWrite(int fd, const void* buf, std::size_t n, int64_t offset) override {
    log_.WroteTo(fd);
    return ::pwrite(fd, buf, n, static_cast<off_t>(offset));
  }
  int Sync(int fd) override { return ::fsync(fd); }
  // Offset 0 and length 0 mean the whole file. This only starts writing the dirty pages and
  // neither waits nor makes anything durable; that remains the task of Sync.
  void StartWriteback(int fd) override { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
  int Truncate(int fd, int64_t size) override {
    log_.WroteTo(fd);
    return ::ftruncate(fd, static_cast<off_t>(size));
  }
  int Stat(int fd, FileInfo& info) override {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    Fill(st, info);
    return 0;
  }
  int StatPath(const std::filesystem::path& path, FileInfo& info) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    Fill(st, info);
    return 0;
  }
  int StatLink(const std::filesystem::path& path, FileInfo& info) override {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return -1;
    Fill(st, info);
    return 0;
  }
  int LockWhole(int fd, bool exclusive) override {
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    return ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  }
  int UnlockWhole(int fd) override { return ::flock(fd, LOCK_UN); }
  int LockRange(int fd, RangeLock kind, int64_t start, int64_t length) override {
    struct flock range = Range(kind, start, length);
    // F_SETLK does not wait either. Such locks belong to the process, and closing any descriptor
    // of the same file drops them, so a second open and close of a locked file would release the
    // range.
    return ::fcntl(fd, F_SETLK, &range);
  }
  int TestRange(int fd, RangeLock kind, int64_t start, int64_t length, bool& held) override {
    struct flock range = Range(kind, start, length);
    // F_GETLK overwrites the range with a lock that stands in the way, or sets its type to F_UNLCK
    // when there is none. Locks of this process itself do not count as held.
    if (::fcntl(fd, F_GETLK, &range) != 0) return -1;
    held = range.l_type != F_UNLCK;
    return 0;
  }
  int Chmod(const std::filesystem::path& path, unsigned mode) override {
    log_.Changed(path);
    return ::chmod(path.c_str(), static_cast<mode_t>(mode));
  }
  int ChmodOpen(int fd, unsigned mode) override {
    log_.WroteTo(fd);
    return ::fchmod(fd, static_cast<mode_t>(mode));
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // Both names are noted, since one disappears and the other gets new content.
    log_.Changed(from);
    log_.Changed(to);
    return std::rename(from.c_str(), to.c_str());
  }
  int Remove(const std::filesystem::path& path) override {
    log_.Changed(path);
    return ::unlink(path.c_str());
  }
  int MakeDirectory(const std::filesystem::path& path, unsigned mode) override {
    log_.Changed(path);
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode));
  }
  int RemoveDirectory(const std::filesystem::path& path) override {
    log_.Changed(path);
    return ::rmdir(path.c_str());
  }
  int SyncDirectory(const std::filesystem::path& dir) override {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int r = ::fsync(fd);
    // Saved across close, which may set errno itself, so that the caller sees the reason of the
    // sync.
    const int err = errno;
    ::close(fd);
    errno = err;
    return r;
  }
  int List(const std::filesystem::path& dir, std::vector<std::string>& names) override {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return -1;
    names.clear();
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must be 0 before the loop. After an error, names holds the entries read so far.
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    const int err = errno;
    ::closedir(d);
    errno = err;
    return err == 0 ? 0 : -1;
  }
  std::optional<WriteMark> MarkWrites() override { return log_.Mark(); }
  bool WrittenSince(const WriteMark& mark, const std::filesystem::path& dir,
                    std::vector<std::string>& names) override {
    return log_.ChangedSince(mark, dir, names);
  }
  // Not part of the FileSystem interface, which is why TheSystemFiles returns the concrete class.
  void OutsideProgram() { log_.Unknown(); }

 private:
  WriteLog log_;
};

// Made at the first call and shared from then on, so that all system calls made through it enter
// the same log.
SystemFiles& TheSystemFiles() {
  static SystemFiles files;
  return files;
}

}  // namespace

FileSystem& SystemFileSystem() {
  return TheSystemFiles();
}

// Goes to the system's object even while another file system is in use; FaultyFileSystem answers
// its marks from that same log.
void NoteOutsideProgram() {
  TheSystemFiles().OutsideProgram();
}

namespace {
// Not owned; null selects the system's files. An object set here must outlive its use or be taken
// out again with nullptr.
FileSystem* g_programFiles = nullptr;
}  // namespace

FileSystem& ProgramFileSystem() {
  return g_programFiles != nullptr ? *g_programFiles : SystemFileSystem();
}

void UseProgramFileSystem(FileSystem* fs) {
  g_programFiles = fs;
}

// ---- FaultyFileSystem ----

void FaultyFileSystem::Fail(Call call, const std::string& name, int error, int after) {
  // An empty name matches every file, and other names are compared without regard to case. The
  // last value is the number of matching calls let through first: with 2, the third one fails and
  // so does each later one.
  rules_.push_back({call, LowerAscii(name), error, after});
}

// Counting starts at the next call that Fails counts, and n = 0 switches it off. Clearing
// failedNth_ lets the next failure record its name anew.
void FaultyFileSystem::FailNth(long n, int error, bool sticky) {
  nth_ = n;
  nthError_ = error;
  sticky_ = sticky;
  failedNth_ = false;
}

// Decides whether a call is refused and then sets errno as the system would. The countdown of
// FailNth is looked at before the rules: with n = 3 two calls pass and the third fails. A call
// refused that way returns at once and uses up no rule's allowance.
bool FaultyFileSystem::Fails(Call call, const std::string& name) {
  ++counts_[static_cast<std::size_t>(call)];
  // An open for writing was already counted as kOpen by the same Open, so counting it here would
  // number one call twice.
  if (call != Call::kOpenForWriting) {
    ++ioCalls_;
    if (nth_ > 0 && --nth_ == 0) {
      // Indexed by the value of Call, so the order must follow the enumeration.
      static const char* const kNames[] = {"open",     "open",   "read",     "write",
                                           "sync",     "rename", "remove",   "list",
                                           "truncate", "lock",   "directory"};
      // With a sticky failure only the first refused call is recorded, the one that began the
      // trouble.
      if (!failedNth_)
        failedCall_ = std::string(kNames[static_cast<std::size_t>(call)]) + " " + name;
      failedNth_ = true;
      // Back to 1, so the next counted call brings it to 0 again and fails too.
      if (sticky_) nth_ = 1;
      errno = nthError_;
      return true;
    }
  }
  if (rules_.empty()) return false;
  const std::string lower = LowerAscii(name);
  for (Rule& r : rules_) {
    if (r.call != call || (!r.name.empty() && r.name != lower)) continue;
    // A rule still letting calls through does not end the search; a later rule may refuse this
    // same call.
    if (r.after > 0) {
      --r.after;
      continue;
    }
    errno = r.error;
    return true;
  }
  return false;
}

// A descriptor not opened through this object has no name, and then only rules with an empty name
// match it.
std::string FaultyFileSystem::NameOf(int fd) const {
  auto it = names_.find(fd);
  return it == names_.end() ? std::string() : it->second;
}

int FaultyFileSystem::Open(const std::filesystem::path& path, int flags, unsigned mode) {
  const std::string name = path.filename().string();
  if (Fails(Call::kOpen, name)) return -1;
  // O_RDONLY has no bit of its own, so the test asks for the writing and creating flags. Such an
  // open passes two checks, and a rule for either kind can refuse it.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0 && Fails(Call::kOpenForWriting, name)) return -1;
  const int fd = SystemFileSystem().Open(path, flags, mode);
  if (fd >= 0) names_[fd] = path.filename().string();
  return fd;
}

int FaultyFileSystem::MakeTemp(std::string& pattern) {
  // Here the name is still the pattern; the descriptor is entered below under the name actually
  // made.
  if (Fails(Call::kOpen, std::filesystem::path(pattern).filename().string())) return -1;
  const int fd = SystemFileSystem().MakeTemp(pattern);
  if (fd >= 0) names_[fd] = std::filesystem::path(pattern).filename().string();
  return fd;
}

int FaultyFileSystem::Close(int fd) {
  // Forgotten before the close, so that a reused number does not carry the old file's name.
  names_.erase(fd);
  return SystemFileSystem().Close(fd);
}

long FaultyFileSystem::Read(int fd, void* buf, std::size_t n) {
  if (Fails(Call::kRead, NameOf(fd))) return -1;
  return SystemFileSystem().Read(fd, buf, n);
}

long FaultyFileSystem::PRead(int fd, void* buf, std::size_t n, int64_t offset) {
  if (Fails(Call::kRead, NameOf(fd))) return -1;
  return SystemFileSystem().PRead(fd, buf, n, offset);
}

long FaultyFileSystem::Write(int fd, const void* buf, std::size_t n) {
  if (Fails(Call::kWrite, NameOf(fd))) return -1;
  return SystemFileSystem().Write(fd, buf, n);
}

long FaultyFileSystem::PWrite(int fd, const void* buf, std::size_t n, int64_t offset) {
  if (Fails(Call::kWrite, NameOf(fd))) return -1;
  return SystemFileSystem().PWrite(fd, buf, n, offset);
}

void FaultyFileSystem::StartWriteback(int fd) {
  SystemFileSystem().StartWriteback(fd);
}

int FaultyFileSystem::Sync(int fd) {
  // Counted before the check, so a refused sync is included.
  ++syncsByName_[NameOf(fd)];
  if (Fails(Call::kSync, NameOf(fd))) return -1;
  return SystemFileSystem().Sync(fd);
}

int FaultyFileSystem::Truncate(int fd, int64_t size) {
  if (Fails(Call::kTruncate, NameOf(fd))) return -1;
  return SystemFileSystem().Truncate(fd, size);
}

// The three stat calls are forwarded without asking Fails, so they neither fail on purpose nor
// advance the count of FailNth.
int FaultyFileSystem::Stat(int fd, FileInfo& info) {
  return SystemFileSystem().Stat(fd, info);
}

int FaultyFileSystem::StatPath(const std::filesystem::path& path, FileInfo& info) {
  return SystemFileSystem().StatPath(path, info);
}

int FaultyFileSystem::StatLink(const std::filesystem::path& path, FileInfo& info) {
  return SystemFileSystem().StatLink(path, info);
}

int FaultyFileSystem::LockWhole(int fd, bool exclusive) {
  if (Fails(Call::kLock, NameOf(fd))) return -1;
  return SystemFileSystem().LockWhole(fd, exclusive);
}

int FaultyFileSystem::UnlockWhole(int fd) {
  return SystemFileSystem().UnlockWhole(fd);
}

int FaultyFileSystem::LockRange(int fd, RangeLock kind, int64_t start, int64_t length) {
  // Releasing a lock never fails, as with the system's call.
  if (kind != RangeLock::kUnlock && Fails(Call::kLock, NameOf(fd))) return -1;
  return SystemFileSystem().LockRange(fd, kind, start, length);
}

int FaultyFileSystem::TestRange(int fd, RangeLock kind, int64_t start, int64_t length, bool& held) {
  if (Fails(Call::kLock, NameOf(fd))) return -1;
  return SystemFileSystem().TestRange(fd, kind, start, length, held);
}

int FaultyFileSystem::ChmodOpen(int fd, unsigned mode) {
  return SystemFileSystem().ChmodOpen(fd, mode);
}

int FaultyFileSystem::MakeDirectory(const std::filesystem::path& path, unsigned mode) {
  if (Fails(Call::kDirectory, path.filename().string())) return -1;
  return SystemFileSystem().MakeDirectory(path, mode);
}

int FaultyFileSystem::RemoveDirectory(const std::filesystem::path& path) {
  if (Fails(Call::kDirectory, path.filename().string())) return -1;
  return SystemFileSystem().RemoveDirectory(path);
}

int FaultyFileSystem::Chmod(const std::filesystem::path& path, unsigned mode) {
  return SystemFileSystem().Chmod(path, mode);
}

int FaultyFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Matched by the new name: for a DurableFile a rule names the target, not the temporary file.
  if (Fails(Call::kRename, to.filename().string())) return -1;
  return SystemFileSystem().Rename(from, to);
}

int FaultyFileSystem::Remove(const std::filesystem::path& path) {
  if (Fails(Call::kRemove, path.filename().string())) return -1;
  return SystemFileSystem().Remove(path);
}

int FaultyFileSystem::SyncDirectory(const std::filesystem::path& dir) {
  // Folders are counted in the same table as files, under their last path component.
  ++syncsByName_[dir.filename().string()];
  if (Fails(Call::kSync, dir.filename().string())) return -1;
  return SystemFileSystem().SyncDirectory(dir);
}

int FaultyFileSystem::List(const std::filesystem::path& dir, std::vector<std::string>& names) {
  if (Fails(Call::kList, dir.filename().string())) return -1;
  return SystemFileSystem().List(dir, names);
}

// A refused call never reached the system's object, so the log behind these marks does not show it
// as a change.
std::optional<WriteMark> FaultyFileSystem::MarkWrites() {
  return SystemFileSystem().MarkWrites();
}

bool FaultyFileSystem::WrittenSince(const WriteMark& mark, const std::filesystem::path& dir,
                                    std::vector<std::string>& names) {
  return SystemFileSystem().WrittenSince(mark, dir, names);
}

}  // namespace vardun
