// Finding the building that stands on a field of the map, with the map
// record of every building examined read into the caller's buffer, as the
// field editor, the field tiles and the sight report rely on.
#pragma once

#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"

namespace vardun {

// The building on map record r: reads building records 2 .. lastRecord in
// order and, for each, the map record it stands on into `mapBuffer`, until
// one stands on r. Returns that building's record number, or 0. Afterwards
// `mapBuffer` holds the map record of the last building examined: the field r
// itself when one was found, otherwise the field of the realm's last building
// (a building whose map record does not exist leaves `mapBuffer` as it was).
int FindBuildingRecord(const BuildingFile& buildings, const LandFile& land, MapRecordNo r,
                       MapRecord& mapBuffer);
inline int FindBuildingRecord(const BuildingFile& buildings, const OpenMap& map, MapRecordNo r,
                              MapRecord& mapBuffer) {
  return FindBuildingRecord(buildings, map.land(), r, mapBuffer);
}

}  // namespace vardun
