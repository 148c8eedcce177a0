// A device that shows the graphics screen to a person (a desktop window) and
// reads the keyboard and mouse while it is shown. The terminal backend hands
// input over to it between BeginGraphics and EndGraphics.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/framebuffer.h"

namespace vardun {

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // False when no real display is there; Problem() then says why, in German.
  virtual bool Open() = 0;
  virtual std::string Problem() const = 0;
  virtual void Present(const Framebuffer& fb) = 0;
  // Same conventions as ConsoleBackend: "\0" + scan code for extended keys;
  // mouse in screen pixels.
  virtual std::optional<std::string> ReadKey() = 0;
  virtual MouseState ReadMouse() = 0;
  // Waits up to `seconds` for the next event of the window (a key, the mouse,
  // a close or a redraw) and takes it; returns at once when one is there.
  // ReadKey and ReadMouse never wait.
  virtual void WaitEvent(double seconds) = 0;
  virtual void MovePointer(int x, int y) = 0;
  // True once the person asked to close the window (its close button); the
  // command then ends as by its own way out.
  virtual bool CloseRequested() const { return false; }
  virtual void Close() = 0;
};

// The desktop window device.
std::unique_ptr<GraphicsDevice> MakeWindowGraphicsDevice();

}  // namespace vardun
