// The menu command "(20) SB = OK mark.": closes a turn's reporting by marking
// every entry still to be reported ("0") in the territory files of the realm
// range as reported ("1").
#pragma once

namespace vardun {

struct Session;

void MarkSightReported(Session& s);

}  // namespace vardun
