// The sightings table of a letter: the realm's sighting lines (sichtung.x),
// grouped by watching army, seen realm and seen army, become two lines per
// group with one column per week of the turn.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game_tables.h"

namespace vardun {

// The three heading lines of the table.
std::vector<std::string> SightingTableHeading();

// The group lines for the sighting lines in sorted order: for each group a
// line "Dein Heer nnn: " with the watching army's field, count, kind and
// leaders per week, and a line with the seen realm's letter and name and the
// seen army's data. Lines of week 0, or whose week column holds no digit
// above 0, start no group; a week above 4 fills no column. Of two lines for
// the same group and week the later one wins.
std::vector<std::string> SightingGroupLines(std::span<const std::string_view> sortedLines,
                                            const GameTables& names);
std::vector<std::string> SightingGroupLines(const std::vector<std::string>& sortedLines,
                                            const GameTables& names);
// The same lines appended to `text`, each ended by CR LF.
void AppendSightingGroupLines(std::span<const std::string_view> sortedLines,
                              const GameTables& names, std::string& text);

}  // namespace vardun
