// The letters ready for e-mail (`vardun letters DIR`): every realm's letter
// brief.x as UTF-8 text with LF line ends, or, for a realm whose player has an
// address in the settings, as a ready-to-send .eml message.
#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/game_dir.h"
#include "platform/mail_message.h"
#include "platform/settings.h"

namespace vardun {

// A letter's code page 437 lines as UTF-8 text, each line ended by LF. Bytes
// below 128 stay as they are; the others become their characters (umlauts,
// box characters, ...).
std::string LetterToUtf8(const std::vector<std::string>& lines);

// The subject of realm `realm`'s letter of turn `turn`.
std::string LetterSubject(int turn, char realm);

// Writes brief.x.txt or brief.x.eml into outDir for every realm A to Z that
// has a letter in the game directory, with the addresses of the settings'
// [letters] table; tells on `out` what was written. The exit status: 0, or 2
// when a file cannot be written.
int WriteMailLetters(const GameDir& dir, const LetterSettings& addresses,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err);

}  // namespace vardun
