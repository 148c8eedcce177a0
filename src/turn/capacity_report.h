// The menu command " (16) RRW ausgeben ": appends to every realm's report
// file the table of its finished buildings with their armament capacity, the
// capacity left for the next turn and the armament booked in each month of
// the last year.
#pragma once

namespace vardun {

struct Session;

void CapacityReport(Session& s);

}  // namespace vardun
