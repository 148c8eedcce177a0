// A small program the terminal tests run inside a terminal emulator: it shows
// known glyphs and colours through the terminal backend and echoes every key
// and mouse state it reads, so the tests can check both directions.
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/framebuffer.h"
#include "devices/terminal_backend.h"
#include "platform/cp437.h"

namespace {

using vardun::Console;
using vardun::operator""_cp;

void ShowLine(Console& con, int row, const std::string& text) {
  con.Color(7, 0);
  con.PrintAt(row, 1, std::string(80, ' '));
  con.PrintAt(row, 1, text);
}

int Run() {
  std::unique_ptr<vardun::TerminalBackend> term = vardun::MakeTerminalBackend();
  Console con(*term);
  con.Color(7, 0);
  con.ClearScreen();
  // Row 1: glyphs of the control range, box lines, shades, letters.
  con.PrintAt(1, 1,
              std::string("\x10\x11\x18\x19\x1A\x1B\xC9\xCD\xBB\xB0\xDB\x7F\x01") + "Wüste"_cp);
  // Row 2: the 16 foreground colours on black; row 3: the 16 backgrounds.
  for (int i = 0; i < 16; ++i) {
    con.Color(i, 0);
    con.PrintAt(2, 1 + i, std::string(1, static_cast<char>('A' + i)));
    con.Color(15, i);
    con.PrintAt(3, 1 + i, std::string(1, static_cast<char>('a' + i)));
  }
  con.Color(14 + 16, 4);
  con.PrintAt(4, 1, "BLINK");
  ShowLine(con, 25, "READY " + std::to_string(getpid()));
  con.MouseReset();
  con.MouseMoveTo(20, 40);
  con.MouseCursor(1);

  int keys = 0;
  int moves = 0;
  int lastX = -1, lastY = -1, lastB = -1;
  bool kept = false;  // "G": the graphics window stays open
  for (;;) {
    if (kept) term->PresentGraphics(vardun::Framebuffer());
    std::string k = con.Inkey();
    if (!k.empty()) {
      std::string text = "KEY#" + std::to_string(++keys);
      for (char c : k) text += " " + std::to_string(static_cast<unsigned char>(c));
      ShowLine(con, 10, text);
      if (k == "q") break;
      if (k == "m") con.MouseMoveTo(12, 10);
      if (k == "x") throw std::runtime_error("Abbruch auf Wunsch");
      if (k == "g") {
        // The graphics window: opened, shown once and closed, or why not.
        bool open = term->BeginGraphics();
        if (open) {
          term->PresentGraphics(vardun::Framebuffer());
          term->EndGraphics();
        }
        ShowLine(con, 12, open ? "GRAPHICS ON" : "GRAPHICS OFF " + term->GraphicsProblem());
      }
      if (k == "G") kept = term->BeginGraphics();
      if (k == "s") {
        term->Suspend();
        std::printf("SUSPENDED\n");
        std::fflush(stdout);
        char line[64];
        if (!std::fgets(line, sizeof line, stdin)) return 3;
        term->Resume();
      }
    }
    con.MouseStatus();
    if (con.mouseX != lastX || con.mouseY != lastY || con.mouseButtons != lastB) {
      lastX = con.mouseX;
      lastY = con.mouseY;
      lastB = con.mouseButtons;
      ShowLine(con, 11,
               "MOUSE#" + std::to_string(++moves) + " " + std::to_string(lastX) + " " +
                   std::to_string(lastY) + " " + std::to_string(lastB));
    }
  }
  term->Shutdown();
  return 0;
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const vardun::TerminalError& e) {
    std::fprintf(stderr, "%s\n", vardun::Cp437ToUtf8(e.message).c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
