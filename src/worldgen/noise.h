// Smooth value noise over the hex map in whole numbers, so that the same seed
// gives the same heights everywhere: random values on a square lattice,
// blended with a smooth step, several octaves summed.
#pragma once

#include <cstdint>
#include <vector>

namespace vardun::worldgen {

struct Octave {
  int cell;       // lattice spacing in thousandths of a field's width
  int amplitude;  // largest value of the octave
};

// The noise at map record r (its centre on the plane of the hex grid), for
// one stream `seed` and a set of octaves; 0 .. the sum of the amplitudes.
int NoiseAt(uint64_t seed, const std::vector<Octave>& octaves, int r);

}  // namespace vardun::worldgen
