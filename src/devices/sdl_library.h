// SDL2, loaded when the first graphics window opens rather than when the
// program starts: most runs (the menu in a terminal, headless scripts, show,
// check, history) never open a window and so never pay for loading SDL and
// the display and sound libraries it depends on.
#pragma once

#include <SDL.h>

#include <string>

namespace vardun {

// The SDL functions the window uses, by the names SDL gives them.
// clang-format off
#define VARDUN_SDL_FUNCTIONS(X) \
  X(CreateRenderer) X(CreateTexture) X(CreateWindow) X(DestroyRenderer) X(DestroyTexture) \
  X(DestroyWindow) X(GetCurrentVideoDriver) X(GetDisplayUsableBounds) X(GetError) \
  X(GetRendererOutputSize) X(GetWindowSize) X(InitSubSystem) X(PollEvent) X(Quit) \
  X(QuitSubSystem) X(RenderClear) X(RenderCopy) X(RenderPresent) X(RenderReadPixels) \
  X(SetHint) X(SetRenderDrawColor) X(StartTextInput) X(UpdateTexture) X(WaitEventTimeout) \
  X(WarpMouseInWindow) X(WasInit)
// clang-format on

struct SdlLibrary {
#define VARDUN_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  VARDUN_SDL_FUNCTIONS(VARDUN_SDL_POINTER)
#undef VARDUN_SDL_POINTER
};

// The loaded library, loaded on the first call and kept for the program's
// run; nullptr when it cannot be loaded, and `problem` then says why, in
// German (code page 437).
const SdlLibrary* LoadSdlLibrary(std::string& problem);

}  // namespace vardun
