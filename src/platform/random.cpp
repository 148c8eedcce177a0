/*
 * Mixes a 64-bit counter into one value per draw, so equal seeds give equal sequences.
 */
#include "platform/random.h"

#include <cmath>

namespace vardun {

void Random::Seed(uint64_t seed) {
  state_ = seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL;
  Next();
}

void Random::Randomize(double secondsSinceMidnight) {
  if (fixed_) {
    Seed(*fixed_);
  } else {
    // Hundredths of a second: 1.5 s gives seed 150.
    Seed(static_cast<uint64_t>(std::llround(secondsSinceMidnight * 100.0)));
  }
}

double Random::Next() {
  // splitmix64: small, fast and good enough for dice.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits, divided by 2^53, stay below 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace vardun
