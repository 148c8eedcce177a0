/*
 * Groups the numbers 2 to `last` by the map record a callback gives for each, using a counting
 * sort into one flat array, so that On can return a slice without searching. Build must run before
 * On gives anything but an empty span, and a later Build refills the arrays that earlier spans
 * point into.
 */
#include "records/map_record_index.h"

#include <optional>

namespace vardun {

void MapRecordIndex::Build(uint64_t generation, int last,
                           const std::function<std::optional<MapRecordNo>(int)>& mapRecordOf) {
  std::vector<int> key(last >= 2 ? static_cast<std::size_t>(last - 1) : 0, 0);
  start_.assign(kMapRecords + 2, 0);
  for (int k = 2; k <= last; ++k) {
    auto r = mapRecordOf(k);
    if (!r || !r->onMap()) continue;
    key[static_cast<std::size_t>(k - 2)] = r->value();
    // Counted one place to the right, so the running sum leaves in start_[r] where r begins: two
    // entries for record 1 and one for record 2 give start_[1] = 0, start_[2] = 2, start_[3] = 3.
    ++start_[static_cast<std::size_t>(r->value()) + 1];
  }
  for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
  records_.assign(static_cast<std::size_t>(start_.back()), 0);
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (int k = 2; k <= last; ++k) {
    const int r = key[static_cast<std::size_t>(k - 2)];
    if (r == 0) continue;
    records_[static_cast<std::size_t>(fill[static_cast<std::size_t>(r)]++)] = k;
  }
  generation_ = generation;
  built_ = true;
}

std::span<const int> MapRecordIndex::On(MapRecordNo r) const {
  if (!built_ || !r.onMap()) return {};
  const auto i = static_cast<std::size_t>(r.value());
  return std::span<const int>(records_).subspan(
      static_cast<std::size_t>(start_[i]), static_cast<std::size_t>(start_[i + 1] - start_[i]));
}

}  // namespace vardun
