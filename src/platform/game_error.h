// A failure that ends the program with a message: a game file that cannot be
// read or written, or game data so inconsistent that going on would corrupt
// the game. The message is German, for the game master.
#pragma once

#include <stdexcept>
#include <string>

namespace vardun {

struct GameError : std::runtime_error {
  explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vardun
