// One run of a program in a real terminal emulator for the end-to-end tests:
// the program runs as a job of an interactive shell (so it can be stopped
// like any job) from a script that reports its exit status and whether the
// tty modes came back unchanged.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devices/tmux_session.h"

namespace vardun::testing {

#define SKIP_WITHOUT_TMUX() \
  if (!::vardun::testing::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed"

// The text of a line from pos, without the trailing blanks.
inline std::string Field(const std::string& line, std::size_t pos = 0) {
  std::string f = line.substr(std::min(pos, line.size()));
  while (!f.empty() && f.back() == ' ') f.pop_back();
  return f;
}

class TerminalRun {
 public:
  // The arguments of `env` that give the program this locale.
  static std::string LocaleArgs(const std::string& locale) {
    return "LANG=" + locale + " LC_ALL=" + locale;
  }

  // `envArgs` are given to `env` before TERM and the program, e.g.
  // LocaleArgs("C.UTF-8") or "-u LANG -u LC_ALL -u LC_CTYPE".
  TerminalRun(const std::vector<std::string>& argv, const std::string& term,
              const std::string& envArgs = LocaleArgs("C.UTF-8")) {
    namespace fs = std::filesystem;
    static int count = 0;
    dir_ = fs::temp_directory_path() /
           ("vardun-term-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    fs::create_directories(dir_);
    std::string command;
    for (const auto& a : argv) command += " '" + a + "'";
    // The program's own script writes its process id and then becomes the
    // program (exec, and env execs again), so the id is the program's.
    fs::path program = dir_ / "program.sh";
    std::ofstream(program) << "echo $$ > '" << (dir_ / "program.pid").string() << "'\n"
                           << "exec env " << envArgs << " TERM=" << term << command << "\n";
    fs::path script = dir_ / "run.sh";
    std::ofstream(script) << "trap 'x=1' INT\n"
                          << "S=$(stty -g)\n"
                          << "/bin/sh '" << program.string() << "'\n"
                          << "echo EXIT=$?\n"
                          << "[ \"$(stty -g)\" = \"$S\" ] && echo TTY=same || echo TTY=changed\n";
    std::error_code ec;
    executable_ = argv.empty() ? fs::path() : fs::canonical(argv.front(), ec);
    session_ = std::make_unique<TmuxSession>("env -u ENV PS1='$ ' /bin/sh -i");
    session_->WaitForText("$");
    session_->Literal("/bin/sh " + script.string());
    session_->Keys("Enter");
  }
  ~TerminalRun() {
    session_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TmuxSession& tmux() { return *session_; }

  // The program's process id once it runs (its script has become the
  // program); 0 when it did not start. Read from the id the script wrote, so
  // no other process on the machine is looked at.
  pid_t ProgramPid() {
    pid_t found = 0;
    TmuxSession::WaitUntil([&] {
      std::ifstream in(dir_ / "program.pid");
      pid_t pid = 0;
      if (!(in >> pid) || pid <= 0) return false;
      // Until the exec the id is still the shell's; a program that already
      // ended has no /proc entry and is waited for no longer than the rest.
      std::error_code ec;
      const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
      if (ec) return false;
      if (!executable_.empty() && exe != executable_) return false;
      found = pid;
      return true;
    });
    return found;
  }

  // The terminal is back as the user had it, after the exit line appeared.
  void ExpectRestored(const std::string& exitLine) {
    ASSERT_TRUE(session_->WaitForText(exitLine)) << session_->Line(1);
    EXPECT_TRUE(session_->WaitForText("TTY=same"));
    EXPECT_EQ(session_->Format("#{alternate_on} #{cursor_flag}"), "0 1");
    EXPECT_EQ(session_->Format("#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}"
                               "#{mouse_sgr_flag}"),
              "0000");
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path executable_;  // the program's file, as /proc shows it
  std::unique_ptr<TmuxSession> session_;
};

}  // namespace vardun::testing
