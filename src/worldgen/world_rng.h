// The world generator's own random numbers: a small 64-bit generator with
// integer draws, so that one seed gives the same world on every machine and
// with every standard library. Each part of the generation takes a stream of
// its own (Fork), so a change in one part leaves the others as they were.
#pragma once

#include <cstdint>
#include <vector>

namespace vardun::worldgen {

class WorldRng {
 public:
  explicit WorldRng(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Uniform in 0 .. n-1; 0 when n is 0 or below.
  int Below(int n);
  // Uniform in lo .. hi (inclusive); lo when hi < lo.
  int Between(int lo, int hi);
  // True with a chance of percent in 100.
  bool Percent(int percent) { return Below(100) < percent; }
  // A generator of its own for one part of the work, named by a tag.
  WorldRng Fork(uint64_t tag) const;

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      auto j = static_cast<std::size_t>(Below(static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  uint64_t state_;
};

// Mixes a value into a well-spread 64-bit number (the finaliser of splitmix64).
uint64_t Mix64(uint64_t x);

}  // namespace vardun::worldgen
