// The file calls of the data layer (open, read, write, sync, rename, remove,
// list a directory) behind one interface: the system's own for the program,
// and a fault-injecting one for tests that make a write fail (disk full, an
// I/O error) and check that the program reports it and keeps the game intact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vardun {

// What fstat/stat tell about a file.
struct FileInfo {
  bool regular = false;
  bool directory = false;
  uint64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  unsigned mode = 0;  // permission bits
};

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
  virtual int Stat(int fd, FileInfo& info) = 0;
  virtual int StatPath(const std::filesystem::path& path, FileInfo& info) = 0;
  virtual int Chmod(const std::filesystem::path& path, unsigned mode) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int Remove(const std::filesystem::path& path) = 0;
  // Makes the entries of a directory durable (after a rename or removal).
  virtual int SyncDirectory(const std::filesystem::path& dir) = 0;
  // The names in a directory (without "." and ".."), in no particular order.
  virtual int List(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
};

// The operating system.
FileSystem& SystemFileSystem();

// The system's file calls with chosen ones made to fail: for tests.
class FaultyFileSystem : public FileSystem {
 public:
  // kOpenForWriting: an open for writing or creating only (the same open
  // also counts as kOpen).
  enum class Call { kOpen, kOpenForWriting, kRead, kWrite, kSync, kRename, kRemove, kList, kCount };

  // From the next call on, `call` fails with `error` (ENOSPC, EIO, EACCES ...)
  // on the file named `name` (ignoring case; empty: any file) after `after`
  // more calls of it have succeeded on that file.
  void Fail(Call call, const std::string& name, int error, int after = 0);
  // No more failures.
  void Heal() { rules_.clear(); }
  // How many times `call` was made (also the failed ones).
  int Calls(Call call) const { return counts_[static_cast<std::size_t>(call)]; }

  int Open(const std::filesystem::path& path, int flags, unsigned mode) override;
  int MakeTemp(std::string& pattern) override;
  int Close(int fd) override;
  long Read(int fd, void* buf, std::size_t n) override;
  long PRead(int fd, void* buf, std::size_t n, int64_t offset) override;
  long Write(int fd, const void* buf, std::size_t n) override;
  long PWrite(int fd, const void* buf, std::size_t n, int64_t offset) override;
  int Sync(int fd) override;
  int Stat(int fd, FileInfo& info) override;
  int StatPath(const std::filesystem::path& path, FileInfo& info) override;
  int Chmod(const std::filesystem::path& path, unsigned mode) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Remove(const std::filesystem::path& path) override;
  int SyncDirectory(const std::filesystem::path& dir) override;
  int List(const std::filesystem::path& dir, std::vector<std::string>& names) override;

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
};

}  // namespace vardun
