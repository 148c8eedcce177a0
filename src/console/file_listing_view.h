// The listing screen of the file pickers: the heading "File   Datum", its
// underline and one line per file, printed from the cursor on.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace vardun {

void PrintFileListing(Console& con, const std::vector<std::string>& lines);

}  // namespace vardun
