/*
 * Replaces files so that the old version stays in place until the new one is synced. A DurableFile
 * fills a temporary file, Seal sets its mode and hands it to a SyncBatch, and Place renames it
 * after SyncAll; Commit runs these steps for a single file. An open descriptor and a temporary
 * name mark a version still in work, and Discard clears both. The folder's sync is a separate
 * step, so a group of renames can share one.
 */
#include "platform/durable_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "platform/leftovers.h"

namespace vardun {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what, int err) {
  throw GameFileError(
      FileMessage(path.filename().string(), std::string(what) + " (" + std::strerror(err) + ")"));
}

}  // namespace

void ThrowWriteError(std::string_view name, int err) {
  throw GameFileError(FileMessage(name, "Schreibfehler (" + std::string(std::strerror(err)) + ")"));
}

// Goes on after a short write: if 4 of 10 bytes were taken, the next call gets the remaining 6. An
// interrupted call is repeated, and a result of 0, which sets no errno, is reported as EIO so that
// the loop cannot spin.
void WriteAllOrThrow(FileSystem& fs, int fd, std::string_view bytes, std::string_view name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long put = fs.Write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int err = put < 0 ? errno : EIO;
      throw GameFileError(
          FileMessage(name, "Schreibfehler (" + std::string(std::strerror(err)) + ")"));
    }
    done += static_cast<std::size_t>(put);
  }
}

void SyncOrThrow(FileSystem& fs, int fd, std::string_view name) {
  if (fs.Sync(fd) != 0) {
    // Copied at once, because building the message may change errno.
    const int err = errno;
    throw GameFileError(
        FileMessage(name, "Schreibfehler (" + std::string(std::strerror(err)) + ")"));
  }
}

DurableFile::DurableFile(FileSystem& fs, std::filesystem::path target)
    : fs_(fs), target_(std::move(target)) {
  std::string pattern =
      leftovers::TempFilePattern(target_.parent_path(), target_.filename().string());
  // mkstemp creates with O_CREAT | O_EXCL: a name already there, a symbolic
  // link too, is never opened.
  fd_ = fs_.MakeTemp(pattern);
  if (fd_ < 0) Fail(target_, "Zwischendatei nicht anzulegen", errno);
  // MakeTemp has replaced the pattern by the real name, which is what Discard must remove and
  // Place must rename.
  temp_ = pattern;
  leftovers::RegisterTempFile(temp_.string());
}

DurableFile::~DurableFile() {
  Discard();
}

// Can run repeatedly: a closed descriptor is -1 and a removed name is empty. Place leaves both in
// that state, so the destructor does not touch a file already renamed.
void DurableFile::Discard() {
  if (fd_ >= 0) fs_.Close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    fs_.Remove(temp_);
    leftovers::ForgetTempFile(temp_.string());
    temp_.clear();
  }
}

void DurableFile::Write(std::string_view bytes) {
  if (fd_ < 0)
    throw GameFileError(FileMessage(target_.filename().string(), "bereits abgeschlossen"));
  try {
    WriteAllOrThrow(fs_, fd_, bytes, target_.filename().string());
  } catch (...) {
    Discard();
    throw;
  }
}

// The descriptor must stay open until SyncAll has run.
void SyncBatch::Add(int fd, std::string name) {
  fs_.StartWriteback(fd);
  files_.emplace_back(fd, std::move(name));
}

void SyncBatch::SyncAll() {
  for (const auto& [fd, name] : files_) SyncOrThrow(fs_, fd, name);
  files_.clear();
}

void DurableFile::Seal(SyncBatch& batch, bool fresh) {
  if (fd_ < 0)
    throw GameFileError(FileMessage(target_.filename().string(), "bereits abgeschlossen"));
  // The permissions of the file replaced, when it is one (lstat: a link's
  // target is no concern of this file), set on the open file itself.
  FileInfo st;
  const bool replacesFile = !fresh && fs_.StatLink(target_, st) == 0 && st.regular;
  fs_.ChmodOpen(fd_, replacesFile ? st.mode : 0644);
  batch.Add(fd_, target_.filename().string());
}

// The sync comes before the rename; the other way round, a crash could leave the target's name on
// content that never reached the disk.
void DurableFile::Commit(bool fresh) {
  SyncBatch batch(fs_);
  Seal(batch, fresh);
  try {
    batch.SyncAll();
  } catch (...) {
    Discard();
    throw;
  }
  Place();
}

void DurableFile::Place() {
  if (fd_ < 0)
    throw GameFileError(FileMessage(target_.filename().string(), "bereits abgeschlossen"));
  fs_.Close(fd_);
  fd_ = -1;
  if (fs_.Rename(temp_, target_) != 0) {
    // Kept before Discard, whose own close and remove may overwrite errno.
    const int err = errno;
    Discard();
    Fail(target_, "nicht umzubenennen", err);
  }
  leftovers::ForgetTempFile(temp_.string());
  temp_.clear();
}

void SyncFolder(FileSystem& fs, const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current directory.
  if (fs.SyncDirectory(folder.empty() ? std::filesystem::path(".") : folder) != 0) {
    const int err = errno;
    throw GameFileError(FileMessage(folder.string(), "Verzeichnis nicht zu sichern ("_cp +
                                                         std::string(std::strerror(err)) + ")"));
  }
}

void WriteFileDurably(FileSystem& fs, const std::filesystem::path& path, std::string_view bytes) {
  DurableFile file(fs, path);
  file.Write(bytes);
  file.Commit();
  SyncFolder(fs, path.parent_path());
}

bool RemoveFileDurably(FileSystem& fs, const std::filesystem::path& path) {
  if (fs.Remove(path) != 0) {
    if (errno == ENOENT) return false;
    Fail(path, "nicht zu löschen"_cp, errno);
  }
  SyncFolder(fs, path.parent_path());
  return true;
}

}  // namespace vardun
