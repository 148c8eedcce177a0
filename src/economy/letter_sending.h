// `vardun letters DIR --send`: the messages the letters run has just written
// handed to the mail transfer agent, realm after realm with a line for each,
// each send recorded in the game's history so that a second run sends only
// what failed or is new and never a letter twice (unless asked to again).
#pragma once

#include <ctime>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "economy/letter_mail.h"
#include "platform/game_dir.h"

namespace vardun {

// The kind of the realms' letters in the log of sent mail.
inline constexpr const char* kLetterMailKind = "brief";

// Sends every message among `letters` through `sendmail` that the log of
// the game in `dir` does not hold as sent for its realm and `turn`, and
// those of the realms in `again` whatever the log says. Tells on `out` what
// happens to each realm, and on `err` each failure with the transfer agent's
// own words. Each send is recorded with the time it was made. Exit status:
// 0 when nothing failed, 1 when a message could not be sent or recorded, 2
// when a realm of `again` has no message in this run (nothing is sent then).
int SendLetters(const GameDir& dir, const std::vector<WrittenLetter>& letters,
                const std::vector<std::string>& sendmail, int turn, const std::set<char>& again,
                std::ostream& out, std::ostream& err);

}  // namespace vardun
