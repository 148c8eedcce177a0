// The menu command " 12a Steuern + Unterhalt": each realm's income (taxes of
// its fields, its finished buildings) and running costs (buildings, roads,
// bridges, armies) of the turn, written with the balance into steuer.x.
#pragma once

#include <string>

#include "records/realm.h"

namespace vardun {

struct Session;

inline std::string TaxReportFileName(RealmLetter r) {
  return RealmFileName("steuer", r);
}

void TaxAndUpkeep(Session& s);

}  // namespace vardun
