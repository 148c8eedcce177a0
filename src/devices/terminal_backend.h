// The console backend for a person at a terminal, on ncursesw: draws the text
// screen with the code page 437 glyphs and the 16 colours, reads the keys and
// every mouse motion, waits for input without burning a core, and always
// gives the terminal back (at exit, on a signal, when a command fails).
#pragma once

#include <memory>
#include <string>

#include "console/backend.h"

namespace vardun {

// The terminal cannot be used (no terminal, unknown terminal type); the
// message says why, in German, as code page 437 text.
struct TerminalError {
  std::string message;
};

class TerminalBackend : public ConsoleBackend {
 public:
  // Gives the terminal back to the user now: mouse reporting off, normal
  // screen, cursor shown, tty modes as they were. The destructor, the exit of
  // the process and the terminating signals do the same; calling it twice is
  // harmless, and the backend draws and reads nothing afterwards.
  virtual void Shutdown() = 0;
};

// Takes over the terminal on standard input and output. Only one terminal
// backend exists at a time. The character set comes from the locale
// (SetCharacterLocale); `asciiGlyphs` draws the ASCII stand-ins whatever the
// locale says, for a terminal that cannot show the code page 437 glyphs.
// Throws TerminalError.
std::unique_ptr<TerminalBackend> MakeTerminalBackend(bool asciiGlyphs = false);

}  // namespace vardun
