/*
 * Runs the transfer agent as a child process and turns its exit status and output into a
 * SendResult. SendMail first converts the line ends, then forks with three pipes: one feeds the
 * message, one collects what the agent says, and one tells whether exec failed. A poll loop serves
 * the first two until the agent's output closes or the deadline passes; after that the child is
 * reaped and the outcome judged.
 */
#include "platform/send_mail.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/file_system.h"

namespace vardun {
namespace {

// Drops a CR only when an LF follows directly, so "a\r\nb" becomes "a\nb" while a lone CR stays in
// the text.
std::string LocalLineEnds(std::string_view eml) {
  std::string out;
  out.reserve(eml.size());
  for (std::size_t i = 0; i < eml.size(); ++i)
    if (!(eml[i] == '\r' && i + 1 < eml.size() && eml[i + 1] == '\n')) out += eml[i];
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && (s[start] == '\n' || s[start] == ' ')) ++start;
  return s.substr(start);
}

// Keeps SIGPIPE from ending the program while a transfer agent that stopped
// reading is written to; the write fails with EPIPE instead.
class NoSigpipe {
 public:
  NoSigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The disposition belongs to the whole process, so the previous one is kept in old_ and put
    // back when the object goes out of scope.
    sigaction(SIGPIPE, &ignore, &old_);
  }
  ~NoSigpipe() { sigaction(SIGPIPE, &old_, nullptr); }
  NoSigpipe(const NoSigpipe&) = delete;
  NoSigpipe& operator=(const NoSigpipe&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace

SendResult SendMail(const std::vector<std::string>& command, std::string_view eml,
                    int timeoutSeconds) {
  SendResult result;
  if (command.empty() || command[0].empty()) {
    result.message = "kein Programm zum Versenden eingestellt";
    return result;
  }
  const std::string message = LocalLineEnds(eml);
  // in: the message; out: both outputs of the agent; report: a failed exec.
  int in[2], out[2], report[2];
  if (pipe2(in, O_CLOEXEC) != 0) {
    result.message = std::strerror(errno);
    return result;
  }
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) {
    result.message = std::strerror(errno);
    close(in[0]);
    close(in[1]);
    return result;
  }
  std::vector<char*> args;
  for (const auto& a : command) args.push_back(const_cast<char*>(a.c_str()));
  // execvp needs a null pointer as the end mark; the other entries point into the strings of
  // `command`, which outlive the call.
  args.push_back(nullptr);
  NoSigpipe noSigpipe;
  // The mail agent is an outside program: the game's files may be changed
  // by others than the program's own file calls.
  NoteOutsideProgram();
  const pid_t pid = fork();
  if (pid < 0) {
    result.message = std::strerror(errno);
    for (int fd : {in[0], in[1], out[0], out[1], report[0], report[1]}) close(fd);
    return result;
  }
  if (pid == 0) {
    // The copies made by dup2 lack the close-on-exec flag, so they survive the exec while the
    // original pipe ends close.
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    // The child starts with SIGPIPE as a program expects it.
    signal(SIGPIPE, SIG_DFL);
    execvp(args[0], args.data());
    const int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    _exit(127);
  }
  // The parent must give up its copies of the child's ends: with report[1] or out[1] still open
  // here, the reads below would never see end of file.
  close(in[0]);
  close(out[1]);
  close(report[1]);
  int childErr = 0;
  ssize_t n;
  do {
    n = read(report[0], &childErr, sizeof childErr);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  // A full int means exec failed and holds its errno; a successful exec closes the pipe and read
  // returns 0.
  if (n == static_cast<ssize_t>(sizeof childErr)) {
    close(in[1]);
    close(out[0]);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    result.message = command[0] + ": " + std::strerror(childErr);
    return result;
  }
  // Write the message and read what the agent says at the same time, so
  // that neither waits on a full pipe.
  fcntl(in[1], F_SETFL, fcntl(in[1], F_GETFL) | O_NONBLOCK);
  std::string said;
  std::size_t written = 0;
  bool inOpen = true, outOpen = true, timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (outOpen) {
    // Closing the pipe is how the agent learns that the message is complete; for an empty message
    // this happens on the first pass.
    if (inOpen && written == message.size()) {
      close(in[1]);
      inOpen = false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // poll skips an entry whose descriptor is -1, so a closed input leaves only the output
    // watched.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
    const int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[4096];
      const ssize_t got = read(out[0], buf, sizeof buf);
      if (got > 0) {
        // Output beyond the limit is still read but dropped, so a talkative agent does not block;
        // the check comes before the append, so at most 65535 + 4096 bytes are kept.
        if (said.size() < 64 * 1024) said.append(buf, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        outOpen = false;
      }
    }
    if (inOpen && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = write(in[1], message.data() + written, message.size() - written);
      if (put > 0) {
        written += static_cast<std::size_t>(put);
      } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
        close(in[1]);  // the agent stopped reading: its status says the rest
        inOpen = false;
      }
    }
  }
  if (inOpen) close(in[1]);
  close(out[0]);
  // Killing comes before the wait, which could otherwise last as long as the agent does.
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  said = Trimmed(said);
  if (timedOut) {
    result.message = command[0] + " hat nach " + std::to_string(timeoutSeconds) +
                     " Sekunden nicht geendet und wurde beendet";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // The agent's own words take precedence; without them a death by signal is given as 128 plus
    // its number, so SIGTERM (15) reads as 143.
    result.message = said.empty() ? command[0] + " endete mit Status " +
                                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status)
                                                                         : 128 + WTERMSIG(status))
                                  : said;
  } else if (written < message.size()) {
    // Status 0 alone is not enough: an agent that closed its input early did not get the whole
    // message.
    result.message = command[0] + " hat die Nachricht nicht ganz gelesen";
  } else {
    result.sent = true;
  }
  return result;
}

}  // namespace vardun
