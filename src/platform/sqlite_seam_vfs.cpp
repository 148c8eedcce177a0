#include "platform/sqlite_seam_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <string>

#include "platform/file_system.h"

namespace vardun {
namespace {

// An open file: SQLite's own unix file (for its locks and the log's shared
// memory) and a descriptor of the seam for the bytes.
struct SeamFile {
  sqlite3_file base;   // what SQLite holds; its methods are kMethods
  sqlite3_file* real;  // the unix layer's file, in the same allocation
  FileSystem* fs;      // null: the bytes go through the unix file too
  int fd;
  std::string key;     // of the shared descriptor
  std::string folder;  // synced at the first sync when the file was made
  bool syncFolder;
};

constexpr std::size_t kHead = (sizeof(SeamFile) + 15) / 16 * 16;

// Descriptors shared by the connections of this process, one per file and
// mode: a byte-range lock belongs to the process and the file, and closing
// any descriptor of the file would release the locks of every connection,
// so a descriptor is closed only when its last user closes.
struct Shared {
  FileSystem* fs;
  int fd;
  int users;
};
std::mutex gSharedMutex;
std::map<std::string, Shared>& SharedFiles() {
  static std::map<std::string, Shared> files;
  return files;
}

// Writes that follow each other in a file (the log's frame headers and
// pages, a fold's run of new pages) are gathered and handed to the kernel as
// one call: SQLite writes its log a 24-byte frame header and a page at a
// time, and each call costs the kernel more than its bytes do. What is
// gathered is written before the file is read where it lies, before the
// file's size is asked, before it is truncated, synced or closed, and before
// the shared memory of the log is locked or changed: the log's index names
// frames only after they are in the file, so no reader, of this process or
// another, looks for them in vain. A write that fails then is reported by
// the call that made it happen; one that fails where no error can be given
// (the shared memory's barrier) is reported by the next call on any file.
constexpr std::size_t kGatherAtMost = 1u << 20;
struct Gathered {
  std::mutex mutex;
  FileSystem* fs = nullptr;
  int fd = -1;
  int64_t offset = 0;
  std::string bytes;
  int failed = SQLITE_OK;  // a write that failed with nobody to tell
};
Gathered& Pending() {
  static Gathered gathered;
  return gathered;
}

int PutAll(FileSystem& fs, int fd, const char* bytes, std::size_t amount, int64_t offset) {
  std::size_t done = 0;
  while (done < amount) {
    const long put =
        fs.PWrite(fd, bytes + done, amount - done, offset + static_cast<int64_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put == 0 || (put < 0 && (errno == ENOSPC || errno == EDQUOT))) return SQLITE_FULL;
    if (put < 0) return SQLITE_IOERR_WRITE;
    done += static_cast<std::size_t>(put);
  }
  return SQLITE_OK;
}

// Writes what is gathered; `fd` >= 0: only when it is of that descriptor
// and, with `length` > 0, overlaps [offset, offset + length). Returns the
// write's result, or a failure not reported yet.
int WriteGathered(Gathered& g, int fd = -1, int64_t offset = 0, int64_t length = 0) {
  if (const int failed = g.failed; failed != SQLITE_OK) {
    g.failed = SQLITE_OK;
    return failed;
  }
  if (g.bytes.empty()) return SQLITE_OK;
  if (fd >= 0 && fd != g.fd) return SQLITE_OK;
  const int64_t end = g.offset + static_cast<int64_t>(g.bytes.size());
  if (fd >= 0 && length > 0 && (offset >= end || offset + length <= g.offset)) return SQLITE_OK;
  const int rc = PutAll(*g.fs, g.fd, g.bytes.data(), g.bytes.size(), g.offset);
  g.bytes.clear();
  return rc;
}

int WriteGatheredOf(int fd, int64_t offset = 0, int64_t length = 0) {
  Gathered& g = Pending();
  const std::lock_guard<std::mutex> hold(g.mutex);
  return WriteGathered(g, fd, offset, length);
}

int WriteAllGathered() {
  Gathered& g = Pending();
  const std::lock_guard<std::mutex> hold(g.mutex);
  return WriteGathered(g);
}

sqlite3_vfs* Real(sqlite3_vfs* vfs) {
  return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

SeamFile* Of(sqlite3_file* file) {
  return reinterpret_cast<SeamFile*>(file);
}

int Close(sqlite3_file* file) {
  SeamFile* f = Of(file);
  int rc = f->fs ? WriteGatheredOf(f->fd) : SQLITE_OK;
  if (f->real->pMethods) rc = f->real->pMethods->xClose(f->real);
  if (f->fs) {
    const std::lock_guard<std::mutex> hold(gSharedMutex);
    auto it = SharedFiles().find(f->key);
    if (it != SharedFiles().end() && --it->second.users == 0) {
      if (it->second.fs->Close(it->second.fd) != 0 && rc == SQLITE_OK) rc = SQLITE_IOERR_CLOSE;
      SharedFiles().erase(it);
    }
  }
  f->~SeamFile();
  return rc;
}

int Read(sqlite3_file* file, void* buf, int amount, sqlite3_int64 offset) {
  SeamFile* f = Of(file);
  if (!f->fs) return f->real->pMethods->xRead(f->real, buf, amount, offset);
  if (WriteGatheredOf(f->fd, offset, amount) != SQLITE_OK) return SQLITE_IOERR_READ;
  char* bytes = static_cast<char*>(buf);
  int got = 0;
  while (got < amount) {
    const long r =
        f->fs->PRead(f->fd, bytes + got, static_cast<std::size_t>(amount - got), offset + got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return SQLITE_IOERR_READ;
    if (r == 0) break;
    got += static_cast<int>(r);
  }
  if (got < amount) {
    std::memset(bytes + got, 0, static_cast<std::size_t>(amount - got));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int Write(sqlite3_file* file, const void* buf, int amount, sqlite3_int64 offset) {
  SeamFile* f = Of(file);
  if (!f->fs) return f->real->pMethods->xWrite(f->real, buf, amount, offset);
  const char* bytes = static_cast<const char*>(buf);
  const std::size_t n = static_cast<std::size_t>(amount);
  Gathered& g = Pending();
  const std::lock_guard<std::mutex> hold(g.mutex);
  const bool follows = g.failed == SQLITE_OK && !g.bytes.empty() && g.fd == f->fd &&
                       g.offset + static_cast<int64_t>(g.bytes.size()) == offset;
  if (follows && g.bytes.size() + n <= kGatherAtMost) {
    g.bytes.append(bytes, n);
    return SQLITE_OK;
  }
  if (const int rc = WriteGathered(g); rc != SQLITE_OK) return rc;
  if (n >= kGatherAtMost) return PutAll(*f->fs, f->fd, bytes, n, offset);
  g.fs = f->fs;
  g.fd = f->fd;
  g.offset = offset;
  g.bytes.assign(bytes, n);
  return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  SeamFile* f = Of(file);
  if (!f->fs) return f->real->pMethods->xTruncate(f->real, size);
  if (const int rc = WriteGatheredOf(f->fd); rc != SQLITE_OK) return rc;
  return f->fs->Truncate(f->fd, size) == 0 ? SQLITE_OK : SQLITE_IOERR_TRUNCATE;
}

int Sync(sqlite3_file* file, int flags) {
  SeamFile* f = Of(file);
  if (!f->fs) return f->real->pMethods->xSync(f->real, flags);
  if (const int rc = WriteAllGathered(); rc != SQLITE_OK)
    return rc == SQLITE_FULL ? rc : SQLITE_IOERR_FSYNC;
  if (f->fs->Sync(f->fd) != 0)
    return errno == ENOSPC || errno == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
  // A file made by this open has its name on the disk only with its folder.
  if (f->syncFolder) {
    if (f->fs->SyncDirectory(f->folder) != 0) return SQLITE_IOERR_DIR_FSYNC;
    f->syncFolder = false;
  }
  return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  SeamFile* f = Of(file);
  if (!f->fs) return f->real->pMethods->xFileSize(f->real, size);
  if (WriteGatheredOf(f->fd) != SQLITE_OK) return SQLITE_IOERR_FSTAT;
  FileInfo info;
  if (f->fs->Stat(f->fd, info) != 0) return SQLITE_IOERR_FSTAT;
  *size = static_cast<sqlite3_int64>(info.size);
  return SQLITE_OK;
}

int Lock(sqlite3_file* file, int level) {
  return Of(file)->real->pMethods->xLock(Of(file)->real, level);
}
int Unlock(sqlite3_file* file, int level) {
  return Of(file)->real->pMethods->xUnlock(Of(file)->real, level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Of(file)->real->pMethods->xCheckReservedLock(Of(file)->real, out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Of(file)->real->pMethods->xFileControl(Of(file)->real, op, arg);
}
int SectorSize(sqlite3_file* file) {
  return Of(file)->real->pMethods->xSectorSize(Of(file)->real);
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->real->pMethods->xDeviceCharacteristics(Of(file)->real);
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  sqlite3_file* real = Of(file)->real;
  if (real->pMethods->iVersion < 2 || !real->pMethods->xShmMap) return SQLITE_IOERR_SHMMAP;
  return real->pMethods->xShmMap(real, region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  if (WriteAllGathered() != SQLITE_OK) return SQLITE_IOERR_SHMLOCK;
  return Of(file)->real->pMethods->xShmLock(Of(file)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
  {
    Gathered& g = Pending();
    const std::lock_guard<std::mutex> hold(g.mutex);
    if (const int rc = WriteGathered(g); rc != SQLITE_OK) g.failed = rc;
  }
  Of(file)->real->pMethods->xShmBarrier(Of(file)->real);
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Of(file)->real->pMethods->xShmUnmap(Of(file)->real, deleteFlag);
}

// Version 2: no memory-mapped reads, every read comes through Read.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* real = Real(vfs);
  SeamFile* f = new (file) SeamFile{};
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kHead);
  f->real->pMethods = nullptr;
  FileSystem& fs = ProgramFileSystem();
  FileInfo before;
  const bool existed = name && fs.StatLink(name, before) == 0;
  int got = 0;
  const int rc = real->xOpen(real, name, f->real, flags, &got);
  if (outFlags) *outFlags = got;
  if (rc != SQLITE_OK) {
    if (f->real->pMethods) f->real->pMethods->xClose(f->real);
    f->~SeamFile();
    return rc;
  }
  if (name) {
    const bool readOnly = (got & SQLITE_OPEN_READONLY) != 0;
    f->key = std::string(name) + (readOnly ? "\n r" : "\n w");
    const std::lock_guard<std::mutex> hold(gSharedMutex);
    auto it = SharedFiles().find(f->key);
    if (it == SharedFiles().end()) {
      const int fd = fs.Open(name, (readOnly ? O_RDONLY : O_RDWR) | O_NOFOLLOW, 0644);
      if (fd < 0) {
        f->real->pMethods->xClose(f->real);
        f->~SeamFile();
        return SQLITE_CANTOPEN;
      }
      it = SharedFiles().emplace(f->key, Shared{&fs, fd, 0}).first;
    }
    ++it->second.users;
    f->fs = it->second.fs;
    f->fd = it->second.fd;
    f->folder = std::filesystem::path(name).parent_path().string();
    f->syncFolder = !existed && !readOnly;
  }
  f->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
  FileSystem& fs = ProgramFileSystem();
  if (fs.Remove(name) != 0)
    return errno == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
  if (syncFolder && fs.SyncDirectory(std::filesystem::path(name).parent_path()) != 0)
    return SQLITE_IOERR_DIR_FSYNC;
  return SQLITE_OK;
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return Real(vfs)->xAccess(Real(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out) {
  return Real(vfs)->xFullPathname(Real(vfs), name, n, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
  return Real(vfs)->xDlOpen(Real(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int n, char* out) {
  Real(vfs)->xDlError(Real(vfs), n, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return Real(vfs)->xDlSym(Real(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
  Real(vfs)->xDlClose(Real(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int n, char* out) {
  return Real(vfs)->xRandomness(Real(vfs), n, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return Real(vfs)->xSleep(Real(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
  return Real(vfs)->xCurrentTime(Real(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int n, char* out) {
  return Real(vfs)->xGetLastError(Real(vfs), n, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return Real(vfs)->xCurrentTimeInt64(Real(vfs), out);
}

constexpr const char* kName = "vardun-seam";

}  // namespace

const char* SeamVfsName() {
  static std::once_flag once;
  std::call_once(once, [] {
    static sqlite3_vfs vfs{};
    sqlite3_vfs* real = sqlite3_vfs_find("unix");
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(kHead) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = kName;
    vfs.pAppData = real;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 0);
  });
  return kName;
}

}  // namespace vardun
