// " (8) (11) Teleport ": the wizards jump towards their target fields, at most
// six fields, before the movement (tele1.dat) or after it (tele2.dat); what
// they see around the landing enters the realm's territory list, and a
// landing on water, on a volcano or short of the target is reported.
#pragma once

#include <array>

#include "console/session.h"

namespace vardun {

// The fields a teleport passes through from map record `from` towards `to`:
// six rounds, each to the neighbour nearest the target (the lowest direction
// among equals), staying put once there. Neighbours outside the map are never
// taken.
std::array<int, 6> TeleportWalk(int from, int to);

void Teleport(Session& s);

}  // namespace vardun
