// Where an output the game master names on the command line may go (screen
// dumps, pictures): never over a game file, never over a file of another
// kind, never into a pipe or device the program would block on; "-" is
// standard output. Names are matched ignoring case, like game files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/game_dir.h"

namespace vardun {

// What the output file must already be to be overwritten.
enum class OutputKind { kScreenDump, kColourDump, kPng };

struct OutputTarget {
  bool toStdout = false;       // "-": write to standard output
  std::filesystem::path path;  // the file to write (an existing one's spelling)
};

// Checks `requested` for an output of `kind`. `game` is the game directory
// (its game files are never written), or nullptr. Returns true with the
// target, or false with `problem` (UTF-8, without the program's prefix).
bool CheckOutput(const std::filesystem::path& requested, OutputKind kind, const GameDir* game,
                 OutputTarget& target, std::string& problem);

// True when the file's first bytes are those of an output of `kind` (an empty
// file counts as one).
bool LooksLikeOutput(const std::filesystem::path& file, OutputKind kind);

}  // namespace vardun
