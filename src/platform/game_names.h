// The names of the game's own files (land.dat, heere.A, zug.q, ...), so that
// tools never write over them and a new game knows what to replace.
#pragma once

#include <string_view>

namespace vardun {

// True for the names of the game's files, compared ignoring case: the files
// of the whole game (land.dat, spielzug.dat, ...) and the per-realm files
// (heere.A, bericht.C, ...).
bool IsGameFileName(std::string_view name);

// True for the files of the whole game only (land.dat, index.dat, ...).
bool IsWholeGameFileName(std::string_view name);

}  // namespace vardun
