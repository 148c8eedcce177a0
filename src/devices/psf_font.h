// The 8 x 16 font of the graphics screen, read at run time from the system's
// console fonts (PSF1, usually gzipped, with a Unicode table): every code page
// 437 character is looked up by its Unicode code point.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/framebuffer.h"

namespace vardun {

// Where the console fonts are installed.
inline const std::filesystem::path kConsoleFontDir = "/usr/share/consolefonts";

// One console font: glyphs of 8 pixels width and `height` rows, and the code
// points each glyph stands for.
struct PsfFont {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;
  std::unordered_map<char32_t, int> glyphFor;  // code point -> glyph index
};

// Reads a PSF1 font (gzipped or plain). On failure returns nullopt and says
// why in `problem` (German, code page 437).
std::optional<PsfFont> ReadPsfFont(const std::filesystem::path& file, std::string& problem);

// The glyph rows of a code point, or nullptr when the font has none.
const std::vector<uint8_t>* FindGlyph(const PsfFont& font, char32_t cp);

// The code page 437 font for text in 8 x 16 cells, taken from Uni2-VGA16 and,
// for what that lacks, FullGreek-VGA16 in `dir`. On failure returns nullopt
// and says why in `problem` (German, code page 437).
std::optional<CellFont> LoadCellFont(const std::filesystem::path& dir, std::string& problem);

// The font of the system's console font directory, loaded once; nullptr when
// it cannot be loaded (`problem` says why).
const CellFont* SystemCellFont(std::string& problem);

}  // namespace vardun
