// The program's one random number generator, uniform in [0, 1). Commands that
// use it seed it from the time of day at their start; a fixed seed set on the
// command line replaces every such seeding, for reproducible runs.
#pragma once

#include <cstdint>
#include <optional>

namespace vardun {

class Random {
 public:
  // Seeds from the time of day, or from the fixed seed when one is set.
  void Randomize(double secondsSinceMidnight);
  void SetFixedSeed(std::optional<uint64_t> seed) { fixed_ = seed; }
  void Seed(uint64_t seed);
  // Uniform in [0, 1).
  double Next();

 private:
  uint64_t state_ = 0x853c49e6748fea9bULL;
  std::optional<uint64_t> fixed_;
};

}  // namespace vardun
