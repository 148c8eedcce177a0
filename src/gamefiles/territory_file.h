// A realm's known fields: reich.x, 4-byte records; record 1 holds lastRecord,
// records 2 to lastRecord are TerritoryRecords (map record, owner as last
// seen, report mark), and the file's lookups by bisection and from the top.
// Commands that change a list work on it as a TerritoryList
// (rules/territory_list.h), which holds the count and finds every entry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gamefiles/counted_file.h"
#include "gamefiles/map_numbers.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

// Report marks.
inline constexpr char kMarkNew = '0';       // new or changed, still to be reported
inline constexpr char kMarkReported = '1';  // reported
inline constexpr char kMarkWithheld = '2';  // kept out of the reports
// seenOwner of a field that belonged to no realm.
inline constexpr char kNoOwnerSeen = '1';

struct TerritoryHeader {
  static constexpr std::size_t kLength = 4;
  int16_t lastRecord = 0;             // 0-1
  std::array<uint8_t, 2> reserved{};  // 2-3: kept as read

  static TerritoryHeader FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const TerritoryHeader&, const TerritoryHeader&) = default;
};

struct TerritoryRecord {
  static constexpr std::size_t kLength = 4;
  MapRecordNo mapRecord;  // 0-1: map record number of the field
  char seenOwner = '1';   // 2: owner letter as last seen, "1" = no owner
  char reportMark = '0';  // 3: "0", "1" or "2"

  static TerritoryRecord FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const TerritoryRecord&, const TerritoryRecord&) = default;
};

class TerritoryFile : public CountedFile<TerritoryHeader, TerritoryRecord> {
 public:
  TerritoryFile(const GameDir& dir, RealmLetter realm, FileAccess access = FileAccess::kReadWrite);
  TerritoryFile(const GameDir& dir, std::string_view name,
                FileAccess access = FileAccess::kReadWrite);
  // lastRecord(): the last entry in use (at least 1, at most the file's last
  // record).
};

// The entry of map record `target` by bisection over entries 2..lastRecord
// (exclusive bounds 1 and lastRecord + 1): its record number, or 0. Correct
// only on a list ordered by map record; an entry that cannot be read ends the
// search with 0.
int FindTerritoryEntry(const TerritoryFile& file, int lastRecord, MapRecordNo target);

// The entry of `target` by a scan from lastRecord down to 2: the highest
// numbered match, or 0.
int FindTerritoryEntryFromTop(const TerritoryFile& file, int lastRecord, MapRecordNo target);

}  // namespace vardun
