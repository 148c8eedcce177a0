// Record files by format: a format names its record type, its record number
// type and its codec (length, decode, encode); `TypedRecordFile` gives every
// format the same open, read and write (`CountedFile` in records/counted_file.h
// adds the per-realm header convention). A new file format adds only its
// record struct with `kLength`, `FromBytes` and `ToBytes`.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

// The record number of a typed number: plain integers as they are, value
// types (MapRecordNo, FieldNumber) through value().
template <class Number>
constexpr int32_t RecordIndexOf(Number n) {
  if constexpr (std::is_integral_v<Number>)
    return static_cast<int32_t>(n);
  else
    return static_cast<int32_t>(n.value());
}

// A record struct that decodes from a view of the stored bytes: a typed
// file decodes it in place, without copying the record first.
template <class R>
concept DecodesViews = requires(RecordView v) {
  { R::FromBytes(v) } -> std::same_as<R>;
};

// The usual format: the record struct is its own codec. Derive from it and
// override what differs: `kFileName` for a file of fixed name, the range of
// record numbers a write may use.
template <class R, class N = int>
struct CodecOf {
  using Record = R;
  using Number = N;
  static constexpr std::size_t kLength = R::kLength;
  static R Decode(const ByteRecord& bytes) { return R::FromBytes(bytes); }
  static R Decode(RecordView bytes) requires DecodesViews<R> { return R::FromBytes(bytes); }
  static ByteRecord Encode(const R& record) { return record.ToBytes(); }
  static constexpr int32_t kFirstWritable = 1;
  static constexpr int32_t kLastWritable = std::numeric_limits<int16_t>::max();
};

template <class Format>
concept NamedFormat = requires {
  { Format::kFileName } -> std::convertible_to<const char*>;
};

// A record file of one format. Reads of records that do not exist give
// nullopt; a write outside the format's range of record numbers is refused
// (false, nothing written) and must be handled by the caller.
template <class Format>
class TypedRecordFile {
 public:
  using Record = typename Format::Record;
  using Number = typename Format::Number;
  static constexpr std::size_t kLength = Format::kLength;

  // The file of the format's fixed name.
  explicit TypedRecordFile(const GameDir& dir,
                           FileAccess access = FileAccess::kReadWrite) requires NamedFormat<Format>
      : file_(dir, Format::kFileName, kLength, access) {}
  // A file of the format by name (a per-realm file, an archive copy).
  TypedRecordFile(const GameDir& dir, std::string_view name,
                  FileAccess access = FileAccess::kReadWrite)
      : file_(dir, name, kLength, access) {}

  const std::string& name() const { return file_.name(); }
  int recordCount() const { return file_.recordCount(); }
  bool Has(Number n) const { return file_.Has(RecordIndexOf(n)); }

  std::optional<Record> Read(Number n) const {
    if constexpr (requires(RecordView v) { Format::Decode(v); }) {
      const auto view = file_.View(RecordIndexOf(n));
      if (!view) return std::nullopt;
      return Format::Decode(*view);
    }
    auto bytes = file_.Read(RecordIndexOf(n));
    if (!bytes) return std::nullopt;
    return Format::Decode(*bytes);
  }
  // Writes record n; false (nothing written) for a number outside the
  // format's range.
  [[nodiscard]] bool Write(Number n, const Record& record) {
    const int32_t i = RecordIndexOf(n);
    if (i < Format::kFirstWritable || i > Format::kLastWritable) return false;
    return file_.Write(i, Format::Encode(record));
  }

  RecordFile& raw() { return file_; }
  const RecordFile& raw() const { return file_; }

 protected:
  RecordFile file_;
};

}  // namespace vardun
