#include "devices/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/leftovers.h"

namespace vardun::terminal_restore {
namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrash[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

// Everything a handler reads is prepared beforehand in static storage.
char g_leave[512];
volatile std::size_t g_leaveLen = 0;
termios g_user{};
termios g_program{};
volatile sig_atomic_t g_haveProgram = 0;
volatile sig_atomic_t g_continued = 0;
int g_fd = 0;
pid_t g_owner = 0;
bool g_installed = false;
struct Saved {
  int sig;
  struct sigaction old;
  bool set;
};
Saved g_saved[sizeof(kEnding) / sizeof(int) + sizeof(kCrash) / sizeof(int) + 1];
std::size_t g_savedCount = 0;

void GiveBack() {
  // A forked child (an outside program before its exec) must not touch the
  // parent's terminal.
  if (getpid() != g_owner) return;
  std::size_t done = 0;
  while (done < g_leaveLen) {
    ssize_t n = write(g_fd, g_leave + done, g_leaveLen - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  tcsetattr(g_fd, TCSANOW, &g_user);
  // Mouse reports already on their way would land in the shell.
  tcflush(g_fd, TCIFLUSH);
}

void Unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void Handler(int sig);

void SetHandler(int sig) {
  struct sigaction sa {};
  sa.sa_handler = Handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

void Handler(int sig) {
  int savedErrno = errno;
  GiveBack();
  if (sig == SIGTSTP) {
    // Stop for real, and take the terminal back when continued.
    signal(SIGTSTP, SIG_DFL);
    Unblock(SIGTSTP);
    raise(SIGTSTP);
    SetHandler(SIGTSTP);
    if (getpid() == g_owner && g_haveProgram) tcsetattr(g_fd, TCSANOW, &g_program);
    g_continued = 1;
    errno = savedErrno;
    return;
  }
  // The temporary files and the scratch directory go with the program.
  bool ending = false;
  for (int e : kEnding) ending = ending || e == sig;
  if (ending) leftovers::CleanOnSignal();
  // End the way the signal would have ended the program.
  signal(sig, SIG_DFL);
  Unblock(sig);
  raise(sig);
  _exit(128 + sig);
}

void Take(int sig, bool onlyIfDefault) {
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  if (onlyIfDefault && old.sa_handler != SIG_DFL) return;
  // A signal the user's shell ignores (nohup, a background job) stays ignored.
  if (old.sa_handler == SIG_IGN) return;
  g_saved[g_savedCount++] = Saved{sig, old, true};
  SetHandler(sig);
}

}  // namespace

void Install(int fd, const termios& user) {
  if (g_installed) return;
  g_fd = fd;
  g_user = user;
  g_owner = getpid();
  g_savedCount = 0;
  for (int sig : kEnding) Take(sig, false);
  Take(SIGTSTP, false);
  // The crash signals are left to whoever handles them already (a
  // sanitizer's report matters more than a tidy terminal).
  for (int sig : kCrash) Take(sig, true);
  g_installed = true;
}

void SetLeaveBytes(const std::string& bytes) {
  std::size_t n = bytes.size() < sizeof(g_leave) ? bytes.size() : sizeof(g_leave);
  g_leaveLen = 0;
  std::memcpy(g_leave, bytes.data(), n);
  g_leaveLen = n;
}

void SetProgramMode(const termios& program) {
  g_haveProgram = 0;
  g_program = program;
  g_haveProgram = 1;
}

bool TakeContinued() {
  if (!g_continued) return false;
  g_continued = 0;
  return true;
}

void Uninstall() {
  if (!g_installed) return;
  for (std::size_t i = 0; i < g_savedCount; ++i)
    if (g_saved[i].set) sigaction(g_saved[i].sig, &g_saved[i].old, nullptr);
  g_savedCount = 0;
  g_leaveLen = 0;
  g_haveProgram = 0;
  g_installed = false;
}

}  // namespace vardun::terminal_restore
