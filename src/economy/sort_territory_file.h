// The menu command " (12) SB sortieren  ": puts the entries of every territory
// file of the realm range in ascending map-record order again, which the
// lookups by bisection need after entries were appended during the turn.
#pragma once

namespace vardun {

struct Session;

// Entries are ordered by map record as a number (so 10000 stays after 9999),
// equal map records by the seen owner and then the mark; every entry keeps its
// owner and mark.
void SortTerritoryFile(Session& s);

}  // namespace vardun
