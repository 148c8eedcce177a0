// The menu command " (19) zusammenfügen ": appends to every letter brief.x of
// the realm range what the realm is told this turn (army list, sightings
// table, report, battles, taxes, sight report) and signs it.
#pragma once

namespace vardun {

struct Session;

// Every input file is optional and only read; the letter is only appended to.
void AssembleLetters(Session& s);

}  // namespace vardun
