// Runs an outside program (an editor, the program after the graphics map)
// without a shell: fork and exec of an argument list, in a given working
// directory, waiting until it ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vardun {

enum class ExternalIo { Inherit, Null };

struct ExternalResult {
  bool started = false;
  int exitStatus = -1;
  std::string error;  // why it could not be started (UTF-8)
};

ExternalResult RunExternal(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                           ExternalIo io);

}  // namespace vardun
