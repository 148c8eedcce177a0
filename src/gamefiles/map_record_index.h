// An index of a per-realm record file by the map record its entries stand on
// (armies, buildings): built from the records once and rebuilt only after the
// file has changed, so lookups per field cost no scan of the file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "gamefiles/map_numbers.h"

namespace vardun {

class MapRecordIndex {
 public:
  // True when the index was built from the file at this generation.
  bool IsCurrent(uint64_t generation) const { return built_ && generation == generation_; }

  // Builds the index over data records 2..last; `mapRecordOf(k)` gives the
  // map record of record k, nullopt for a record that cannot be read.
  void Build(uint64_t generation, int last,
             const std::function<std::optional<MapRecordNo>(int)>& mapRecordOf);

  // The record numbers on map record r, in file order (empty for a record
  // off the map: such entries are not indexed, the caller scans for them).
  std::span<const int> On(MapRecordNo r) const;

 private:
  bool built_ = false;
  uint64_t generation_ = 0;
  // The indexed records ordered by map record, in file order within one map
  // record: mapRecords_[i] is the map record of record records_[i]. Sized by
  // the file, not by the map, so that a small file builds its index cheaply.
  std::vector<int> mapRecords_;
  std::vector<int> records_;
};

}  // namespace vardun
