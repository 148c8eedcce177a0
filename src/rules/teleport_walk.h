// The way a wizard's teleport takes: six rounds towards the target field,
// each to the neighbour nearest to it. Shared by the teleport command and the
// check of the teleport orders.
#pragma once

#include <array>

namespace vardun {

inline constexpr int kTeleportRounds = 6;

// The fields a teleport passes through from map record `from` towards `to`:
// six rounds, each to the neighbour nearest the target (the lowest direction
// among equals), staying put once there. Neighbours outside the map are never
// taken. The last element is the landing.
std::array<int, kTeleportRounds> TeleportWalk(int from, int to);

}  // namespace vardun
