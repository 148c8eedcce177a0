// The program's own line sort, in place of the DOS sort filter: lines in the
// byte order of their code page 437 bytes (taken as unsigned, so the umlauts
// and the box characters sort after the ASCII letters), equal lines side by
// side. No outside program and no scratch file are involved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"

namespace vardun {

// True when line a sorts before line b: the first differing byte decides, as
// an unsigned value; a line that is the start of a longer one comes first.
bool LineBefore(std::string_view a, std::string_view b);

// Sorts the lines in place; equal lines are the same bytes, so the order
// among them does not show. The first 16 bytes of each line are compared as
// two numbers, the whole line deciding only between equal ones.
void SortLines(std::vector<std::string>& lines);

// Sorts views of lines in the same order.
void SortLineViews(std::vector<std::string_view>& lines);

// Sorts the lines of a text file of the game directory in place, through the
// crash-safe replacement (the file holds the old or the sorted version at
// every moment). False when the file does not exist.
bool SortTextFile(const GameDir& dir, std::string_view name);

}  // namespace vardun
