// The convention of the per-realm record files (armies, buildings,
// territory): bytes 0-1 of record 1 hold lastRecord, the number of the last
// data record, and the data run from record 2 to it. Record 1 may hold other
// data, so the count is changed by one read-change-write of bytes 0-1 only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

// The highest record number lastRecord can name: a file holding it can take
// no further record.
inline constexpr int kMaxCountedRecord = 32767;

class CountedRecordFile {
 public:
  CountedRecordFile(const GameDir& dir, std::string_view name, std::size_t recordLength,
                    FileAccess access = FileAccess::kReadWrite)
      : file_(dir, name, recordLength, access) {}

  const std::string& name() const { return file_.name(); }
  int recordCount() const { return file_.recordCount(); }

  // lastRecord exactly as stored (0 for a file without record 1).
  int16_t storedLastRecord() const;
  // The last data record in use: the stored lastRecord, raised to 1 when it
  // is smaller and lowered to the file's last whole record when the file
  // holds fewer records. Loops over the data run from 2 to this value.
  int lastRecord() const;
  // Changes bytes 0-1 of record 1 and nothing else (the value is held inside
  // the 16-bit range).
  void SetLastRecord(int n);
  // True when lastRecord already names the highest record it can name.
  bool IsFull() const { return storedLastRecord() >= kMaxCountedRecord; }

  // Record 1 as stored; zero bytes for a file without it.
  ByteRecord ReadHeaderBytes() const;
  // Writes record 1 as a whole (for a new file or an editor of the header).
  void WriteHeaderBytes(const ByteRecord& header);
  // Changes some bytes of record 1 in one read-change-write.
  void UpdateHeader(const std::function<void(ByteRecord&)>& change);

  // Data record i: nullopt unless 2 <= i <= the file's last whole record.
  std::optional<ByteRecord> ReadData(int i) const;
  // Writes data record i; false (nothing written) for i below 2, so no data
  // record can ever land on the header.
  bool WriteData(int i, const ByteRecord& record);

  RecordFile& raw() { return file_; }
  const RecordFile& raw() const { return file_; }

 private:
  RecordFile file_;
};

}  // namespace vardun
