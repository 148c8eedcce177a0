// What a screen-and-input device must offer the console: a terminal, or the
// headless device of tests and automation. The console keeps the screen model
// and the driver conventions; a backend only shows, reads and keeps time.
#pragma once

#include <optional>
#include <string>

#include "console/screen.h"

namespace vardun {

class Framebuffer;

// Mouse state in the driver's pixel units (text mode: 8 pixels per cell).
struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right
};

// How the mouse pointer is to be shown: the program's own pointer, where the
// driver would draw it.
struct PointerView {
  bool visible = false;
  int x = 0;
  int y = 0;
};

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Shows the text screen as it stands (called before every input poll; a
  // backend draws only what changed).
  virtual void Present(const TextScreen& screen, const PointerView& pointer) = 0;

  // One key without waiting: a single character, or "\0" + scan code for an
  // extended key; nullopt when no key is there. Repeated empty polls may wait a
  // few milliseconds, so that a polling loop does not burn a core.
  virtual std::optional<std::string> ReadKey() = 0;

  // The mouse state now. A backend reports motion where it has it.
  virtual MouseState ReadMouse() = 0;

  // The program moved the pointer (driver function 4).
  virtual void MovePointer(int x, int y) = 0;

  // Seconds since midnight, with at least hundredths.
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;

  virtual void Bell() = 0;

  // Hands the terminal over to an outside program and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // True while the backend is a person's terminal (false when headless).
  virtual bool Interactive() const = 0;

  // True when no input will ever come again (a headless script used up):
  // a read now finds nothing, and so does every read after it.
  virtual bool InputUsedUp() const { return false; }

  // The graphics screen (640 x 480, 16 colours). Begin returns false when the
  // backend cannot show it (no display); Present shows the framebuffer.
  virtual bool BeginGraphics() { return false; }
  virtual void PresentGraphics(const Framebuffer&) {}
  virtual void EndGraphics() {}
  // True once the person asked to close the graphics window.
  virtual bool GraphicsCloseRequested() const { return false; }
  // The program has something to do in `seconds` (the next phase of a
  // blinking mark): a poll that waits for input returns by then at the
  // latest. Input ends any wait at once.
  virtual void WakeWithin(double /*seconds*/) {}
  // Why BeginGraphics failed, in German, for the text screen.
  virtual std::string GraphicsProblem() const { return {}; }
};

// Thrown by a headless backend when the events script is used up and the
// program asks for more input.
struct InputExhausted {};

}  // namespace vardun
