// A realm's buildings and building sites: bau.x, 80-byte records; record 1
// holds lastRecord, records 2 to lastRecord are BuildingRecords with the
// armament booked per calendar month. Also the table of building kinds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/counted_file.h"
#include "gamefiles/map_numbers.h"
#include "gamefiles/map_record_index.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

// One kind of building with its constants.
struct BuildingKind {
  char letter;           // "H", "F", "S", "B"
  const char* name;      // "Hauptstadt", "Festung", "Stadt", "Burg"
  int months;            // months of construction until finished
  int32_t capacity;      // armament capacity, the sum of the twelve months
  int32_t costPerMonth;  // construction cost per month of work
};

// The four kinds in the order H, F, S, B.
std::span<const BuildingKind> BuildingKinds();
// The kind of a letter; nullptr for "-" (a building lost by conquest) and
// anything else.
const BuildingKind* FindBuildingKind(char letter);

// The calendar month of a turn: (turn - 1) mod 12 + 1, 1..12 for turns from
// 1 on. Turn 0 (a turn text that is no number) gives 0, which names no slot.
int calendarMonth(int turn);

// Months of construction done, or the text "Fe" once the building is
// finished (bytes 30-31 of the record).
struct BuildMonths {
  bool finished = false;
  int16_t months = 0;  // meaningful only while not finished

  static BuildMonths Finished() { return {true, 0}; }
  static BuildMonths Months(int16_t m) { return {false, m}; }
  // "Fe", or the month count as decimal text without blanks.
  std::string Text() const;
  friend bool operator==(const BuildMonths&, const BuildMonths&) = default;
};

struct BuildingFileHeader {
  static constexpr std::size_t kLength = 80;

  int16_t lastRecord = 0;                                   // 0-1
  std::vector<uint8_t> rest = std::vector<uint8_t>(78, 0);  // 2-79: kept as read

  static BuildingFileHeader FromBytes(const ByteRecord& bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const BuildingFileHeader&, const BuildingFileHeader&) = default;
};

struct BuildingRecord {
  static constexpr std::size_t kLength = 80;
  static constexpr std::size_t kNameWidth = 27;

  MapRecordNo mapRecord;  // 0-1: map record of the building's field
  char kind = '-';        // 2: "H", "F", "S", "B", or "-" (taken by conquest)
  // 3-29: the name, the 27 stored bytes; padded or cut when written.
  std::string name = std::string(kNameWidth, ' ');
  BuildMonths buildMonths;  // 30-31
  // 32-79: slot m-1 holds the armament booked in calendar month m.
  std::array<float, 12> armamentByMonth{};

  static BuildingRecord FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;
  // The slot of calendar month m (1..12); nullptr for any other m.
  float* Slot(int month);
  const float* Slot(int month) const;
  friend bool operator==(const BuildingRecord&, const BuildingRecord&) = default;
};

class BuildingFile : public CountedFile<BuildingFileHeader, BuildingRecord> {
 public:
  BuildingFile(const GameDir& dir, RealmLetter realm, FileAccess access = FileAccess::kReadWrite);
  BuildingFile(const GameDir& dir, std::string_view name,
               FileAccess access = FileAccess::kReadWrite);

  // The first building record (2 .. lastRecord) on map record r; 0 if none.
  // Reads no map record; looks up an index kept until the file changes.
  int FindFirstOn(MapRecordNo r) const;

 private:
  mutable MapRecordIndex byMapRecord_;
  // The version of the file last looked up by a scan (see FindFirstOn).
  mutable std::optional<uint64_t> scannedGeneration_;
};

}  // namespace vardun
