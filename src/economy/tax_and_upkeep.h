// The menu command " 12a Steuern + Unterhalt": each realm's income (taxes of
// its fields, its finished buildings) and running costs (buildings, roads,
// bridges, armies) of the turn, written with the balance into steuer.x.
#pragma once

namespace vardun {

struct Session;

void TaxAndUpkeep(Session& s);

}  // namespace vardun
