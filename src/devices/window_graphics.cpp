/*
 * Shows the console's palette picture in an SDL window and turns that window's events into mouse
 * state and a queue of DOS key strings. Open builds window, renderer and texture; window_ being
 * set then marks the device as open for the other methods. Present uploads a changed picture and
 * Draw composes it, while Pump feeds waiting events to Handle, which updates mouse_, keys_ and
 * closeRequested_. ReadKey and ReadMouse pump first and then answer from that state. Close takes
 * everything down again, also after a half-finished Open, and the device can be opened anew.
 */
#include "devices/window_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devices/sdl_library.h"
#include "platform/cp437.h"

namespace vardun {
namespace {

// A variable set to an empty text counts as not set.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The zero byte needs the count constructor, since a "\0" literal would end at once and give an
// empty string. Extended(72) is the two bytes 0 and 72.
std::string Extended(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

}  // namespace

std::string DosKeyForSdlKey(int sym, int mod) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_ESCAPE:
      return "\x1b";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_TAB:
      return (mod & KMOD_SHIFT) ? Extended(15) : "\t";
    case SDLK_UP:
      return Extended(72);
    case SDLK_DOWN:
      return Extended(80);
    case SDLK_LEFT:
      return Extended(75);
    case SDLK_RIGHT:
      return Extended(77);
    case SDLK_HOME:
      return Extended(71);
    case SDLK_END:
      return Extended(79);
    case SDLK_PAGEUP:
      return Extended(73);
    case SDLK_PAGEDOWN:
      return Extended(81);
    case SDLK_INSERT:
      return Extended(82);
    case SDLK_DELETE:
      return Extended(83);
    case SDLK_F11:
      return Extended(133);
    case SDLK_F12:
      return Extended(134);
    default:
      break;
  }
  // F1 gives 59 and F10 gives 68; F11 and F12 lie outside this run of scan codes and are handled
  // in the switch.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return Extended(59 + (sym - SDLK_F1));
  // Ctrl + letter gives the control codes 1 to 26, as on the DOS keyboard;
  // the letters themselves arrive as text.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z)
    return std::string(1, static_cast<char>(sym - SDLK_a + 1));
  return {};
}

WindowGraphicsDevice::~WindowGraphicsDevice() {
  Close();
}

bool WindowGraphicsDevice::Open() {
  if (window_) return true;
  problem_.clear();
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
    // Tested before SDL is loaded, so a session without a display ends here with a plain message.
    problem_ =
        "Kein Bildschirm für das Grafikfenster: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."_cp;
    return false;
  }
  sdl_ = LoadSdlLibrary(problem_);
  if (!sdl_) return false;
  // The terminal keeps its own signal handling.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A 640 x 480 picture scaled by a whole factor needs no 3D driver; the
  // software renderer starts no threads of its own and keeps an idle window
  // idle.
  sdl_->SetHint(SDL_HINT_RENDER_DRIVER, "software");
  sdl_->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // 0 means nearest-pixel scaling, which keeps the enlarged pixels sharp. SDL reads this hint when
  // a texture is created, so it has to be set before that.
  sdl_->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem_ = "Grafikfenster kann nicht geöffnet werden: "_cp + Utf8ToCp437(sdl_->GetError());
    return false;
  }
  // Set only after the start succeeded, because Close uses it to decide whether there is a video
  // subsystem to shut down.
  videoStarted_ = true;
  // Without a usable display SDL falls back to a driver that shows nothing.
  const char* driver = sdl_->GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    // With SDL_VIDEODRIVER set, the driver was chosen from outside, so the message names the
    // driver and not the display.
    if (EnvSet("SDL_VIDEODRIVER")) {
      problem_ = "Kein Bildschirm für das Grafikfenster (SDL-Treiber \""_cp +
                 std::string(driver ? driver : "?") + "\")."_cp;
    } else {
      // The display named in the environment is not there (a closed X
      // server, a wrong number): say which one.
      const bool x = EnvSet("DISPLAY");
      const char* name = std::getenv(x ? "DISPLAY" : "WAYLAND_DISPLAY");
      problem_ = "Der Bildschirm \""_cp + Utf8ToCp437(name ? name : "") + "\" ("_cp +
                 (x ? "DISPLAY" : "WAYLAND_DISPLAY") +
                 ") ist nicht erreichbar; das Grafikfenster kann nicht geöffnet werden."_cp;
    }
    Close();
    return false;
  }
  // A usable area of 1920 x 1040 gives min(1920 / 640, 1000 / 480) = 2, so a window of 1280 x 960.
  // If the bounds cannot be read, the zero size leads to scale 1.
  SDL_Rect usable{0, 0, Framebuffer::kWidth, Framebuffer::kHeight};
  if (sdl_->GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  // Room for the title bar of the window.
  scale_ =
      std::max(1, std::min(usable.w / Framebuffer::kWidth, (usable.h - 40) / Framebuffer::kHeight));
  window_ = sdl_->CreateWindow("Vardun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Framebuffer::kWidth * scale_, Framebuffer::kHeight * scale_, 0);
  if (window_) renderer_ = sdl_->CreateRenderer(window_, -1, 0);
  if (renderer_)
    texture_ = sdl_->CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   Framebuffer::kWidth, Framebuffer::kHeight);
  // Each creation step runs only if the one before succeeded, so a missing texture covers all
  // three failures. The error text is fetched before Close, whose SDL calls could replace it.
  if (!texture_) {
    problem_ = "Grafikfenster kann nicht geöffnet werden: "_cp + Utf8ToCp437(sdl_->GetError());
    Close();
    return false;
  }
  sdl_->StartTextInput();
  mouse_ = {};
  keys_.clear();
  // A picture remembered from an earlier opening could equal the first one, and Present would then
  // skip filling the new texture.
  shown_.reset();
  Present(Framebuffer());
  return true;
}

// The order matters: destroying a renderer also frees its textures, so the texture goes first, and
// the window goes last. problem_ is kept, so the reason for a failed Open can still be read.
void WindowGraphicsDevice::Close() {
  if (texture_) sdl_->DestroyTexture(texture_);
  if (renderer_) sdl_->DestroyRenderer(renderer_);
  if (window_) sdl_->DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  closeRequested_ = false;
  if (videoStarted_) {
    sdl_->QuitSubSystem(SDL_INIT_VIDEO);
    // Nothing else of SDL is in use: let it release all it holds.
    if (sdl_->WasInit(0) == 0) sdl_->Quit();
  }
  videoStarted_ = false;
}

// Only composes the frame; the caller must follow with RenderPresent. An output of 1300 x 1000
// gives scale 2 and margins of 10 and 20 pixels. If the output is smaller than the picture, the
// scale stays 1 and the edges are cut off.
void WindowGraphicsDevice::Draw() {
  // The picture at a whole scale, centred when the window is larger.
  int ww = 0, wh = 0;
  sdl_->GetRendererOutputSize(renderer_, &ww, &wh);
  const int s = std::max(1, std::min(ww / Framebuffer::kWidth, wh / Framebuffer::kHeight));
  SDL_Rect dst{(ww - Framebuffer::kWidth * s) / 2, (wh - Framebuffer::kHeight * s) / 2,
               Framebuffer::kWidth * s, Framebuffer::kHeight * s};
  sdl_->SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  sdl_->RenderClear(renderer_);
  sdl_->RenderCopy(renderer_, texture_, nullptr, &dst);
}

void WindowGraphicsDevice::Present(const Framebuffer& fb) {
  if (!window_) return;
  // The console presents before every poll; an unchanged picture is not sent
  // again.
  if (shown_ && *shown_ == fb) {
    // Events are still taken in, or the window would stop responding while the picture stands
    // still.
    Pump();
    return;
  }
  shown_ = fb;
  std::vector<uint32_t> argb(fb.pixels().size());
  for (std::size_t i = 0; i < argb.size(); ++i) {
    // The mask keeps the palette index within 0 to 15. A colour of 170, 85, 0 is packed as
    // 0xFFAA5500.
    const Rgb& c = kVgaPalette[fb.pixels()[i] & 15];
    argb[i] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  }
  sdl_->UpdateTexture(texture_, nullptr, argb.data(), Framebuffer::kWidth * 4);
  Draw();
  sdl_->RenderPresent(renderer_);
  Pump();
}

// Draws again before reading, because SDL does not keep the drawn frame after RenderPresent. The
// sample is taken in the middle of the enlarged pixel: at scale 2 without margins, x = 3 is read
// at 7.
std::optional<Rgb> WindowGraphicsDevice::ShownPixel(int x, int y) {
  if (!window_) return std::nullopt;
  Draw();
  int ww = 0, wh = 0;
  sdl_->GetRendererOutputSize(renderer_, &ww, &wh);
  const int s = std::max(1, std::min(ww / Framebuffer::kWidth, wh / Framebuffer::kHeight));
  SDL_Rect at{(ww - Framebuffer::kWidth * s) / 2 + x * s + s / 2,
              (wh - Framebuffer::kHeight * s) / 2 + y * s + s / 2, 1, 1};
  uint32_t pixel = 0;
  const bool ok = sdl_->RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
  sdl_->RenderPresent(renderer_);
  if (!ok) return std::nullopt;
  return Rgb{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
             static_cast<uint8_t>(pixel)};
}

// Turns a window position into a screen pixel: at scale 2 without margins, 101, 51 becomes 50, 25.
// Positions in the margin are moved to the nearest edge pixel.
void WindowGraphicsDevice::ToScreen(int wx, int wy) {
  int ww = 0, wh = 0;
  sdl_->GetWindowSize(window_, &ww, &wh);
  const int s = std::max(1, std::min(ww / Framebuffer::kWidth, wh / Framebuffer::kHeight));
  const int x = (wx - (ww - Framebuffer::kWidth * s) / 2) / s;
  const int y = (wy - (wh - Framebuffer::kHeight * s) / 2) / s;
  mouse_.x = std::clamp(x, 0, Framebuffer::kWidth - 1);
  mouse_.y = std::clamp(y, 0, Framebuffer::kHeight - 1);
}

void WindowGraphicsDevice::Handle(const SDL_Event& e) {
  // Other buttons map to 0, so they update the position but leave the button state alone.
  auto bit = [](int button) {
    return button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      ToScreen(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      ToScreen(e.button.x, e.button.y);
      mouse_.buttons |= bit(e.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      ToScreen(e.button.x, e.button.y);
      mouse_.buttons &= ~bit(e.button.button);
      break;
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      // A button released outside the window is not reported; leaving the
      // window lets go of it.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        mouse_.buttons = 0;
      // The texture still holds the last picture, so uncovering the window needs no new Present.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Draw();
        sdl_->RenderPresent(renderer_);
      }
      break;
    case SDL_TEXTINPUT: {
      const std::string cp = Utf8ToCp437(e.text.text);
      // One text event can carry several characters; each becomes a key of its own, as ReadKey
      // hands out one at a time.
      for (char c : cp) keys_.emplace_back(1, c);
      break;
    }
    case SDL_KEYDOWN: {
      std::string k = DosKeyForSdlKey(e.key.keysym.sym, e.key.keysym.mod);
      // Letters give an empty string here and are queued by their text event, so they do not
      // appear twice.
      if (!k.empty()) keys_.push_back(std::move(k));
      break;
    }
    default:
      break;
  }
}

void WindowGraphicsDevice::Pump() {
  if (!window_) return;
  SDL_Event e;
  while (sdl_->PollEvent(&e)) Handle(e);
}

// Returns after the first event of any kind, so callers must check what has changed. The wait is
// rounded up, so 0.4 ms becomes 1 ms and not a busy loop, and it is capped at one second.
void WindowGraphicsDevice::WaitEvent(double seconds) {
  if (!window_) return;
  // SDL waits on the display connection itself, so an idle window costs no
  // wake-ups but the ones its callers ask for.
  const int ms = std::clamp(static_cast<int>(std::ceil(seconds * 1000)), 0, 1000);
  SDL_Event e;
  if (sdl_->WaitEventTimeout(&e, ms)) Handle(e);
  Pump();
}

std::optional<std::string> WindowGraphicsDevice::ReadKey() {
  Pump();
  if (keys_.empty()) return std::nullopt;
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

MouseState WindowGraphicsDevice::ReadMouse() {
  Pump();
  return mouse_;
}

// The position is stored at once, so ReadMouse knows it even before SDL reports the motion. Aiming
// at the middle of the enlarged pixel makes ToScreen arrive at the same one: at scale 3, x = 10
// goes to 31, and 31 / 3 is 10 again.
void WindowGraphicsDevice::MovePointer(int x, int y) {
  mouse_.x = std::clamp(x, 0, Framebuffer::kWidth - 1);
  mouse_.y = std::clamp(y, 0, Framebuffer::kHeight - 1);
  if (!window_) return;
  int ww = 0, wh = 0;
  sdl_->GetWindowSize(window_, &ww, &wh);
  const int s = std::max(1, std::min(ww / Framebuffer::kWidth, wh / Framebuffer::kHeight));
  sdl_->WarpMouseInWindow(window_, (ww - Framebuffer::kWidth * s) / 2 + mouse_.x * s + s / 2,
                          (wh - Framebuffer::kHeight * s) / 2 + mouse_.y * s + s / 2);
}

// The device is returned closed; Open must succeed before it shows anything.
std::unique_ptr<GraphicsDevice> MakeWindowGraphicsDevice() {
  return std::make_unique<WindowGraphicsDevice>();
}

}  // namespace vardun
