// Armies watching each other: SightingPass writes, for every army of the
// realm range, a line into the realm's sichtung.x for each army of another
// realm on its field or a neighbouring one and hands armies on one field to
// the battle check; CrossingPass finds pairs of armies that swapped fields
// during the week (from the sighting lines of this run) and hands them on too.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/army_file.h"
#include "movement/battles.h"
#include "movement/move_run.h"
#include "movement/sighting_lines.h"

namespace vardun {

// One sighting line: the watching army, the seen army's realm and army, the
// week, the watcher's count/kind/leaders and field number, the seen army's
// field number and count/kind/leaders (47 columns for three-digit numbers).
std::string SightingLine(const ArmyRecord& watcher, int watcherField, char seenRealm,
                         const ArmyRecord& seen, int seenField, int week);

// The sighting pass of run.week (0 before the first week).
void SightingPass(MoveRun& run);

// The crossing pass of run.week (1 to 4): for each realm of the range with a
// sichtung.x, the lines this run appended of the week before and of this
// week, sorted, are paired per watching and seen army into kreuz.log.
void CrossingPass(MoveRun& run);

// The kreuz.log lines (pairs) of one realm made from its sighting lines for
// week w; the lines need not be sorted.
std::vector<std::string> CrossingPairs(char realm, std::span<const std::string_view> lines,
                                       int week);
std::vector<std::string> CrossingPairs(char realm, const std::vector<std::string>& lines, int week);

// The crossings among kreuz.log's pairs of realm L: the pairs whose armies
// swapped fields (the first army's field of the week before is the second's
// of this week and the other way round, and it moved).
std::vector<Meeting> CrossingMeetings(RealmLetter realm, const std::vector<std::string>& pairs);

// CrossingMeetings of CrossingPairs of the lines, the same meetings in the
// same order, without making the pairs that cannot be crossings.
std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, std::span<const std::string_view> lines,
                                        int week);
std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, const std::vector<std::string>& lines,
                                        int week);
// The same for a realm's lines of this run, which keep the order of the
// lines the last call took: the lines added since are sorted and merged in.
std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, SightingLines& lines, int week);

}  // namespace vardun
