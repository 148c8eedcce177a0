// Start-up checks and the turn number: what must hold before the menu opens,
// all of it read-only, so that a failed start writes nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/game_dir.h"

namespace vardun {

// The turn number from the first item of spielzug.dat (leading blanks
// skipped, the value of the leading number, halves to the even neighbour, an
// empty item 0); nullopt when the file is missing. A file that is too large
// for a game file, a link or no regular file throws GameFileError, like
// every reader of the data layer.
std::optional<int> ReadTurnNumber(const GameDir& dir);

// The turn number of a spielzug.dat text (its first item).
int TurnNumberOf(std::string_view text);

}  // namespace vardun
