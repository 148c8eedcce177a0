// Where a game file lives and how a file error is reported. Every record and
// text file of the game is found here by its bare name, ignoring case, and a
// game directory holding two files whose names differ only in case is
// refused before anything is read or written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/game_dir.h"
#include "platform/game_error.h"

namespace vardun {

// A game file that cannot be opened, read or written, or a broken game
// directory: ends the program (or the tool) with a message that names the
// file, in German and code page 437 like every text of the program.
struct GameFileError : GameError {
  using GameError::GameError;
};

// The path of game file `name`: the one existing file whose name matches
// ignoring case, else the name as given (for a file about to be created).
// Throws GameFileError for a name that is no bare file name, for a game
// directory that cannot be listed, when two files match, and when the file is
// a symbolic link or a pipe, device or socket (RefuseLinkOrSpecial): nothing
// is ever read, created or written through a link or in a special file.
std::filesystem::path ResolveGameFile(const GameDir& dir, std::string_view name);

// Throws GameFileError, naming the file, when `path` is a symbolic link
// (dangling or not) or exists as anything but a regular file or directory.
void RefuseLinkOrSpecial(const std::filesystem::path& path);

// "name: what happened", the common form of the messages.
std::string FileMessage(std::string_view name, std::string_view what);

}  // namespace vardun
