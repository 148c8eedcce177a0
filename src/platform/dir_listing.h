// The directory listing of the game files "stem.*", made in-process: one line
// per file in the layout of the old DOS listing (name in columns 1-8, the
// extension in 10-12, the size, date and time from column 24 on), sorted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"

namespace vardun {

// Column (1-based) where the extension starts; its first letter names the
// realm of a per-realm file.
inline constexpr int kListingExtensionColumn = 10;
// Column (1-based) where the date and time start.
inline constexpr int kListingDateColumn = 24;

// Lines for the files whose base name is `stem` (matched ignoring case) and
// whose name fits the 8.3 form, in byte order of the lines. Names are shown
// in upper case, as the DOS listing shows them.
std::vector<std::string> DirListing(const GameDir& dir, std::string_view stem);

// The line of one file, as DirListing makes it.
std::string DirListingLine(std::string_view base, std::string_view extension, long long size,
                           long long modifiedSeconds);

}  // namespace vardun
