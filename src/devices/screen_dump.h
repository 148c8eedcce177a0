// The screen and colour dumps of a headless run: 25 lines of 80 characters
// (code page 437 glyphs as UTF-8), or per cell three hex digits (foreground
// 00-1F with 16 added for blinking, then the background 0-F).
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace vardun {

std::string ScreenText(const TextScreen& screen);
std::string ScreenColours(const TextScreen& screen);

// Snapshots, each preceded by "--- screen N ---", then the final screen.
std::string DumpScreens(const std::vector<TextScreen>& snapshots, const TextScreen& final,
                        bool colours);

}  // namespace vardun
