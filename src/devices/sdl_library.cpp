/*
 * One static table of SDL 2 function pointers is filled on the first call; the outcome, table or
 * error text, serves all later calls.
 */
#include "devices/sdl_library.h"

#include <dlfcn.h>

#include "platform/cp437.h"

namespace vardun {

const SdlLibrary* LoadSdlLibrary(std::string& problem) {
  static SdlLibrary library;
  static bool loaded = false;
  static std::string failure;
  // A failed attempt is not repeated: the text kept in failure blocks it.
  if (!loaded && failure.empty()) {
    // The program is built against SDL 2; its run-time library has this
    // name on every system that carries SDL 2.
    void* handle = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      failure = "Die Bibliothek SDL2 (libSDL2-2.0.so.0) fehlt: "_cp + Utf8ToCp437(why ? why : "");
    } else {
      bool complete = true;
// For Quit this looks up "SDL_Quit". Once complete is false, further missing names leave the first
// message in place.
#define VARDUN_SDL_RESOLVE(name)                                                          \
  library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, "SDL_" #name)); \
  if (library.name == nullptr && complete) {                                              \
    complete = false;                                                                     \
    failure = "Die Bibliothek SDL2 kennt SDL_" #name " nicht."_cp;                        \
  }
      VARDUN_SDL_FUNCTIONS(VARDUN_SDL_RESOLVE)
#undef VARDUN_SDL_RESOLVE
      loaded = complete;
    }
  }
  // A table with even one null pointer is withheld from the caller.
  if (!loaded) {
    problem = failure;
    return nullptr;
  }
  return &library;
}

}  // namespace vardun
