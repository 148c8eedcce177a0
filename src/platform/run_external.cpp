#include "platform/run_external.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_system.h"

namespace vardun {

ExternalResult RunExternal(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                           ExternalIo io) {
  ExternalResult result;
  if (argv.empty() || argv[0].empty()) {
    result.error = "kein Programm eingestellt";
    return result;
  }
  // The child reports a failed chdir or exec through this pipe; it closes on
  // a successful exec.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    result.error = std::strerror(errno);
    return result;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::string dir = cwd.string();
  // What the program changes in the game is no longer all the program's own
  // file calls: the history reads the folder again at the command's end.
  NoteOutsideProgram();
  pid_t pid = fork();
  if (pid < 0) {
    result.error = std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (pid == 0) {
    close(fds[0]);
    if (io == ExternalIo::Null) {
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
    }
    int err = 0;
    if (chdir(dir.c_str()) != 0) {
      err = errno;
    } else {
      execvp(args[0], args.data());
      err = errno;
    }
    ssize_t ignored = write(fds[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(fds[1]);
  int childErr = 0;
  ssize_t n;
  do {
    n = read(fds[0], &childErr, sizeof childErr);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (n == static_cast<ssize_t>(sizeof childErr)) {
    result.error = argv[0] + ": " + std::strerror(childErr);
    return result;
  }
  result.started = true;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace vardun
