// The file calls of the storage layer (open, read, write, sync, truncate,
// lock, rename, remove, list a directory) behind one interface: the system's
// own for the program, and a fault-injecting one for tests that make a call
// fail (disk full, an I/O error) and check that the program reports it and
// keeps the game intact. Every file the program writes is reached through
// it, so that a database's own file layer can be built on it too. The
// system's calls keep a write log of the names they changed
// (platform/write_log.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/write_log.h"

namespace vardun {

// What fstat/stat tell about a file.
struct FileInfo {
  bool regular = false;
  bool directory = false;
  uint64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  bool symlink = false;  // only from StatLink: the name is a symbolic link
  unsigned mode = 0;     // permission bits
};

// A byte range lock (fcntl): shared for reading, exclusive for writing.
enum class RangeLock { kShared, kExclusive, kUnlock };

// Every call returns what the system call returns (-1 and errno on failure).
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Open(const std::filesystem::path& path, int flags, unsigned mode) = 0;
  // mkstemp: `pattern` ends in XXXXXX and receives the name made.
  virtual int MakeTemp(std::string& pattern) = 0;
  virtual int Close(int fd) = 0;
  virtual long Read(int fd, void* buf, std::size_t n) = 0;
  virtual long PRead(int fd, void* buf, std::size_t n, int64_t offset) = 0;
  virtual long Write(int fd, const void* buf, std::size_t n) = 0;
  virtual long PWrite(int fd, const void* buf, std::size_t n, int64_t offset) = 0;
  virtual int Sync(int fd) = 0;
  // Starts writing the file's dirty pages to the disk without waiting
  // (sync_file_range SYNC_FILE_RANGE_WRITE): a hint before the Sync of
  // several files, so that their writes overlap. Makes nothing durable and
  // reports nothing; the Sync after it does.
  virtual void StartWriteback(int fd) { (void)fd; }
  // ftruncate: the file ends at `size`.
  virtual int Truncate(int fd, int64_t size) = 0;
  virtual int Stat(int fd, FileInfo& info) = 0;
  // stat: follows a symbolic link.
  virtual int StatPath(const std::filesystem::path& path, FileInfo& info) = 0;
  // lstat: tells a symbolic link by `symlink`.
  virtual int StatLink(const std::filesystem::path& path, FileInfo& info) = 0;
  // flock on the whole file, without waiting: -1 and EWOULDBLOCK when
  // another open file holds it.
  virtual int LockWhole(int fd, bool exclusive) = 0;
  virtual int UnlockWhole(int fd) = 0;
  // fcntl byte range lock [start, start + length) (length 0: to the end),
  // without waiting: -1 and EAGAIN/EACCES when another process holds a
  // conflicting lock. Such locks belong to the process and the file: closing
  // any descriptor of the file releases them all.
  virtual int LockRange(int fd, RangeLock kind, int64_t start, int64_t length) = 0;
  // Whether another process holds a lock on the range that conflicts with
  // `kind` (F_GETLK); 0 with `held` set, or -1.
  virtual int TestRange(int fd, RangeLock kind, int64_t start, int64_t length, bool& held) = 0;
  virtual int Chmod(const std::filesystem::path& path, unsigned mode) = 0;
  // fchmod: the permissions of an open file.
  virtual int ChmodOpen(int fd, unsigned mode) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int Remove(const std::filesystem::path& path) = 0;
  virtual int MakeDirectory(const std::filesystem::path& path, unsigned mode) = 0;
  virtual int RemoveDirectory(const std::filesystem::path& path) = 0;
  // Makes the entries of a directory durable (after a rename or removal).
  virtual int SyncDirectory(const std::filesystem::path& dir) = 0;
  // The names in a directory (without "." and ".."), in no particular order.
  virtual int List(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;

  // The write log of these calls: a mark now, and the names in folder `dir`
  // changed through them since the mark (written, truncated, made, renamed
  // from or to, removed). A FileSystem that keeps no log has no marks, and
  // WrittenSince is false whenever the log cannot tell every change (an
  // outside program ran since the mark): then only reading the folder
  // tells what changed.
  virtual std::optional<WriteMark> MarkWrites() { return std::nullopt; }
  virtual bool WrittenSince(const WriteMark& mark, const std::filesystem::path& dir,
                            std::vector<std::string>& names) {
    (void)mark;
    (void)dir;
    names.clear();
    return false;
  }
};

// The operating system.
FileSystem& SystemFileSystem();

// The file calls every part of the program uses unless it is handed others:
// the system's, or those a test program installs for the whole process.
FileSystem& ProgramFileSystem();
void UseProgramFileSystem(FileSystem* fs);  // null: the system's again

// An outside program runs (or ran) that may change any file: no write log
// can tell what changed since a mark taken before it.
void NoteOutsideProgram();

// The system's file calls with chosen ones made to fail: for tests.
class FaultyFileSystem : public FileSystem {
 public:
  // kOpenForWriting: an open for writing or creating only (the same open
  // also counts as kOpen).
  enum class Call {
    kOpen,
    kOpenForWriting,
    kRead,
    kWrite,
    kSync,
    kRename,
    kRemove,
    kList,
    kTruncate,
    kLock,
    kDirectory,  // made or removed
    kCount
  };

  // From the next call on, `call` fails with `error` (ENOSPC, EIO, EACCES ...)
  // on the file named `name` (ignoring case; empty: any file) after `after`
  // more calls of it have succeeded on that file.
  void Fail(Call call, const std::string& name, int error, int after = 0);
  // The `n`-th input or output call from now on (1: the next one; every
  // call above counts once, an open for writing once, stat and close not)
  // fails with `error`, and every later one too when `sticky` (a disk that
  // stays full or broken).
  void FailNth(long n, int error, bool sticky = false);
  // No more failures.
  void Heal() {
    rules_.clear();
    nth_ = 0;
  }
  // How many times `call` was made (also the failed ones).
  int Calls(Call call) const { return counts_[static_cast<std::size_t>(call)]; }
  // How many input or output calls were made (as FailNth counts them), and
  // whether a FailNth failure happened.
  long IoCalls() const { return ioCalls_; }
  bool Failed() const { return failedNth_; }
  // The syncs made, by the name of the file or folder synced.
  const std::map<std::string, int>& SyncsByName() const { return syncsByName_; }
  // The call FailNth made fail: its kind and file name ("sync heere.A").
  const std::string& FailedCall() const { return failedCall_; }

  int Open(const std::filesystem::path& path, int flags, unsigned mode) override;
  int MakeTemp(std::string& pattern) override;
  int Close(int fd) override;
  long Read(int fd, void* buf, std::size_t n) override;
  long PRead(int fd, void* buf, std::size_t n, int64_t offset) override;
  long Write(int fd, const void* buf, std::size_t n) override;
  long PWrite(int fd, const void* buf, std::size_t n, int64_t offset) override;
  int Sync(int fd) override;
  // Passed on uncounted: a hint that cannot lose a byte.
  void StartWriteback(int fd) override;
  int Truncate(int fd, int64_t size) override;
  int Stat(int fd, FileInfo& info) override;
  int StatPath(const std::filesystem::path& path, FileInfo& info) override;
  int StatLink(const std::filesystem::path& path, FileInfo& info) override;
  int LockWhole(int fd, bool exclusive) override;
  int UnlockWhole(int fd) override;
  int LockRange(int fd, RangeLock kind, int64_t start, int64_t length) override;
  int TestRange(int fd, RangeLock kind, int64_t start, int64_t length, bool& held) override;
  int Chmod(const std::filesystem::path& path, unsigned mode) override;
  int ChmodOpen(int fd, unsigned mode) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Remove(const std::filesystem::path& path) override;
  int MakeDirectory(const std::filesystem::path& path, unsigned mode) override;
  int RemoveDirectory(const std::filesystem::path& path) override;
  int SyncDirectory(const std::filesystem::path& dir) override;
  int List(const std::filesystem::path& dir, std::vector<std::string>& names) override;
  // The system's log: every call that changes a file is passed on to it.
  std::optional<WriteMark> MarkWrites() override;
  bool WrittenSince(const WriteMark& mark, const std::filesystem::path& dir,
                    std::vector<std::string>& names) override;

 private:
  struct Rule {
    Call call;
    std::string name;  // lower case; empty = any
    int error;
    int after;
  };
  // True (errno set) when this call is to fail.
  bool Fails(Call call, const std::string& name);
  std::string NameOf(int fd) const;

  std::vector<Rule> rules_;
  std::map<int, std::string> names_;  // open descriptors and their file names
  int counts_[static_cast<std::size_t>(Call::kCount)] = {};
  long ioCalls_ = 0;
  long nth_ = 0;  // the FailNth call still to come (0: none)
  int nthError_ = 0;
  bool sticky_ = false;
  bool failedNth_ = false;
  std::string failedCall_;
  std::map<std::string, int> syncsByName_;
};

}  // namespace vardun
