// `vardun check`: every input file of the turn that the game master typed
// (zug.x, ruest.x, bau.dat, tele1.dat, tele2.dat, zauber.lst, monster.q)
// read as the turn's commands read it and checked against the game, without
// changing any file. Each finding names the file, the line and what is wrong.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/game_dir.h"

namespace vardun {

enum class Severity {
  kError,    // "Fehler": the command would reject or misread the line
  kWarning,  // "Warnung": legal, but probably not what was meant
  kHint,     // "Hinweis": worth a look
};

// The level's German word: "Fehler", "Warnung" or "Hinweis".
const char* SeverityWord(Severity s);

struct Finding {
  std::string file;  // the game file's name as the commands open it
  int line = 0;      // from 1; 0 for the file as a whole
  Severity severity = Severity::kError;
  std::string message;  // German, code page 437
};

// The findings of every input file for the realms given (A to P when empty),
// file by file, each file's findings by line. `turn` is the turn number the
// wizards' ages count from.
std::vector<Finding> CheckTurnInputs(const GameDir& dir, const std::vector<RealmLetter>& realms,
                                     int turn);

// "zug.C:7: Fehler: Heer 207 steht nicht auf 0512 (sondern auf 0513)" in UTF-8.
std::string FindingText(const Finding& f);
// The same as one line of JSON.
std::string FindingJson(const Finding& f);

// The command: prints every finding (as JSON lines with `json`) and returns
// 0 without errors, 1 with errors, 2 when the game cannot be checked. `turn`
// is the game's turn number (spielzug.dat).
int CheckCommand(const GameDir& dir, int turn, const std::vector<std::string>& realmArgs, bool json,
                 std::ostream& out, std::ostream& err);

}  // namespace vardun
