#include "worldgen/building_orders_gen.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "worldgen/moves.h"
#include "worldgen/rivers.h"

namespace vardun::worldgen {
namespace {

std::string Field(int r) {
  return FieldNo4(FieldNumberOf(r));
}

bool Own(const World& w, int r, char letter) {
  return IsPlayable(r) && w.at(r).owner == letter;
}

// The edges a field keeps (south-east 4, south-west 2, west 1) as directions.
constexpr struct {
  int direction;
  int16_t bit;
} kOwnEdges[] = {{3, 4}, {4, 2}, {5, 1}};

// A road on the field's own edges towards own land that has none yet.
std::string RoadOrder(const World& w, const WorldRealm& realm, WorldRng& rng) {
  std::vector<int> own;
  for (int r = 1; r <= kMapRecords; ++r)
    if (Own(w, r, realm.letter) && w.at(r).terrain != kWater) own.push_back(r);
  rng.Shuffle(own);
  for (int r : own) {
    int mask = 0;
    for (const auto& e : kOwnEdges) {
      const int n = Neighbour(r, e.direction);
      if (Own(w, n, realm.letter) && LandStep(w, r, n) && (w.at(r).roads & e.bit) == 0 &&
          (w.at(r).rivers & e.bit) == 0)
        mask |= e.bit;
    }
    if (mask != 0) return "S " + Field(r) + " " + std::to_string(mask);
  }
  return {};
}

// A bridge over a river on an own edge between two own fields.
std::string BridgeOrder(const World& w, const WorldRealm& realm) {
  for (int r = 1; r <= kMapRecords; ++r) {
    if (!Own(w, r, realm.letter)) continue;
    for (const auto& e : kOwnEdges) {
      const WorldField& f = w.at(r);
      if ((f.rivers & e.bit) != 0 && (f.bridges & e.bit) == 0 &&
          Own(w, Neighbour(r, e.direction), realm.letter))
        return "B " + Field(r) + " " + std::to_string(e.bit);
    }
  }
  return {};
}

// A new building on an own field two or more steps from every other one.
std::string NewBuildingOrder(const World& w, const WorldRealm& realm, NameBook& names,
                             WorldRng& rng) {
  std::vector<int> free;
  for (int r = 1; r <= kMapRecords; ++r) {
    const WorldField& f = w.at(r);
    if (!Own(w, r, realm.letter) || f.building != 0 || f.terrain == kWater || f.terrain == kVolcano)
      continue;
    bool near = false;
    for (const WorldBuilding& b : realm.buildings) near |= Distance(b.mapRecord, r) < 2;
    if (!near) free.push_back(r);
  }
  if (free.empty()) return {};
  const char kind = rng.Percent(65) ? 'B' : 'S';
  return "W " + Field(rng.Pick(free)) + " 1 " + std::string(1, kind) + " " +
         names.BuildingName(kind);
}

// A road order on a field of another realm, or of no realm, that the realm
// knows.
std::string ForeignOrder(const World& w, const WorldRealm& realm) {
  for (bool ownedByOthers : {true, false})
    for (const TerritoryEntry& e : realm.territory) {
      const WorldField& f = w.at(e.mapRecord);
      if (!IsPlayable(e.mapRecord) || f.terrain == kWater || f.owner == realm.letter) continue;
      if ((f.owner != ' ') == ownedByOthers) return "S " + Field(e.mapRecord) + " 2";
    }
  return {};
}

}  // namespace

TextFileData BuildingOrders(const World& world, NameBook& names, WorldRng rng) {
  TextFileData t;
  t.name = kBuildingOrderFile;
  t.lines.push_back(Utf8ToCp437("Bauaufträge Spielzug ") + std::to_string(world.turn));
  // Two or three realms write an order for a field that is not theirs.
  std::vector<bool> foreign(world.realms.size(), false);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < world.realms.size(); ++i) order.push_back(i);
  rng.Shuffle(order);
  const std::size_t wrong = std::min<std::size_t>(order.size(), rng.Between(2, 3));
  for (std::size_t k = 0; k < wrong; ++k) foreign[order[k]] = true;
  std::size_t index = 0;
  for (const WorldRealm& realm : world.realms) {
    std::vector<std::string> orders;
    for (const WorldBuilding& b : realm.buildings)
      if (!b.finished)
        orders.push_back("W " + Field(b.mapRecord) + " " + std::to_string(rng.Between(1, 2)));
    if (rng.Percent(40))
      if (auto o = NewBuildingOrder(world, realm, names, rng); !o.empty()) orders.push_back(o);
    if (rng.Percent(70))
      if (auto o = RoadOrder(world, realm, rng); !o.empty()) orders.push_back(o);
    if (rng.Percent(50))
      if (auto o = BridgeOrder(world, realm); !o.empty()) orders.push_back(o);
    if (foreign[index++])
      if (auto o = ForeignOrder(world, realm); !o.empty()) orders.push_back(o);
    if (orders.empty()) continue;
    t.lines.push_back(std::string(1, realm.letter));
    for (std::string& o : orders) t.lines.push_back(std::move(o));
  }
  return t;
}

}  // namespace vardun::worldgen
