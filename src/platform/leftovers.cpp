#include "platform/leftovers.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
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

bool CopyPath(char* to, const std::string& from) {
  // The extra 1 is for the closing zero byte. A path that does not fit is refused rather than cut,
  // as a cut path could name another file.
  if (from.size() + 1 > kPathMax) return false;
  std::memcpy(to, from.c_str(), from.size() + 1);
  return true;
}

void Handler(int sig) {
  CleanOnSignal();
  ::signal(sig, SIG_DFL);
  // The signal is blocked while its handler runs. Unblocking it after the default action is back
  // lets raise end the process by the signal itself, so that the parent sees the true cause.
  // Should that not end it, the exit code follows the shell's custom, 130 for SIGINT (2).
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);
}

bool Alive(long pid) {
  // For kill, 0 and negative numbers mean process groups or all processes, not one process.
  if (pid <= 0) return false;
  // EPERM means that the process exists but belongs to someone else. A number given to a new
  // process also counts as alive, so such a leftover stays for a later sweep.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id after `prefix` in `name` up to the next `sep`, or -1.
long PidAfter(const std::string& name, std::size_t from, char sep) {
  std::size_t end = name.find(sep, from);
  if (end == std::string::npos || end == from) return -1;
  long pid = 0;
  for (std::size_t i = from; i < end; ++i) {
    // The bound is tested before the multiplication, so the result stays near 1000000000 at most
    // and fits pid_t.
    if (name[i] < '0' || name[i] > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (name[i] - '0');
  }
  // In ".a.neu.123.AbCdEf" the number starts at 7 and the separator is at 10; 10 + 7 is the length
  // 17, so the answer is 123.
  return end + 7 == name.size() ? pid : -1;  // six characters of mkstemp after the separator
}

bool OlderThanAnHour(const struct stat& st) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return now - st.st_mtime > 3600;
}

}  // namespace

std::string TempFilePattern(const fs::path& dir, const std::string& name) {
  // SweepGameDir relies on this form: leading dot, ".neu.", process id, dot, six characters.
  return (dir / ("." + name + ".neu." + std::to_string(::getpid()) + ".XXXXXX")).string();
}

void RegisterTempFile(const std::string& path) {
  for (int i = 0; i < kTempSlots; ++i) {
    if (g_tempUsed[i]) continue;
    // A path that is too long, or a ninth one while all slots are taken, is silently not
    // registered; the handler then does not know it, and SweepGameDir is left to find it.
    if (!CopyPath(g_temp[i], path)) return;
    g_tempUsed[i] = 1;
    return;
  }
}

void ForgetTempFile(const std::string& path) {
  for (int i = 0; i < kTempSlots; ++i)
    if (g_tempUsed[i] && path == g_temp[i]) g_tempUsed[i] = 0;
}

void CleanOnSignal() {
  for (int i = 0; i < kTempSlots; ++i)
    if (g_tempUsed[i]) ::unlink(g_temp[i]);
}

void InstallSignalCleanup() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    // A signal ignored at the start stays ignored; a handler here would let a hangup end a program
    // started to outlive its terminal.
    if (old.sa_handler == SIG_IGN) continue;  // nohup and background jobs
    struct sigaction sa {};
    sa.sa_handler = Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
  }
}

namespace {

// The temporary files of dead programs among the names of one folder
// (through the storage seam; a removal needs no sync: a leftover that comes
// back after a power cut goes at the next start).
int SweepNames(const fs::path& folder, const std::vector<std::string>& names) {
  FileSystem& files = ProgramFileSystem();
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

int SweepFolder(const fs::path& folder) {
  std::vector<std::string> names;
  if (ProgramFileSystem().List(folder, names) != 0) return 0;
  return SweepNames(folder, names);
}

}  // namespace

int SweepGameDir(const fs::path& gameDir, const std::vector<std::string>& names) {
  int removed = SweepNames(gameDir, names);
  // The history's files are written the same way in its folders.
  for (const fs::path& folder : {gameDir / ".verlauf", gameDir / ".verlauf" / "daten"}) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) removed += SweepFolder(folder);
  }
  return removed;
}

}  // namespace vardun::leftovers
