// "vardun show FILE": any game file printed for the game master as a
// readable UTF-8 table, one record per line with named fields. The format is
// recognised by the file's name; files that are no record files are printed
// line by line.
#pragma once

#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/game_dir.h"

namespace vardun {

// Prints game file `name` of the game directory to `out` (all records, or
// record / line `record` only). Nothing is created or changed. Returns 0 on
// success, 1 when the file is missing, cannot be read or has no such record
// (the message goes to `err`).
int ShowGameFile(const GameDir& dir, const std::string& name, std::optional<int> record,
                 std::ostream& out, std::ostream& err = std::cerr);

}  // namespace vardun
