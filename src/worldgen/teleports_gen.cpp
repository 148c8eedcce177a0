/*
 * Picks at most two wizards, from different realm entries, and turns their teleports into the text
 * of two order files. PlanTeleports walks the realms in random order and draws a landing field for
 * each chosen wizard; TeleportFile then filters that one list by file number, so it is called once
 * per file.
 */
#include "worldgen/teleports_gen.h"

#include "platform/format.h"
#include "platform/game_names.h"

namespace vardun::worldgen {
namespace {

bool GoodLanding(const World& w, int r) {
  return IsPlayable(r) && w.at(r).terrain != kWater && w.at(r).terrain != kVolcano;
}

}  // namespace

std::vector<TeleportOrder> PlanTeleports(const World& world, WorldRng rng) {
  std::vector<TeleportOrder> out;
  // Pointers are shuffled, so the order of the realms in the world stays as it is.
  std::vector<const WorldRealm*> order;
  for (const WorldRealm& realm : world.realms) order.push_back(&realm);
  rng.Shuffle(order);
  for (const WorldRealm* realm : order) {
    if (out.size() == 2) break;
    const WorldArmy* wizard = nullptr;
    // Integer division: numbers 600 to 699 match, and the first match is taken.
    for (const WorldArmy& a : realm->armies)
      if (a.number / 100 == 6) {
        wizard = &a;
        break;
      }
    if (wizard == nullptr) continue;
    // A skipped realm adds no order, so the next one tries for the same file.
    const int file = static_cast<int>(out.size()) + 1;
    // Before the movement: four to six fields away; after it: seven or eight.
    const int lo = file == 1 ? 4 : 7, hi = file == 1 ? 6 : 8;
    std::vector<int> targets;
    for (int r = 1; r <= kMapRecords; ++r) {
      const int d = Distance(wizard->mapRecord, r);
      if (d >= lo && d <= hi && GoodLanding(world, r)) targets.push_back(r);
    }
    if (targets.empty()) continue;
    out.push_back({realm->letter, wizard->number, rng.Pick(targets), file});
  }
  return out;
}

TextFileData TeleportFile(const World& world, const std::vector<TeleportOrder>& orders, int file) {
  TextFileData t;
  t.name = file == 1 ? kTeleportBeforeFile : kTeleportAfterFile;
  t.lines.push_back(file == 1 ? "Teleport vor der Bewegung" : "Teleport nach der Bewegung");
  t.lines.push_back("Spielzug " + std::to_string(world.turn));
  for (const TeleportOrder& o : orders) {
    // Without a matching order the file still gets its two heading lines.
    if (o.file != file) continue;
    t.lines.push_back(std::string(1, o.realm) + " " + std::to_string(o.number) + " " +
                      FieldNo4(FieldNumberOf(o.target)));
  }
  return t;
}

}  // namespace vardun::worldgen
