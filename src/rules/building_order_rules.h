// Whose territory a building order needs: its own field, and for roads and
// bridges the neighbours across the edges of its mask. Shared by " (7) Bau
// checken " and the check of the turn's input files.
#pragma once

#include <optional>
#include <string>

#include "gamefiles/map_store.h"

namespace vardun {

// The field whose ownership rejects an order of realm `realm` (the realm
// marker's text), or nullopt when the order concerns the realm's own
// territory only. Roads ("S") and bridges ("B") also need the neighbours
// across the edges of their mask (south-east, south-west, west); when
// several fail, the last one tested is named. A field the index does not
// know, or a neighbour off the map, is no one's territory: the order's own
// field is named then.
std::optional<int> BuildingOrderFailingField(const OpenMap& map, const std::string& realm,
                                             const std::string& kind, int fieldNumber,
                                             int edgeMask);

}  // namespace vardun
