// The sight reports " (14) SB neu ausdr. " and " SB komplett ausdr. ": for
// every realm of the range, sichtb.x lists the fields the realm knows with
// their terrain, owner, rivers, roads, bridges and known neighbours, the
// buildings standing on them, and a summary of territory and sight range.
#pragma once

namespace vardun {

struct Session;

// Mode "n" (kSightReportNew) lists the entries marked "0"; any other mode
// lists every entry not marked "2". No mark is changed.
inline constexpr char kSightReportNew = 'n';
inline constexpr char kSightReportComplete = 'k';
void SightReport(Session& s, char mode);

}  // namespace vardun
