// The storage layer's one durable write: a file's new version is written to a
// temporary file beside it (created exclusively, never through a symbolic
// link), synced, and renamed over the file; the folder is synced whenever a
// name is new, renamed or removed. Appended text is synced before the command
// that wrote it counts as done. Every call goes through a FileSystem, and
// every failure of the disk (a sync's too) throws GameFileError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vardun {

class FileSystem;

// The files of one durability point (a command's end): each file's writeback
// is started as it is added, and SyncAll then syncs them one after another,
// so that the disk works on all of them at once instead of one sync waiting
// for the next file's writes to begin. The descriptors stay their owners'.
class SyncBatch {
 public:
  explicit SyncBatch(FileSystem& fs) : fs_(fs) {}
  void Add(int fd, std::string name);
  // Syncs every file added; throws GameFileError naming the first one the
  // disk refused.
  void SyncAll();

 private:
  FileSystem& fs_;
  std::vector<std::pair<int, std::string>> files_;
};

// A new version of the file at `target`, being written. Without Commit the
// temporary file is removed again and the file stays as it was.
class DurableFile {
 public:
  // Creates the temporary file ".NAME.neu.PID.XXXXXX" beside `target`
  // (an ending signal removes it). Throws GameFileError.
  DurableFile(FileSystem& fs, std::filesystem::path target);
  ~DurableFile();
  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;

  void Write(std::string_view bytes);
  // Syncs the new version, gives it the permissions of the regular file it
  // replaces (rw-r--r-- for a new one, or when `fresh`) and renames it over
  // the target: a symbolic link or other entry of that name is replaced,
  // never followed. The folder is not synced: SyncFolder once after the
  // renames of a group. Throws GameFileError; the file is as before then.
  void Commit(bool fresh = false);
  // Commit in two halves, for a group of files made durable together: Seal
  // sets the permissions and adds the new version to `batch`; after the
  // batch's SyncAll, Place renames it over the target. Throws GameFileError.
  void Seal(SyncBatch& batch, bool fresh = false);
  void Place();

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temp() const { return temp_; }

 private:
  void Discard();

  FileSystem& fs_;
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
};

// Makes new, renamed and removed names of `folder` durable. Throws
// GameFileError.
void SyncFolder(FileSystem& fs, const std::filesystem::path& folder);

// The whole durable write: `bytes` become the file at `path` (DurableFile,
// Commit, SyncFolder).
void WriteFileDurably(FileSystem& fs, const std::filesystem::path& path, std::string_view bytes);

// Removes the file at `path` and syncs its folder; false when there was none.
// Throws GameFileError on any other failure.
bool RemoveFileDurably(FileSystem& fs, const std::filesystem::path& path);

// Writes all of `bytes` to `fd` (at its position, or appended); throws
// GameFileError naming `name`.
void WriteAllOrThrow(FileSystem& fs, int fd, std::string_view bytes, std::string_view name);

// Throws the GameFileError of a refused write (or sync) of file `name`.
[[noreturn]] void ThrowWriteError(std::string_view name, int err);

// Syncs `fd`; throws GameFileError naming `name`.
void SyncOrThrow(FileSystem& fs, int fd, std::string_view name);

}  // namespace vardun
