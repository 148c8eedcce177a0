/*
 * Groups record numbers by map record in two parallel sorted arrays, which On searches by
 * bisection; before the first Build it finds nothing.
 */
#include "gamefiles/map_record_index.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vardun {

void MapRecordIndex::Build(uint64_t generation, int last,
                           const std::function<std::optional<MapRecordNo>(int)>& mapRecordOf) {
  std::vector<std::pair<int, int>> entries;  // map record, record number
  // Without the guard, a last of 0 would give -1, which becomes a huge size when cast.
  entries.reserve(last >= 2 ? static_cast<std::size_t>(last - 1) : 0);
  for (int k = 2; k <= last; ++k) {
    auto r = mapRecordOf(k);
    if (!r || !r->onMap()) continue;
    entries.emplace_back(r->value(), k);
  }
  // Record numbers rise in file order, so the pairs' order keeps it within
  // one map record.
  std::sort(entries.begin(), entries.end());
  mapRecords_.resize(entries.size());
  records_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    mapRecords_[i] = entries[i].first;
    records_[i] = entries[i].second;
  }
  generation_ = generation;
  built_ = true;
}

std::span<const int> MapRecordIndex::On(MapRecordNo r) const {
  if (!built_ || !r.onMap()) return {};
  const auto [first, last] = std::equal_range(mapRecords_.begin(), mapRecords_.end(), r.value());
  // Map records 5, 7, 7, 9 beside records 4, 2, 6, 3 give offset 1 and length 2 for 7, hence
  // records 2 and 6. The span points into records_, so it holds only until the next Build.
  return std::span<const int>(records_).subspan(
      static_cast<std::size_t>(first - mapRecords_.begin()),
      static_cast<std::size_t>(last - first));
}

}  // namespace vardun
