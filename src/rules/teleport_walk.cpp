/*
 * Walks greedily over the hex map, judging each neighbour of the present field only by its
 * distance to the target.
 */
#include "rules/teleport_walk.h"

#include "gamefiles/hex.h"

namespace vardun {

namespace {

bool OnMap(int r) {
  return r >= 1 && r <= kMapRecords;
}

}  // namespace

std::array<int, kTeleportRounds> TeleportWalk(int from, int to) {
  std::array<int, kTeleportRounds> walk{};
  int p = from;
  for (int round = 0; round < kTeleportRounds; ++round) {
    if (p != to) {
      int best = 0;
      int bestDistance = 0;
      for (HexDirection k : kHexDirections) {
        const int q = HexNeighbour(p, k);
        if (!OnMap(q)) continue;
        const int d = HexDistance(q, to);
        // Neighbours that reach this point are 1 or higher, so best == 0 means no candidate yet;
        // the strict < keeps the earlier direction on a tie.
        if (best == 0 || d < bestDistance) {
          best = q;
          bestDistance = d;
        }
      }
      if (best != 0) p = best;
    }
    walk[round] = p;
  }
  return walk;
}

}  // namespace vardun
