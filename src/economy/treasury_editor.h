// The menu command "      Schatz edit.  ": every realm's treasury of the
// realm range in a list; one realm's treasury typed anew, or every listed
// realm's treasury restored from last turn's army files in the archive.
#pragma once

namespace vardun {

struct Session;

void TreasuryEditor(Session& s);

}  // namespace vardun
