#include "platform/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_system.h"

namespace vardun::leftovers {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPathMax = 4096;
constexpr int kTempSlots = 8;

// Prepared storage: a handler reads only these.
char g_temp[kTempSlots][kPathMax];
volatile sig_atomic_t g_tempUsed[kTempSlots];
char g_scratch[kPathMax];
volatile sig_atomic_t g_haveScratch = 0;
pid_t g_owner = 0;

bool CopyPath(char* to, const std::string& from) {
  if (from.size() + 1 > kPathMax) return false;
  std::memcpy(to, from.c_str(), from.size() + 1);
  return true;
}

// Removes the plain files of a directory and then the directory, with
// system calls only (getdents64 instead of readdir, which may allocate).
void RemoveFlatDirectory(const char* path) {
  int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buf[4096];
  for (;;) {
    long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (n <= 0) break;
    for (long off = 0; off < n;) {
      // struct linux_dirent64: ino 8, off 8, reclen 2, type 1, name.
      unsigned short reclen;
      std::memcpy(&reclen, buf + off + 16, sizeof reclen);
      const char* name = buf + off + 19;
      if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(fd, name, 0);
      off += reclen;
    }
  }
  ::close(fd);
  ::rmdir(path);
}

void Handler(int sig) {
  CleanOnSignal();
  ::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);
}

bool Alive(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id after `prefix` in `name` up to the next `sep`, or -1.
long PidAfter(const std::string& name, std::size_t from, char sep) {
  std::size_t end = name.find(sep, from);
  if (end == std::string::npos || end == from) return -1;
  long pid = 0;
  for (std::size_t i = from; i < end; ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (name[i] - '0');
  }
  return end + 7 == name.size() ? pid : -1;  // six characters of mkstemp after the separator
}

bool OlderThanAnHour(const struct stat& st) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return now - st.st_mtime > 3600;
}

}  // namespace

std::string TempFilePattern(const fs::path& dir, const std::string& name) {
  return (dir / ("." + name + ".neu." + std::to_string(::getpid()) + ".XXXXXX")).string();
}

std::string ScratchPattern(const fs::path& tmp) {
  return (tmp / ("vardun-scratch-" + std::to_string(::getpid()) + "-XXXXXX")).string();
}

void RegisterTempFile(const std::string& path) {
  for (int i = 0; i < kTempSlots; ++i) {
    if (g_tempUsed[i]) continue;
    if (!CopyPath(g_temp[i], path)) return;
    g_tempUsed[i] = 1;
    return;
  }
}

void ForgetTempFile(const std::string& path) {
  for (int i = 0; i < kTempSlots; ++i)
    if (g_tempUsed[i] && path == g_temp[i]) g_tempUsed[i] = 0;
}

void RegisterScratch(const std::string& path) {
  g_haveScratch = 0;
  g_owner = ::getpid();
  if (CopyPath(g_scratch, path)) g_haveScratch = 1;
}

void ForgetScratch() {
  g_haveScratch = 0;
}

void CleanOnSignal() {
  for (int i = 0; i < kTempSlots; ++i)
    if (g_tempUsed[i]) ::unlink(g_temp[i]);
  // A forked child (an outside program before its exec) leaves the
  // parent's scratch directory alone.
  if (g_haveScratch && ::getpid() == g_owner) RemoveFlatDirectory(g_scratch);
}

void InstallSignalCleanup() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // nohup and background jobs
    struct sigaction sa {};
    sa.sa_handler = Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
  }
}

namespace {

// The temporary files of dead programs in one folder (through the storage
// seam; a removal needs no sync: a leftover that comes back after a power
// cut goes at the next start).
int SweepFolder(const fs::path& folder) {
  FileSystem& files = ProgramFileSystem();
  std::vector<std::string> names;
  if (files.List(folder, names) != 0) return 0;
  int removed = 0;
  for (const std::string& name : names) {
    const std::size_t mark = name.rfind(".neu.");
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) continue;
    struct stat st {};
    if (::lstat((folder / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const std::size_t from = mark + 5;
    const long pid = PidAfter(name, from, '.');
    bool leftover;
    if (pid >= 0) {
      leftover = !Alive(pid);
    } else {
      // ".NAME.neu.XXXXXX" of a program before the process id was in the name.
      leftover = name.size() == from + 6 && OlderThanAnHour(st);
    }
    if (leftover && files.Remove(folder / name) == 0) ++removed;
  }
  return removed;
}

}  // namespace

int SweepGameDir(const fs::path& gameDir) {
  int removed = SweepFolder(gameDir);
  // The history's files are written the same way in its folders.
  for (const fs::path& folder : {gameDir / ".verlauf", gameDir / ".verlauf" / "daten"}) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) removed += SweepFolder(folder);
  }
  return removed;
}

int SweepScratch(const fs::path& tmp) {
  // The temporary folder is shared with every other program: its names are
  // read straight from the directory and only those of scratch folders are
  // looked at further.
  int removed = 0;
  const std::string_view prefix = "vardun-scratch-";
  DIR* d = ::opendir(tmp.c_str());
  if (d == nullptr) return 0;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const fs::path path = tmp / name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
      continue;
    const long pid = PidAfter(std::string(name), prefix.size(), '-');
    if (pid < 0 || Alive(pid)) continue;
    stale.emplace_back(name);
  }
  ::closedir(d);
  for (const std::string& name : stale) {
    std::error_code rm;
    if (fs::remove_all(tmp / name, rm) > 0) ++removed;
  }
  return removed;
}

}  // namespace vardun::leftovers
