// What every user of GMime in the program shares: GMime started once, and
// owners that give back a GObject reference or a g_malloc'ed string when
// they go out of scope.
#pragma once

#include <gmime/gmime.h>

#include <mutex>

namespace vardun::gmime {

// Starts GMime on the first call; later calls do nothing.
inline void Init() {
  static std::once_flag once;
  std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <typename T>
struct Ref {
  T* p = nullptr;
  explicit Ref(T* object) : p(object) {}
  ~Ref() {
    if (p != nullptr) g_object_unref(p);
  }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
};

// Owns a g_malloc'ed string.
struct Text {
  char* p = nullptr;
  explicit Text(char* s) : p(s) {}
  ~Text() { g_free(p); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
};

}  // namespace vardun::gmime
