// The history folder of earlier versions as the first start takes it over:
// the fuzzed bytes, cut at each "\n--\n", become its journal, state files,
// index and pack. Whatever they hold, the import takes it over whole or
// refuses with its message; the history then reads back what it took.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"journal",           "vor-1",        "nach-1", "vor-2",
                              "daten/verzeichnis", "daten/paket-1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fs::path root =
      (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
      ("vardun-fuzz-history-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / vardun::kHistoryFolder / "daten");
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : kFiles) {
    const auto cut = rest.find("\n--\n");
    std::ofstream(root / vardun::kHistoryFolder / name, std::ios::binary) << rest.substr(0, cut);
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 4);
  }
  try {
    const vardun::History history(root);
    for (const auto& e : history.Finished()) (void)e;
    (void)history.Ran();
    (void)history.Interrupted();
  } catch (const vardun::GameError&) {
  }
  return 0;
}
