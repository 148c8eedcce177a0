/*
 * Drives a private tmux server so that tests can type into a terminal and read back its screen.
 * The constructor starts the server on its own socket, the methods reach it by running one tmux
 * command each through Capture, and the destructor kills it. Text comes back as plain lines, or as
 * cells once ParseCapture has interpreted the colour sequences. The program in the pane runs on
 * its own time, so tests poll with the Wait methods instead of reading once.
 */
#include "devices/tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vardun::testing {
namespace {

// posix_spawn does not search PATH, so the full path is found here; the result is empty when no
// directory has the program.
std::string Which(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string full = dir + "/" + name;
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

// Runs argv with a UTF-8 locale and outside of any tmux the tests may run in;
// returns standard output. The command that starts the server must not get
// a pipe: the server would keep it open.
std::string Capture(const std::vector<std::string>& argv, bool output = true) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    // The prefix TMUX also covers TMUX_PANE. The old locale entries are dropped so that the ones
    // added below are not duplicates.
    if (v.rfind("TMUX", 0) == 0 || v.rfind("LANG=", 0) == 0 || v.rfind("LC_ALL=", 0) == 0) continue;
    env.push_back(v);
  }
  env.push_back("LANG=C.UTF-8");
  env.push_back("LC_ALL=C.UTF-8");
  // These pointers borrow from argv and env, so env must be complete before they are taken:
  // growing it could move the strings.
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int fds[2];
  // With O_CLOEXEC the child loses both pipe ends at exec; the copy that dup2 makes on standard
  // output does not inherit the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
  pid_t pid;
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end before reading, or read would never report the end of
  // the output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot run " + argv[0]);
  }
  // Output is drained before waitpid, because a child that fills the pipe would block and never
  // exit.
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i.
std::string NextGlyph(const std::string& s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xE2 >> 4 is 14, so three bytes. Any other byte counts as one,
  // which keeps the caller's loop moving.
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  std::string g = s.substr(i, len);
  i += len;
  return g;
}

}  // namespace

// Turns captured text with escape sequences into rows of exactly cols cells, padding short rows
// with default cells and cutting long ones.
TermScreen ParseCapture(const std::string& capture, int cols) {
  TermScreen screen;
  // The attributes in force; they carry over from cell to cell and across line ends until a
  // sequence changes them.
  TermCell pen;
  std::vector<TermCell> row;
  auto endRow = [&] {
    row.resize(static_cast<std::size_t>(cols));
    screen.push_back(row);
    row.clear();
  };
  for (std::size_t i = 0; i < capture.size();) {
    char c = capture[i];
    if (c == '\n') {
      endRow();
      ++i;
      continue;
    }
    if (c == '\x1b') {
      if (i + 1 < capture.size() && capture[i + 1] == '[') {
        std::size_t end = i + 2;
        // A letter ends the sequence. Only those ending in m change the pen; others are skipped
        // whole.
        while (end < capture.size() && !std::isalpha(static_cast<unsigned char>(capture[end])))
          ++end;
        if (end < capture.size() && capture[end] == 'm') {
          std::vector<int> p;
          std::stringstream ps(capture.substr(i + 2, end - i - 2));
          std::string item;
          while (std::getline(ps, item, ';')) p.push_back(item.empty() ? 0 : std::stoi(item));
          // A sequence without parameters means the same as 0, a full reset.
          if (p.empty()) p.push_back(0);
          for (std::size_t k = 0; k < p.size(); ++k) {
            int v = p[k];
            if (v == 0) {
              pen = TermCell{};
            } else if (v == 1) {
              pen.bold = true;
            } else if (v == 22) {
              pen.bold = false;
            } else if (v == 7) {
              pen.reverse = true;
            } else if (v == 27) {
              pen.reverse = false;
            } else if (v >= 30 && v <= 37) {
              pen.fg = v - 30;
            } else if (v >= 90 && v <= 97) {
              // Bright colours become 8 to 15: 93 gives 11.
              pen.fg = v - 90 + 8;
            } else if (v == 39) {
              pen.fg = -1;
            } else if (v >= 40 && v <= 47) {
              pen.bg = v - 40;
            } else if (v >= 100 && v <= 107) {
              pen.bg = v - 100 + 8;
            } else if (v == 49) {
              pen.bg = -1;
            } else if ((v == 38 || v == 48) && k + 2 < p.size() && p[k + 1] == 5) {
              (v == 38 ? pen.fg : pen.bg) = p[k + 2];
              // Skips the two parameters already used; otherwise the 1 in 38;5;1 would be taken
              // for bold.
              k += 2;
            }
          }
        }
        i = end + 1;
      } else {
        i += 2;
      }
      continue;
    }
    TermCell cell = pen;
    cell.glyph = NextGlyph(capture, i);
    row.push_back(cell);
  }
  // The last line may lack a newline.
  if (!row.empty()) endRow();
  return screen;
}

bool TmuxSession::Available() {
  return !Which("tmux").empty();
}

TmuxSession::TmuxSession(const std::string& command, int cols, int rows) : cols_(cols) {
  static int counter = 0;
  // Process id and counter keep parallel test processes and several sessions in one process on
  // separate servers.
  socket_ = "vardun-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  std::vector<std::string> argv = {Which("tmux"), "-u",
                                   "-L",          socket_,
                                   "-f",          "/dev/null",
                                   "new-session", "-d",
                                   "-s",          "t",
                                   "-x",          std::to_string(cols),
                                   "-y",          std::to_string(rows),
                                   command};
  Capture(argv, false);
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
}

std::string TmuxSession::Tmux(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {Which("tmux"), "-u", "-L", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), args.begin(), args.end());
  return Capture(argv);
}

std::vector<std::string> TmuxSession::Lines() const {
  std::vector<std::string> lines;
  // -N keeps trailing blanks, which tests compare as part of the line.
  std::stringstream out(Tmux({"capture-pane", "-p", "-N", "-t", "t"}));
  std::string line;
  while (std::getline(out, line)) lines.push_back(line);
  return lines;
}

std::string TmuxSession::Line(int row) const {
  auto lines = Lines();
  // Rows count from 1 here, while the result of Cells is indexed from 0. A row outside the screen
  // gives an empty string.
  return row >= 1 && row <= static_cast<int>(lines.size()) ? lines[row - 1] : std::string();
}

TermScreen TmuxSession::Cells() const {
  return ParseCapture(Tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"}), cols_);
}

std::string TmuxSession::Format(const std::string& format) const {
  std::string out = Tmux({"display-message", "-p", "-t", "t", format});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void TmuxSession::Keys(const std::string& keyName) const {
  Tmux({"send-keys", "-t", "t", keyName});
}

void TmuxSession::Literal(const std::string& bytes) const {
  // With -l tmux does not look up key names: "Up" is typed as two letters, whereas Keys sends the
  // arrow key.
  Tmux({"send-keys", "-t", "t", "-l", bytes});
}

void TmuxSession::Resize(int cols, int rows) const {
  Tmux({"resize-window", "-t", "t", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

// The condition is tested before the deadline, so it runs at least once, then about every 30
// milliseconds.
bool TmuxSession::WaitUntil(const std::function<bool()>& condition, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

bool TmuxSession::WaitForText(const std::string& text, double seconds) const {
  return WaitUntil(
      [&] {
        for (const auto& l : Lines())
          if (l.find(text) != std::string::npos) return true;
        return false;
      },
      seconds);
}

bool TmuxSession::WaitForLine(int row, const std::string& prefix, double seconds) const {
  return WaitUntil([&] { return Line(row).rfind(prefix, 0) == 0; }, seconds);
}

// Builds the bytes a terminal sends for a mouse event; row and col count from 1, and the column
// goes out first. Code 0 at row 4, column 69 gives "<0;69;4M" after the escape and bracket in SGR
// form.
std::string MouseReport(bool sgr, int code, int row, int col, bool release) {
  if (sgr) {
    return "\x1b[<" + std::to_string(code) + ";" + std::to_string(col) + ";" + std::to_string(row) +
           (release ? "m" : "M");
  }
  std::string r = "\x1b[M";
  // The classic form adds 32 to each value, so column 69 is sent as byte 101. A release is always
  // code 3 and does not tell which button was let go.
  r += static_cast<char>(32 + (release ? 3 : code));
  r += static_cast<char>(32 + col);
  r += static_cast<char>(32 + row);
  return r;
}

}  // namespace vardun::testing
