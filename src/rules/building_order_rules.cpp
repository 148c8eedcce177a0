/*
 * Finds the field whose owner stands in the way of a building order. The order's own field is
 * tested first and ends the check if it fails; only kinds "S" and "B" go on to the neighbours
 * picked by the edge mask.
 */
#include "rules/building_order_rules.h"

#include "gamefiles/hex.h"

namespace vardun {

std::optional<int> BuildingOrderFailingField(const OpenMap& map, const std::string& realm,
                                             const std::string& kind, int fieldNumber,
                                             int edgeMask) {
  auto field = map.ReadField(FieldNumber(fieldNumber));
  if (!field) return fieldNumber;
  auto owns = [&](const MapRecord& m) { return realm.size() == 1 && m.owner == realm[0]; };
  if (!owns(field->map)) return field->map.fieldNumber.value();
  if (kind != "S" && kind != "B") return std::nullopt;
  std::optional<int> failing;
  auto test = [&](HexDirection direction) {
    auto neighbour = map.Read(HexNeighbour(field->record, direction));
    if (!neighbour) {
      failing = field->map.fieldNumber.value();
    } else if (!owns(*neighbour)) {
      failing = neighbour->fieldNumber.value();
    }
  };
  // The mask is taken apart from the highest edge down: 5 tests south-east, leaves 1, skips
  // south-west and tests west. A later failure replaces an earlier one in `failing`.
  int mask = edgeMask;
  if (mask >= 4) {
    mask -= 4;
    test(HexDirection::kSouthEast);
  }
  if (mask >= 2) {
    mask -= 2;
    test(HexDirection::kSouthWest);
  }
  if (mask >= 1) test(HexDirection::kWest);
  return failing;
}

}  // namespace vardun
