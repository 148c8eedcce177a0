// The convention of the per-realm record files (armies, buildings,
// territory): bytes 0-1 of record 1 hold lastRecord, the number of the last
// data record, and the data run from record 2 to it. Record 1 may hold other
// data, so the count is changed by one read-change-write of bytes 0-1 only.
// `CountedFile<Header, Record>` is the typed form every such file uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"
#include "platform/record_file.h"
#include "platform/typed_record_file.h"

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
  // The same in place (RecordFile::View: read at once, never kept).
  std::optional<RecordView> ViewData(int i) const {
    if (i < 2) return std::nullopt;
    return file_.View(i);
  }
  // Writes data record i; false (nothing written) for i below 2, so no data
  // record can ever land on the header.
  [[nodiscard]] bool WriteData(int i, const ByteRecord& record);

  RecordFile& raw() { return file_; }
  const RecordFile& raw() const { return file_; }

 private:
  RecordFile file_;
};

// Reports that a per-realm file holds 32767 records and can take no other:
// throws GameFileError naming the file.
[[noreturn]] void ThrowFullFile(std::string_view name);

// The per-realm convention (heere.x, bau.x, reich.x): bytes 0-1 of record 1
// hold lastRecord; the data run from record 2 to it. Record 1 may hold other
// data (the treasury), so the count changes only its own two bytes.
template <class Header, class R>
class CountedFile {
 public:
  using Record = R;

  CountedFile(const GameDir& dir, std::string_view name, FileAccess access = FileAccess::kReadWrite)
      : file_(dir, name, R::kLength, access) {}

  const std::string& name() const { return file_.name(); }
  int recordCount() const { return file_.recordCount(); }

  Header ReadHeader() const { return Header::FromBytes(file_.ReadHeaderBytes()); }
  // Writes all of record 1 (for a new file).
  void WriteHeader(const Header& header) { file_.WriteHeaderBytes(header.ToBytes()); }
  // The last data record in use: at least 1, at most the file's last record.
  int lastRecord() const { return file_.lastRecord(); }
  // Changes bytes 0-1 of record 1 only.
  void SetLastRecord(int n) { file_.SetLastRecord(n); }

  // Data record i (2 or above, within the file), or nullopt.
  std::optional<R> Read(int i) const {
    if constexpr (DecodesViews<R>) {
      const auto view = file_.ViewData(i);
      if (!view) return std::nullopt;
      return R::FromBytes(*view);
    }
    auto bytes = file_.ReadData(i);
    if (!bytes) return std::nullopt;
    return R::FromBytes(*bytes);
  }
  // False (nothing written) for i below 2: no data record lands on the header.
  [[nodiscard]] bool Write(int i, const R& record) { return file_.WriteData(i, record.ToBytes()); }
  // Writes records[0] as data record `first`, the next as first + 1, ...:
  // as Write of each in turn, in one change of the file. False (nothing
  // written) for first below 2; an empty run writes nothing.
  [[nodiscard]] bool WriteRun(int first, std::span<const R> records) {
    if (first < 2) return false;
    if (records.empty()) return true;
    std::vector<uint8_t> bytes;
    bytes.reserve(records.size() * R::kLength);
    for (const R& record : records) {
      const ByteRecord b = record.ToBytes();
      bytes.insert(bytes.end(), b.data(), b.data() + b.size());
    }
    return file_.raw().WriteRecords(first, bytes);
  }
  // True when the file can take no further record (lastRecord 32767).
  bool IsFull() const { return file_.IsFull(); }
  // Writes the record at lastRecord + 1, then raises lastRecord (the record
  // first, so the header never names a record not yet written); returns its
  // record number. A full file takes nothing: GameFileError naming the file
  // (the command fails, a record is never lost in silence). A command that
  // can say so itself asks IsFull() first.
  int Append(const R& record) {
    if (IsFull()) ThrowFullFile(name());
    const int n = lastRecord() + 1;
    WriteOrThrow(n, record);
    SetLastRecord(n);
    return n;
  }

  // For writes whose number is known to be a data record (one just read, an
  // index from 2 to lastRecord): a refusal there is a fault of the program,
  // reported like a failed write (GameFileError).
  void WriteOrThrow(int i, const R& record) {
    if (!Write(i, record)) ThrowRefusedWrite(name(), i);
  }

  CountedRecordFile& counted() { return file_; }
  const CountedRecordFile& counted() const { return file_; }
  RecordFile& raw() { return file_.raw(); }
  const RecordFile& raw() const { return file_.raw(); }

 protected:
  CountedRecordFile file_;
};

}  // namespace vardun
