#include "gamefiles/building_lookup.h"

namespace vardun {

// The scan of records 2 .. end leaves in the buffer the field of the last
// building in that run whose map record exists; the index finds `end` (the
// building on r, or lastRecord when none stands there) and a walk back from it
// finds that last building, so the buffer comes out as after the whole scan.
int FindBuildingRecord(const BuildingFile& buildings, const LandFile& land, MapRecordNo r,
                       MapRecord& mapBuffer) {
  const int found = buildings.FindFirstOn(r);
  const int end = found != 0 ? found : buildings.lastRecord();
  for (int k = end; k >= 2; --k) {
    auto b = buildings.Read(k);
    if (!b) continue;
    if (auto m = land.Read(b->mapRecord)) {
      mapBuffer = *m;
      break;
    }
  }
  return found;
}

}  // namespace vardun
