// The bearing of a realm's ruler: every realm whose ruler stands on a field
// gets, appended to its file peilung.x, the foreign armies and buildings of
// the 97 fields around it.
#pragma once

#include <cstdint>

#include "console/session.h"
#include "gamefiles/map_store.h"

namespace vardun {

// The size an army is reported with: its count rounded to a multiple of 50
// (halves upwards), or the exact count when that gives 0.
int64_t ReportedArmySize(int32_t count);

// Writes the reports of the rulers on map record p; returns how many were
// written (0: no ruler stands there).
int BearingReport(Session& s, const OpenMap& map, int p);

}  // namespace vardun
