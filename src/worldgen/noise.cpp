/*
 * Computes the noise value of one field with integers alone. The field's centre is placed on a
 * plane, each octave hashes the four lattice corners around it and blends them, and the octaves
 * are added up. No state is kept between calls, so fields that share a corner get the same value
 * for it.
 */
#include "worldgen/noise.h"

#include "worldgen/grid.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {
namespace {

constexpr int64_t kOne = 1024;  // fixed-point 1 of the blending weights

// The modulus is amplitude + 1, so both 0 and the amplitude itself can come up.
int64_t Lattice(uint64_t seed, int octave, int64_t i, int64_t j, int amplitude) {
  uint64_t h = Mix64(seed ^ Mix64(static_cast<uint64_t>(octave) * 0x9e3779b97f4a7c15ULL) ^
                     Mix64(static_cast<uint64_t>(i) * 0xc2b2ae3d27d4eb4fULL) ^
                     Mix64(static_cast<uint64_t>(j) * 0x165667b19e3779f9ULL + 7));
  return static_cast<int64_t>(h % static_cast<uint64_t>(amplitude + 1));
}

// The curve 3t² - 2t³ in fixed point, for t from 0 to kOne: 256 gives 160, 512 stays 512.
int64_t Smooth(int64_t t) {
  return t * t * (3 * kOne - 2 * t) / (kOne * kOne);
}

}  // namespace

int NoiseAt(uint64_t seed, const std::vector<Octave>& octaves, int r) {
  // Centres on the plane: a field is 1000 wide, odd rows shifted by half a
  // field, rows 866 apart.
  const int64_t row = RowOf(r), col = ColumnOf(r);
  const int64_t px = (col * 2 + (row & 1)) * 500 + 100000;
  const int64_t py = row * 866 + 100000;
  int64_t sum = 0;
  int index = 0;
  for (const Octave& o : octaves) {
    const int64_t i = px / o.cell, j = py / o.cell;
    const int64_t sx = Smooth((px % o.cell) * kOne / o.cell);
    const int64_t sy = Smooth((py % o.cell) * kOne / o.cell);
    const int64_t v00 = Lattice(seed, index, i, j, o.amplitude);
    const int64_t v10 = Lattice(seed, index, i + 1, j, o.amplitude);
    const int64_t v01 = Lattice(seed, index, i, j + 1, o.amplitude);
    const int64_t v11 = Lattice(seed, index, i + 1, j + 1, o.amplitude);
    const int64_t top = v00 * (kOne - sx) + v10 * sx;
    const int64_t bottom = v01 * (kOne - sx) + v11 * sx;
    // The four weights add up to kOne * kOne, so this division brings the blend back to 0 ..
    // amplitude.
    sum += (top * (kOne - sy) + bottom * sy) / (kOne * kOne);
    ++index;
  }
  return static_cast<int>(sum);
}

}  // namespace vardun::worldgen
