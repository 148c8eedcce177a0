// The two ways a field is numbered: its record number in land.dat
// (`MapRecordNo`, 1..10000, what the hex grid and every per-realm file store)
// and its number on the players' maps (`FieldNumber`, what orders, reports
// and erob.log name). They are distinct types so that one cannot be passed
// where the other is meant; index.dat (`OpenMap::RecordOfField`) and the
// `fieldNumber` of a map record are the only ways from one to the other.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace vardun {

// The map's size in records.
inline constexpr int kMapRecords = 10000;

// A record number of land.dat. Holds any value a file stores; `onMap()`
// tells whether it names a record of the map.
class MapRecordNo {
 public:
  constexpr MapRecordNo() = default;
  constexpr explicit MapRecordNo(int value) : value_(value) {}

  constexpr int value() const { return value_; }
  // The 16-bit form the record files store (values outside are cut).
  constexpr int16_t stored() const { return static_cast<int16_t>(value_); }
  constexpr bool onMap() const { return value_ >= 1 && value_ <= kMapRecords; }

  constexpr MapRecordNo& operator++() {
    ++value_;
    return *this;
  }
  friend constexpr auto operator<=>(MapRecordNo, MapRecordNo) = default;
  // Written as its number (in messages and test output).
  template <class Stream>
  requires requires(Stream& s, int v) { s << v; }
  friend decltype(auto) operator<<(Stream& s, MapRecordNo r) { return s << r.value_; }

 private:
  int value_ = 0;
};

// A field number of the players' maps (1..32767 in index.dat).
class FieldNumber {
 public:
  constexpr FieldNumber() = default;
  constexpr explicit FieldNumber(int value) : value_(value) {}

  constexpr int value() const { return value_; }
  constexpr int16_t stored() const { return static_cast<int16_t>(value_); }

  constexpr FieldNumber& operator++() {
    ++value_;
    return *this;
  }
  friend constexpr auto operator<=>(FieldNumber, FieldNumber) = default;
  // Written as its number (in messages and test output).
  template <class Stream>
  requires requires(Stream& s, int v) { s << v; }
  friend decltype(auto) operator<<(Stream& s, FieldNumber f) { return s << f.value_; }

 private:
  int value_ = 0;
};

// The first and last record of the map, for loops over all fields:
// `for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r)`.
inline constexpr MapRecordNo kFirstMapRecord{1};
inline constexpr MapRecordNo kLastMapRecord{kMapRecords};

}  // namespace vardun

template <>
struct std::hash<vardun::MapRecordNo> {
  std::size_t operator()(vardun::MapRecordNo r) const noexcept {
    return std::hash<int>()(r.value());
  }
};
template <>
struct std::hash<vardun::FieldNumber> {
  std::size_t operator()(vardun::FieldNumber f) const noexcept {
    return std::hash<int>()(f.value());
  }
};
