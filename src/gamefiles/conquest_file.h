// The conquests of one week: erob.log, 6-byte records. Record 1 holds the
// week's record count as text in bytes 2-5; records 2 to that count are
// ConquestRecords (conqueror, former owner, field number as text). The file
// is not emptied between weeks: the count is set back to 1 and the records
// are overwritten from 2 on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamefiles/map_numbers.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/record_file.h"
#include "platform/typed_record_file.h"

namespace vardun {

struct ConquestRecord {
  static constexpr std::size_t kLength = 6;
  static constexpr std::size_t kFieldWidth = 4;

  char conqueror = ' ';    // 0: the realm that takes the field
  char formerOwner = ' ';  // 1: owner letter when the record was made; below "A" = none
  // 2-5: the field number as text, the 4 stored bytes: four digits from a
  // conquering step, decimal text left-justified and blank-padded from a
  // battle decision. A shorter text is padded when written.
  std::string fieldText = std::string(kFieldWidth, ' ');

  // The numeric value of fieldText, rounded.
  FieldNumber fieldNumber() const;

  static ConquestRecord FromBytes(const ByteRecord& bytes);
  ByteRecord ToBytes() const;
  friend bool operator==(const ConquestRecord&, const ConquestRecord&) = default;
};

// fieldText of a conquering step ("0512") and of a battle decision ("512 ").
std::string StepFieldText(FieldNumber field);
std::string BattleFieldText(FieldNumber field);

// erob.log: the data records from 2 on; record 1 is the count's.
struct ConquestFormat : CodecOf<ConquestRecord> {
  static constexpr const char* kFileName = kConquestFile;
  static constexpr int32_t kFirstWritable = 2;
};

// erob.log opened for record access, with the week's count held in memory:
// it is read from record 1 at the open, changed by Append and ResetCount and
// written back by StoreCount.
class ConquestFile : public TypedRecordFile<ConquestFormat> {
 public:
  // The largest count that bytes 2-5 can hold.
  static constexpr int kMaxCount = 9999;

  explicit ConquestFile(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  // The count as stored: the value of the text in bytes 2-5 of record 1.
  int storedCount() const;
  // The count in memory: the last ConquestRecord of the week (1 = none).
  int count() const { return count_; }
  // Sets the count in memory back to 1, as at the start of a week.
  void ResetCount() { count_ = 1; }
  // Writes the count into bytes 2-5 of record 1; bytes 0-1 stay as they are.
  void StoreCount();

  // Record i (2 or above, within the file), or nullopt. Writes of records
  // below 2 are refused (Write returns false).
  std::optional<ConquestRecord> Read(int i) const {
    if (i < 2) return std::nullopt;
    return TypedRecordFile::Read(i);
  }
  // Writes the record at count + 1 and raises the count; returns its number.
  // Throws GameFileError when the count would no longer fit its 4 characters.
  int Append(const ConquestRecord& record);

 private:
  int count_ = 1;
};

}  // namespace vardun
