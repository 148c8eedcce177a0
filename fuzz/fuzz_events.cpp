// The headless events script: any text either parses or is refused with a
// message naming its line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devices/event_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    vardun::ParseEventScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const vardun::EventScriptError&) {
  }
  return 0;
}
