// A realm's armies and treasury: heere.x (and the monsters' heere.q), 20-byte
// records; record 1 is the ArmyFileHeader with lastRecord and the treasury,
// records 2 to lastRecord are the ArmyRecords.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamefiles/counted_file.h"
#include "gamefiles/map_numbers.h"
#include "gamefiles/map_record_index.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

struct ArmyFileHeader {
  static constexpr std::size_t kLength = 20;

  int16_t lastRecord = 0;              // 0-1: last army record; 0 or 1 = no armies
  std::array<uint8_t, 2> reserved1{};  // 2-3: kept as read
  double treasury = 0;                 // 4-11: the realm's treasury (IEEE double)
  std::array<uint8_t, 8> reserved2{};  // 12-19: kept as read

  static ArmyFileHeader FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const ArmyFileHeader&, const ArmyFileHeader&) = default;
};

struct ArmyRecord {
  static constexpr std::size_t kLength = 20;
  static constexpr std::size_t kKindWidth = 3;

  int16_t number = 0;     // 0-1: army number; hundreds digit = armyClass
  MapRecordNo mapRecord;  // 2-3: map record (not field number) of its field
  int32_t count = 0;      // 4-7: head count
  // 8-10: kind code ("A", "K", "R", "TS", "KS", "Z?n", "HS..."), the 3 stored
  // bytes; a shorter text is padded with blanks when written.
  std::string kind = std::string(kKindWidth, ' ');
  int16_t leaders = 0;      // 11-12: army leaders ("Hf")
  int16_t movePoints = 0;   // 13-14: movement points left
  int16_t stepCounter = 0;  // 15-16: next step of the route, from 1
  int16_t bonus = 0;        // 17-18: movement bonus in percent; 0 counts as 100
  uint8_t reserved = 0;     // 19: kept as read

  static ArmyRecord FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const ArmyRecord&, const ArmyRecord&) = default;
};

// The hundreds digit of an army number: 1 workers, 2 warriors, 3 riders,
// 4 transport ships, 5 warships, 6 wizards; above 9 for monsters' numbers
// from 1000 on (never written by the program).
inline int armyClass(int number) {
  return number / 100;
}

// Special army numbers.
inline constexpr int16_t kMergedArmy = 987;   // merged into another, awaiting deletion
inline constexpr int16_t kDroppedArmy = 999;  // dropped by the next army sort

class ArmyFile : public CountedFile<ArmyFileHeader, ArmyRecord> {
 public:
  // heere.x of a realm.
  ArmyFile(const GameDir& dir, RealmLetter realm, FileAccess access = FileAccess::kReadWrite);
  // An army file by name: heere.q, or an archive copy in another directory.
  ArmyFile(const GameDir& dir, std::string_view name, FileAccess access = FileAccess::kReadWrite);

  // Header update: bytes 4-11 of record 1 change, every other byte of record
  // 1 stays as it is.
  void SetTreasury(double treasury);
  double treasury() const { return ReadHeader().treasury; }

  // Removes army i as the battles do: every later army moves down by one and
  // lastRecord is lowered by one. False when i is not an army record.
  [[nodiscard]] bool RemoveAndShift(int i);
  // Removes the last army by lowering lastRecord (its record stays in the
  // file). False when there is no army.
  [[nodiscard]] bool DropLast();

  // The first / last army record (2 .. lastRecord) with this number; 0 when
  // there is none.
  int FindFirst(int number) const;
  int FindLast(int number) const;

  // The army records (2 .. lastRecord) on map record r, in file order,
  // through an index kept until the file changes. Valid until the next
  // write to the file.
  std::span<const int> ArmiesOn(MapRecordNo r) const;

  // The first fields of army record i, read in place without decoding the
  // rest (the passes over every army of a file): its number and its field.
  struct Head {
    int16_t number = 0;
    MapRecordNo mapRecord;
  };
  // nullopt as for Read.
  std::optional<Head> ReadHead(int i) const {
    const auto bytes = file_.ViewData(i);
    if (!bytes) return std::nullopt;
    return Head{bytes->Int16(0), MapRecordNo(bytes->Int16(2))};
  }

 private:
  mutable MapRecordIndex byMapRecord_;
};

}  // namespace vardun
