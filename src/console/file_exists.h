// The file test every command makes before it opens a file for reading.
#pragma once

#include <string_view>

#include "platform/game_dir.h"

namespace vardun {

// True when a regular file of that name (read-only or not; matched ignoring
// case) is in the game directory. A directory, or a name with a path in it,
// is no game file.
inline bool FileExists(const GameDir& dir, std::string_view name) {
  return dir.Exists(name);
}

}  // namespace vardun
