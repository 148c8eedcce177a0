// The letters ready for e-mail (`vardun letters DIR`): every realm's letter
// brief.x as UTF-8 text with LF line ends, or, for a realm whose player has an
// address in vardun.toml, as a ready-to-send .eml message.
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

namespace vardun {

// A letter's code page 437 lines as UTF-8 text, each line ended by LF. Bytes
// below 128 stay as they are; the others become their characters (umlauts,
// box characters, ...).
std::string LetterToUtf8(const std::vector<std::string>& lines);

// The addresses of the [letters] table of vardun.toml: the sender and, by
// realm letter, the players.
struct LetterAddresses {
  std::optional<MailAddress> sender;
  std::map<char, MailAddress> players;
  // The game's name (`game`): when set, a player's mail with orders names it
  // in its subject. UTF-8.
  std::string game;
};

// Thrown for a [letters] table that cannot be used; the text says why.
struct LetterAddressError {
  std::string message;
};

// Reads the [letters] table of the settings file; no file or no table gives
// no addresses.
LetterAddresses LoadLetterAddresses(const std::filesystem::path& settingsFile);

// The subject of realm `realm`'s letter of turn `turn`.
std::string LetterSubject(int turn, char realm);

// Writes brief.x.txt or brief.x.eml into outDir for every realm A to Z that
// has a letter in the game directory; tells on `out` what was written. The
// exit status: 0, or 2 when the addresses cannot be used (nothing is written)
// or a file cannot be written.
int WriteMailLetters(const GameDir& dir, const std::filesystem::path& settingsFile,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err);

}  // namespace vardun
