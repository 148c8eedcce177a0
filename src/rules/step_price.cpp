#include "rules/step_price.h"

#include "gamefiles/hex.h"
#include "platform/numbers.h"
#include "rules/hex_steps.h"

namespace vardun {
namespace {

constexpr int kMonsterHalfCost = 6;
constexpr int kRidersForConquest = 500;
constexpr int kWarriorsForConquest = 1000;

// Roads cost two thirds, to the nearest integer.
int OnRoad(int cost) {
  return static_cast<int>(RoundHalfEven(cost * 2.0 / 3.0));
}

bool Bit(int16_t bits, int16_t bit) {
  return (bits & bit) != 0;
}

class Pricer {
 public:
  Pricer(const LandFile& land, const TerritoryList& own, const TerrainCosts& table,
         const Marcher& army, int origin)
      : land_(land), own_(own), table_(table), army_(army), origin_(origin) {}

  StepPrice Price(int direction, Random& rng) {
    const int origin = origin_;
    StepPrice p;
    p.direction = direction > 6 ? direction - 6 : direction;
    const auto from = ReadFieldHead(land_, MapRecordNo(origin));
    int to = HexNeighbourAt(origin, p.direction);
    // The destination must be a field in play; nothing off it is read.
    auto field = Field(to);
    if (!from) return NoField(p, to);
    p.destination = to;
    if (army_.number > kLastArmyNumber) {
      // A monster of the sea ("RK") keeps to the water, a dragon ("Dr") to
      // the land, and every monster to the fields in play: it turns left or
      // right at random until its direction fits.
      int turns = 0;
      while (!field || WrongKindOfField(*field)) {
        if (++turns > kMaxMonsterTurns) {
          p.boxedIn = true;
          return p;
        }
        p.direction = rng.Next() < 0.5 ? p.direction + 1 : p.direction - 1;
        if (p.direction == 0) p.direction = 6;
        if (p.direction == 7) p.direction = 1;
        to = HexNeighbourAt(origin, p.direction);
        field = Field(to);
        p.destination = to;
      }
    }
    if (!field) return NoField(p, to);
    p.leave = LeaveCost(p, *from, *field);
    p.enter = EnterCost(p, *from, *field);
    return p;
  }

 private:
  // The record of a field in play; nullopt off the map, past land.dat's end
  // and on the border ring without a field number.
  std::optional<FieldHead> Field(int r) const {
    if (r < 1 || r > kMapRecords) return std::nullopt;
    auto f = ReadFieldHead(land_, MapRecordNo(r));
    if (f && !f->InPlay()) return std::nullopt;
    return f;
  }

  static StepPrice NoField(StepPrice p, int to) {
    p.noField = true;
    p.destination = to;
    return p;
  }

  int Height(const FieldHead& m) const { return HeightLevel(table_, m.terrain); }

  bool WrongKindOfField(const FieldHead& d) const {
    const int h = Height(d);
    return (army_.kindWord == "RK" && h != 0) || (army_.kindWord == "Dr" && h == 0);
  }

  // The conquest flag for a field being priced.
  bool ConquestStep(int r, const FieldHead& f) const {
    if (army_.action != 'A' && army_.action != 'E') return false;
    if (f.terrain == kTerrainWater) return false;
    const bool riders = army_.kindWord == "R" && army_.countWord >= kRidersForConquest;
    const bool warriors = army_.kindWord == "K" && army_.countWord >= kWarriorsForConquest;
    if (!riders && !warriors) return false;
    if (f.owner == army_.realm.value()) {
      // The realm's own field, reported to it already, is no conquest.
      const int i = own_.Find(r);
      if (i != 0 && own_.At(i).reportMark == kMarkReported) return false;
    }
    return true;
  }

  int HalfCostOf(const FieldHead& f, bool conquering) const {
    return HalfCost(table_, f.terrain,
                    CostColumnOnField(army_.number, conquering, army_.aboard, f.terrain));
  }

  // The edge bits of the step's edge: kept by the field left for directions
  // 3, 4, 5, by the field entered for 1, 2, 6.
  static bool EdgeSet(const FieldHead& from, const FieldHead& to, int d, int16_t FieldHead::*bits) {
    const int16_t bit = EdgeOfStep(1, d).bit;
    return Bit(EdgeKeptByOrigin(d) ? from.*bits : to.*bits, bit);
  }
  // A river on the step's edge without a bridge.
  static bool RiverUnbridged(const FieldHead& from, const FieldHead& to, int d) {
    return EdgeSet(from, to, d, &FieldHead::rivers) && !EdgeSet(from, to, d, &FieldHead::bridges);
  }

  int LeaveCost(StepPrice& p, const FieldHead& from, const FieldHead& to) {
    if (army_.number > kLastArmyNumber) return kMonsterHalfCost;
    p.conquestStep = ConquestStep(origin_, from);
    int cost = HalfCostOf(from, p.conquestStep);
    if (IsImpossibleHalfCost(cost)) cost = 0;
    road_ = EdgeSet(from, to, p.direction, &FieldHead::roads);
    if (road_) cost = OnRoad(cost);
    if (EdgeKeptByOrigin(p.direction) && RiverUnbridged(from, to, p.direction)) p.river = true;
    return cost;
  }

  int EnterCost(StepPrice& p, const FieldHead& from, const FieldHead& to) {
    const int hO = Height(from), hD = Height(to);
    if (from.terrain == kTerrainSwamp && !road_) p.originSwamp = true;
    p.destinationSwamp = to.terrain == kTerrainSwamp;
    if (army_.number > kLastArmyNumber) return kMonsterHalfCost;
    p.originHills = hO == 3;
    p.destinationHills = hD == 3;
    p.originMountains = hO == 4;
    p.destinationMountains = hD == 4;
    p.conquestStep = ConquestStep(p.destination, to);
    int cost = HalfCostOf(to, p.conquestStep);
    p.reason = ImpossibleReason(cost);
    switch (HeightStepBetween(hO, hD)) {
      case HeightStep::kClimb:
        cost *= kClimbFactor;
        break;
      case HeightStep::kTooHigh:
        cost = kHeightJumpCost;
        if (p.reason.empty()) p.reason = kTooHighReason;
        break;
      case HeightStep::kPassable:
        break;
    }
    if (!IsImpossibleHalfCost(cost)) {
      if (EdgeSet(from, to, p.direction, &FieldHead::roads)) {
        cost = OnRoad(cost);
        p.destinationSwamp = false;
      }
      if (!EdgeKeptByOrigin(p.direction) && RiverUnbridged(from, to, p.direction)) p.river = true;
    }
    return cost;
  }

  const LandFile& land_;
  const TerritoryList& own_;
  const TerrainCosts& table_;
  const Marcher& army_;
  const int origin_;
  // The leave cost found a road on the step's edge.
  bool road_ = false;
};

}  // namespace

StepPrice PriceStep(const LandFile& land, const TerritoryList& own, const TerrainCosts& table,
                    const Marcher& army, MapRecordNo origin, int direction, Random& rng) {
  return Pricer(land, own, table, army, origin.value()).Price(direction, rng);
}

}  // namespace vardun
