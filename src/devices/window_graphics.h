// The desktop window that shows the graphics screen: SDL2, the picture scaled
// by a whole factor to fit the screen, mouse and keys read from the window's
// events in the forms the console expects.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "console/graphics_device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace vardun {

struct SdlLibrary;

class WindowGraphicsDevice final : public GraphicsDevice {
 public:
  WindowGraphicsDevice() = default;
  ~WindowGraphicsDevice() override;
  WindowGraphicsDevice(const WindowGraphicsDevice&) = delete;
  WindowGraphicsDevice& operator=(const WindowGraphicsDevice&) = delete;

  bool Open() override;
  std::string Problem() const override { return problem_; }
  void Present(const Framebuffer& fb) override;
  std::optional<std::string> ReadKey() override;
  MouseState ReadMouse() override;
  void WaitEvent(double seconds) override;
  void MovePointer(int x, int y) override;
  bool CloseRequested() const override { return closeRequested_; }
  void Close() override;

  // The whole factor by which the screen is enlarged in the window.
  int scale() const { return scale_; }
  // The colour SDL draws for screen pixel (x, y) of the last picture shown;
  // nullopt when the window is not open or SDL cannot read it back.
  std::optional<Rgb> ShownPixel(int x, int y);

 private:
  void Pump();
  void Handle(const SDL_Event& e);
  void Draw();
  void ToScreen(int wx, int wy);

  const SdlLibrary* sdl_ = nullptr;  // loaded by the first Open
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  int scale_ = 1;
  std::string problem_;
  MouseState mouse_;
  std::deque<std::string> keys_;
  bool closeRequested_ = false;
  std::optional<Framebuffer> shown_;
};

// The key the console expects for a key pressed in the window: a control
// character (Enter, Escape, Backspace, Tab, Ctrl + letter) or "\0" + the DOS
// scan code for an extended key; empty for keys that arrive as text or that
// the console has no code for. `sym` and `mod` are SDL's key code and modifier
// state.
std::string DosKeyForSdlKey(int sym, int mod);

}  // namespace vardun
