/*
 * Rebuilds each realm's territory list from one flag per map record, set for the fields it owns
 * and for those its armies and buildings see.
 */
#include "worldgen/territory_gen.h"

namespace vardun::worldgen {

void SurveyTerritories(World& world, WorldRng rng) {
  std::vector<bool> known(kMapRecords + 1);
  for (WorldRealm& realm : world.realms) {
    std::fill(known.begin(), known.end(), false);
    auto see = [&](int r) {
      for (int s : SightPattern(r))
        if (s != 0) known[static_cast<std::size_t>(s)] = true;
    };
    for (int r = 1; r <= kMapRecords; ++r)
      if (world.at(r).owner == realm.letter) known[static_cast<std::size_t>(r)] = true;
    for (const WorldArmy& a : realm.armies) see(a.mapRecord);
    for (const WorldBuilding& b : realm.buildings) see(b.mapRecord);
    realm.territory.clear();
    for (int r = 1; r <= kMapRecords; ++r) {
      if (!known[static_cast<std::size_t>(r)]) continue;
      const char owner = world.at(r).owner;
      TerritoryEntry e;
      e.mapRecord = r;
      // A blank owner sorts before 'A' and becomes '1'.
      e.seenOwner = owner >= 'A' ? owner : '1';
      // Own fields take no draw; another known field is marked '0' in 15 of 100 cases.
      e.reportMark = owner == realm.letter || !rng.Percent(15) ? '1' : '0';
      realm.territory.push_back(e);
    }
  }
}

}  // namespace vardun::worldgen
