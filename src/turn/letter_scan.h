// The menu command " Briefscan ": reads the finished letters of the realms A
// to Q and writes scan.txt, four realm-against-realm tables of the fields,
// buildings and building sites conquered and the battles won in the turn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "rules/game_tables.h"

namespace vardun {

struct Session;

// Counters by realm number (letter code - 64, A = 1 .. Q = 17): row the realm
// that gained, column the realm that lost.
using ScanTable = std::array<std::array<int, 18>, 18>;
struct ScanTables {
  ScanTable fields{};
  ScanTable buildings{};
  ScanTable sites{};
  ScanTable battles{};
};

// Counts the lines of realm `realm`'s letter after its line "jetziger Stand
// der Heere:". A conqueror or a defeated realm whose name is no realm A to Q
// counts nothing, nor does a building line without an earlier "ACHTUNG!" line
// in the same letter.
void ScanLetter(const std::vector<std::string>& letter, RealmLetter realm, const GameTables& names,
                ScanTables& tables);

// The lines of scan.txt.
std::vector<std::string> ScanFileLines(const ScanTables& tables, const GameTables& names);

// Sets the realm range to A to Q; a realm without a letter is passed over.
void LetterScan(Session& s);

}  // namespace vardun
