#include "worldgen/world_rng.h"

namespace vardun::worldgen {

uint64_t Mix64(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

uint64_t WorldRng::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return Mix64(state_);
}

int WorldRng::Below(int n) {
  if (n <= 0) return 0;
  // Multiply-shift keeps the draw free of the modulo bias for small n.
  return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
}

int WorldRng::Between(int lo, int hi) {
  if (hi < lo) return lo;
  return lo + Below(hi - lo + 1);
}

WorldRng WorldRng::Fork(uint64_t tag) const {
  return WorldRng(Mix64(state_ ^ Mix64(tag + 0x632be59bd9b4e019ULL)));
}

}  // namespace vardun::worldgen
