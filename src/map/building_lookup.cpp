/*
 * Scans a building file from record 2 for the first record naming a map field; mapBuffer keeps the
 * last map record read.
 */
#include "map/building_lookup.h"

namespace vardun {

int FindBuildingRecord(const BuildingFile& buildings, const LandFile& land, MapRecordNo r,
                       MapRecord& mapBuffer) {
  const int last = buildings.lastRecord();
  for (int k = 2; k <= last; ++k) {
    auto b = buildings.Read(k);
    if (!b) continue;
    if (auto m = land.Read(b->mapRecord)) mapBuffer = *m;
    if (b->mapRecord == r) return k;
  }
  return 0;
}

}  // namespace vardun
