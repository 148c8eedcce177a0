// Runs a program in a real terminal emulator (a private tmux server) for the
// end-to-end tests of the terminal: sends keys and mouse reports, reads the
// cells with their colours and the terminal's modes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vardun::testing {

// One cell as the terminal shows it. Colours are terminal colour numbers
// (0-255), -1 for the terminal's default.
struct TermCell {
  std::string glyph = " ";  // UTF-8
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool reverse = false;
};

using TermScreen = std::vector<std::vector<TermCell>>;  // [row][col], from 0

// Parses the output of "capture-pane -p -e" (text with SGR sequences).
TermScreen ParseCapture(const std::string& capture, int cols);

class TmuxSession {
 public:
  // True when tmux can be run.
  static bool Available();

  // Starts a detached session of cols x rows running the shell command.
  TmuxSession(const std::string& command, int cols = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Runs one tmux command against this server; returns its output.
  std::string Tmux(const std::vector<std::string>& args) const;
  // The pane's lines as text (trailing blanks kept).
  std::vector<std::string> Lines() const;
  std::string Line(int row) const;  // row from 1
  TermScreen Cells() const;
  // A format of the pane, such as "#{mouse_sgr_flag}".
  std::string Format(const std::string& format) const;
  void Keys(const std::string& keyName) const;   // a tmux key name: Up, F1, C-c
  void Literal(const std::string& bytes) const;  // bytes as typed
  void Resize(int cols, int rows) const;

  // Polls until the condition holds (true) or the time is up (false).
  static bool WaitUntil(const std::function<bool()>& condition, double seconds = 15);
  bool WaitForText(const std::string& text, double seconds = 15) const;
  bool WaitForLine(int row, const std::string& prefix, double seconds = 15) const;

 private:
  std::string socket_;
  int cols_;
};

// A mouse report in the encoding the program's terminal negotiated: SGR when
// sgr is true, the classic byte form otherwise. row and col count from 1.
std::string MouseReport(bool sgr, int code, int row, int col, bool release);

}  // namespace vardun::testing
