// The menu command " (15) Schatz berech.": each realm's treasury of the turn
// from the old one, the tax balance, the armament orders, the construction
// ordered in bau.dat and the mines' yield; the calculation goes into the
// realm's report file, the new treasury into record 1 of heere.x.
#pragma once

namespace vardun {

struct Session;

void TreasuryCalculation(Session& s);

}  // namespace vardun
