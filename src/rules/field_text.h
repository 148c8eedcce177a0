// Field numbers as the record commands show and take them: the 4-digit field
// number of a map record stored in an army, building or territory file, and
// the map record of a field number the game master types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/map_store.h"

namespace vardun {

// FieldNo4 of the field number held in map record `mapRecord`; "0000" when
// the record is no field of the map (0, for a new army, or a stray value).
std::string FieldNo4OfRecord(const OpenMap& map, MapRecordNo mapRecord);

// The map record of the field whose number is the value of `answer`
// (rounded); nullopt when index.dat has no field of that number.
std::optional<MapRecordNo> RecordOfTypedField(const OpenMap& map, std::string_view answer);

}  // namespace vardun
