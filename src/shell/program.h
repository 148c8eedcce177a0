// One run of the program on a game directory: the start-up in its order, the
// main menu, and the exit sequence, interactive in the terminal or headless
// from an events script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vardun {

struct ProgramOptions {
  std::filesystem::path gameDir;
  std::filesystem::path configFile;  // empty: vardun.toml in the game directory
  std::optional<std::filesystem::path> eventsFile;
  std::optional<std::filesystem::path> screenOut;
  std::optional<std::filesystem::path> coloursOut;
  std::optional<std::filesystem::path> graphicsOut;  // headless: the last graphics screen as PNG
  std::optional<uint64_t> seed;
};

// Exit statuses of a run.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;       // a game file error ended the run
constexpr int kExitStartFailed = 2;  // nothing was written
constexpr int kExitInputUsedUp = 3;  // headless: a command still waited for input

int RunProgram(const ProgramOptions& options);

}  // namespace vardun
