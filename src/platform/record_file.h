// Fixed-length record files of the game directory, records numbered from 1,
// and the byte-by-byte encoding of their fields: 16- and 32-bit signed
// integers, IEEE single and double reals (all little-endian) and code page
// 437 text, left-justified and padded with blanks.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/game_dir.h"

namespace vardun {

class SyncBatch;

// A read-only view of one record's bytes with the little-endian field
// readers; the record formats decode through it. It owns nothing: a view of a
// record file's record (RecordFile::View) holds only until the next write to
// that file, so it is read at once and never kept. Offsets and widths come
// from the record layouts, never from file contents; a field outside the
// record is a programming error (checked by assert).
class RecordView {
 public:
  constexpr RecordView() = default;
  constexpr RecordView(const uint8_t* bytes, std::size_t length) : data_(bytes), size_(length) {}

  std::size_t size() const { return size_; }
  const uint8_t* data() const { return data_; }

  uint8_t Byte(std::size_t offset) const {
    assert(offset < size_);
    return data_[offset];
  }
  // A one-byte text field as its character.
  char Char(std::size_t offset) const { return static_cast<char>(Byte(offset)); }
  int16_t Int16(std::size_t offset) const {
    assert(offset + 2 <= size_);
    const uint8_t* b = data_ + offset;
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
  }
  int32_t Int32(std::size_t offset) const {
    assert(offset + 4 <= size_);
    const uint8_t* b = data_ + offset;
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                                uint32_t{b[3]} << 24);
  }
  float Single(std::size_t offset) const {
    return std::bit_cast<float>(static_cast<uint32_t>(Int32(offset)));
  }
  double Double(std::size_t offset) const {
    assert(offset + 8 <= size_);
    uint64_t u = 0;
    for (std::size_t i = 8; i-- > 0;) u = (u << 8) | data_[offset + i];
    return std::bit_cast<double>(u);
  }
  // The `width` bytes of a text field exactly as stored (blanks included).
  std::string Text(std::size_t offset, std::size_t width) const {
    assert(offset + width <= size_);
    return std::string(data_ + offset, data_ + offset + width);
  }
  // The same into `out`, reusing its storage (a decoder's default text).
  void TextInto(std::size_t offset, std::size_t width, std::string& out) const {
    assert(offset + width <= size_);
    out.resize(width);
    std::copy(data_ + offset, data_ + offset + width, out.begin());
  }
  // Copies `width` raw bytes (for reserved ranges kept unchanged).
  std::vector<uint8_t> Raw(std::size_t offset, std::size_t width) const {
    assert(offset + width <= size_);
    return std::vector<uint8_t>(data_ + offset, data_ + offset + width);
  }

 private:
  const uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// The bytes of one record, owned, with the same readers as RecordView and
// the writers.
class ByteRecord {
 public:
  ByteRecord() = default;
  // `length` zero bytes.
  explicit ByteRecord(std::size_t length);
  explicit ByteRecord(std::vector<uint8_t> bytes);
  // A copy of `length` bytes from `bytes`.
  ByteRecord(const uint8_t* bytes, std::size_t length);
  explicit ByteRecord(RecordView view) : ByteRecord(view.data(), view.size()) {}
  // A copy holds only the record's own bytes: the unused rest of the inline
  // array is neither filled nor copied.
  ByteRecord(const ByteRecord& other) : size_(other.size_), heap_(other.heap_) {
    CopyInline(other);
  }
  ByteRecord(ByteRecord&& other) noexcept : size_(other.size_), heap_(std::move(other.heap_)) {
    CopyInline(other);
  }
  ByteRecord& operator=(const ByteRecord& other) {
    if (this == &other) return *this;
    size_ = other.size_;
    heap_ = other.heap_;
    CopyInline(other);
    return *this;
  }
  ByteRecord& operator=(ByteRecord&& other) noexcept {
    if (this == &other) return *this;
    size_ = other.size_;
    heap_ = std::move(other.heap_);
    CopyInline(other);
    return *this;
  }
  ~ByteRecord() = default;

  std::size_t size() const { return size_; }
  // A copy of the bytes.
  std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(data(), data() + size_); }
  const uint8_t* data() const { return size_ <= kInline ? inline_.data() : heap_.data(); }
  RecordView view() const { return RecordView(data(), size_); }
  // A record is read wherever a view is (the decoders take views).
  operator RecordView() const { return view(); }

  // The readers are inline: the decoders of every record call them per field.
  uint8_t Byte(std::size_t offset) const { return view().Byte(offset); }
  void SetByte(std::size_t offset, uint8_t value);
  char Char(std::size_t offset) const { return view().Char(offset); }
  void SetChar(std::size_t offset, char c) { SetByte(offset, static_cast<uint8_t>(c)); }
  int16_t Int16(std::size_t offset) const { return view().Int16(offset); }
  void SetInt16(std::size_t offset, int16_t value);
  int32_t Int32(std::size_t offset) const { return view().Int32(offset); }
  void SetInt32(std::size_t offset, int32_t value);
  float Single(std::size_t offset) const { return view().Single(offset); }
  void SetSingle(std::size_t offset, float value);
  double Double(std::size_t offset) const { return view().Double(offset); }
  void SetDouble(std::size_t offset, double value);

  std::string Text(std::size_t offset, std::size_t width) const {
    return view().Text(offset, width);
  }
  void TextInto(std::size_t offset, std::size_t width, std::string& out) const {
    view().TextInto(offset, width, out);
  }
  // Stores `text` left-justified, padded with blanks, cut to `width`.
  void SetText(std::size_t offset, std::size_t width, std::string_view text);

  // Copies `width` raw bytes (for reserved ranges kept unchanged).
  std::vector<uint8_t> Raw(std::size_t offset, std::size_t width) const {
    return view().Raw(offset, width);
  }
  void SetRaw(std::size_t offset, const std::vector<uint8_t>& raw);

  friend bool operator==(const ByteRecord& a, const ByteRecord& b);

 private:
  // The records of the game's files are kept in the record itself, without
  // an allocation per record read; longer ones go to the heap.
  static constexpr std::size_t kInline = 80;
  uint8_t* data() { return size_ <= kInline ? inline_.data() : heap_.data(); }
  void CopyInline(const ByteRecord& other) {
    if (size_ <= kInline) std::copy_n(other.inline_.begin(), size_, inline_.begin());
  }

  std::size_t size_ = 0;
  // Only the first size_ bytes are set (when size_ <= kInline).
  std::array<uint8_t, kInline> inline_;
  std::vector<uint8_t> heap_;
};

// How a record file is opened: for the game's commands (a missing file is
// created empty, records can be written) or for inspection only (the file
// must exist and is never changed).
enum class FileAccess { kReadWrite, kReadOnly };

// An open record file. The file's name is matched ignoring case; a missing
// file is created empty (kReadWrite). All handles of one process that open
// the same file share one copy of its bytes, so a record written through one
// handle is what every other handle reads next. Outside a command each write
// goes straight to the file as well, unsynced (code that must last opens a
// CommandFiles scope); while a command runs (CommandFiles) the changed
// records reach the disk when the command ends, one write per changed range
// and one sync per file (WriteBackRecordFiles, through CommandFiles::Commit). A record written with
// the bytes it has changes nothing.
class RecordFile {
 public:
  // Throws GameFileError when the file cannot be opened or created, when the
  // game directory holds two files of that name in different case, or when
  // the file is far larger than any game file.
  RecordFile(const GameDir& dir, std::string_view name, std::size_t recordLength,
             FileAccess access = FileAccess::kReadWrite);
  ~RecordFile();
  RecordFile(RecordFile&&) noexcept;
  RecordFile& operator=(RecordFile&&) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::string& name() const { return name_; }
  std::size_t recordLength() const { return recordLength_; }
  // Whole records in the file; a partial record at the end does not count.
  int32_t recordCount() const {
    return bytes_ ? static_cast<int32_t>(bytes_->size() / recordLength_) : 0;
  }
  bool Has(int32_t n) const {
    return n >= 1 && bytes_ && static_cast<std::size_t>(n) * recordLength_ <= bytes_->size();
  }

  // Record n, or nullopt for 0, a negative number or one past the last whole
  // record. Nothing is read from or written to the file for an invalid n.
  std::optional<ByteRecord> Read(int32_t n) const;
  // Record n in place, without a copy: nullopt as for Read. The view holds
  // until the next write to the file through any handle (a write past the
  // end may move the bytes), so it is read at once and never kept.
  std::optional<RecordView> View(int32_t n) const {
    if (!Has(n)) return std::nullopt;
    return RecordView(bytes_->data() + static_cast<std::size_t>(n - 1) * recordLength_,
                      recordLength_);
  }

  // Writes record n. A number past the end extends the file (records between
  // are zero bytes). Returns false, writing nothing, for n below 1 or a record
  // of the wrong length. Throws GameFileError when the write fails or the
  // file is opened read-only.
  [[nodiscard]] bool Write(int32_t n, const ByteRecord& record);
  // Writes the records in `bytes` (a whole number of records, at least one)
  // as records first, first + 1, ...: the same as writing each of them in
  // turn, in one change of the file (one write outside a command). Only the
  // records from the first to the last one that differ from what is stored
  // count as changed; a run written as it is changes nothing. Returns false,
  // writing nothing, for first below 1 or a length that is no whole number
  // of records. Throws as Write does.
  [[nodiscard]] bool WriteRecords(int32_t first, std::span<const uint8_t> bytes);

  // One read-change-write of record n: the record as stored (zero bytes when
  // it does not exist yet) is given to `change` and written back, so every
  // byte that `change` leaves alone stays as it was. Returns false for n below 1.
  [[nodiscard]] bool Update(int32_t n, const std::function<void(ByteRecord&)>& change);

  // A number that changes with every write to the file through any handle:
  // an index built from the records is current while it is unchanged.
  uint64_t generation() const;

  // Releases the file (also done by the destructor).
  void Close();
  bool isOpen() const { return static_cast<bool>(file_); }

  // The largest file the program opens as a record file; game files are far
  // smaller.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

  // The bytes and descriptor every handle of the file shares.
  struct Shared;

 private:
  void Hold(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> file_;
  // The shared copy of the file's bytes (inside *file_), for the inline reads.
  const std::vector<uint8_t>* bytes_ = nullptr;
  std::string name_;
  std::size_t recordLength_ = 1;
};

// Reports a write the file refused (a record number outside the file's range)
// where the program relied on it being accepted: throws GameFileError, so a
// refused write never passes for a done one.
[[noreturn]] void ThrowRefusedWrite(std::string_view name, int32_t n);

// A command's end: the changed records written to their files (one write per
// changed range) and every file added to `batch`; the caller syncs the batch
// and then clears the command's pending files. Throws GameFileError when the
// disk refuses.
void WriteBackRecordFiles(const GameDir& dir, SyncBatch& batch);
// Forgets the command's changes that are not on the disk yet: the files'
// bytes are read again (after a command that failed).
void DiscardRecordFiles(const GameDir& dir);

}  // namespace vardun
