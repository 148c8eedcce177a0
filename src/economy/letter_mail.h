// The letters ready for e-mail (`vardun letters DIR`): every realm's letter
// brief.x as UTF-8 text with LF line ends, or, for a realm whose player has an
// address in the settings, as a ready-to-send .eml message; beside each the
// realm's map karte.x.png, which the message carries as an attachment.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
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

// The map of a realm as the bytes of a PNG picture; nullopt with the reason
// (UTF-8) in `problem` when it cannot be made.
using RealmMapMaker = std::function<std::optional<std::string>(RealmLetter, std::string& problem)>;

// One realm's letter as written.
struct WrittenLetter {
  char realm = ' ';
  std::filesystem::path file;  // brief.x.eml or brief.x.txt
  std::filesystem::path map;   // karte.x.png
  bool mail = false;           // file is a message to send
  std::string to;              // the player's address (for a message)
};

// The name of a realm's map beside its letter.
std::string LetterMapName(RealmLetter realm);

// Writes brief.x.txt or brief.x.eml and karte.x.png into outDir for every
// realm A to Z that has a letter in the game directory, with the addresses
// of the settings' [letters] table; tells on `out` what was written. Every
// letter and map is made before the first file is written, so that a map
// that cannot be made writes nothing. nullopt (the reason on `err`) when
// nothing or not everything could be written.
std::optional<std::vector<WrittenLetter>> WriteLetterFiles(const GameDir& dir,
                                                           const LetterSettings& letters,
                                                           const RealmMapMaker& mapOf,
                                                           const std::filesystem::path& outDir,
                                                           int turn, std::time_t now,
                                                           std::ostream& out, std::ostream& err);

// WriteLetterFiles as a verb: the exit status 0, or 2 when a map cannot be
// made (nothing is written) or a file cannot be written.
int WriteMailLetters(const GameDir& dir, const LetterSettings& letters, const RealmMapMaker& mapOf,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err);

}  // namespace vardun
