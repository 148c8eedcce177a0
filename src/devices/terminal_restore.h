// Gives the terminal back to the user when a signal ends or stops the
// program (Ctrl-C, kill, hang-up, Ctrl-Z): the handlers only write prepared
// bytes and reset the tty modes, which is safe inside a signal handler.
#pragma once

#include <termios.h>

#include <string>

namespace vardun::terminal_restore {

// Installs the handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGTSTP, and
// for SIGABRT, SIGSEGV, SIGBUS, SIGFPE where no one else handles them. user
// is the tty mode to restore; fd the terminal.
void Install(int fd, const termios& user);

// What the handlers write to the terminal before it goes back to the user
// (mouse reporting off, colours reset, cursor shown, normal screen).
void SetLeaveBytes(const std::string& bytes);

// The tty mode the program runs in, set again when it is continued after a stop.
void SetProgramMode(const termios& program);

// True once after the program was stopped and continued: the terminal must
// be taken back (screen, mouse reporting) and redrawn.
bool TakeContinued();

// Puts the previous handlers back.
void Uninstall();

}  // namespace vardun::terminal_restore
