/*
 * Produces the movement orders as lines of text. MovementOrders deals out the mistakes and calls
 * RealmOrders for one realm after another; that picks a mine search, a conquering march from
 * RouteTo or a stroll from WanderingRoute for an army, and Line formats the result. Routes are
 * strings of direction digits 1 to 6. One random stream is passed by reference through all realms,
 * so an added or dropped draw shifts the orders that follow it. MonsterOrders builds its lines on
 * its own, without testing the terrain.
 */
#include "worldgen/orders_gen.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/game_names.h"
#include "rules/game_tables.h"
#include "rules/monster_route.h"
#include "worldgen/moves.h"

namespace vardun::worldgen {
namespace {

std::size_t At(int r) {
  return static_cast<std::size_t>(r);
}

// Three directions further round the circle of 1 to 6: 1 gives 4, 5 gives 2.
int Opposite(int d) {
  return (d + 2) % 6 + 1;
}

// A wandering route: mostly straight on, never back the way it came unless
// there is no other way, every step one the army can take.
std::string WanderingRoute(const World& w, int number, bool conquering, int from, int steps,
                           WorldRng& rng) {
  std::string route;
  int at = from, last = 0;
  for (int i = 0; i < steps; ++i) {
    int weights[7] = {};
    int total = 0;
    for (int d = 1; d <= 6; ++d) {
      if (!StepPossible(w, number, conquering, at, d)) continue;
      int weight = 2;
      if (last != 0) {
        // The smaller way round between the two directions, 0 to 3. With last 6 and d 1 the two
        // sides are 1 and 5, so it is a turn of 1 and weighs 3. A turn of 3 is the way back and
        // weighs 0.
        const int turn = std::min((d - last + 6) % 6, (last - d + 6) % 6);
        weight = turn == 0 ? 6 : turn == 1 ? 3 : turn == 2 ? 1 : 0;
      }
      weights[d] = weight;
      total += weight;
    }
    // On the first step a total of 0 means that no direction is possible, and the route stays
    // empty. Later the way back may still be open, hidden by its weight of 0, so it is tested by
    // itself.
    if (total == 0) {
      if (last != 0 && StepPossible(w, number, conquering, at, Opposite(last))) {
        weights[Opposite(last)] = 1;
        total = 1;
      } else {
        break;
      }
    }
    // Draws a direction in proportion to its weight; total must be above 0 here. On open land
    // after a step in direction 1 the weights are 6, 3, 1, 0, 1, 3, total 14: an x of 7 leaves 1
    // after direction 1, which is below 3, so direction 2 is taken.
    int x = rng.Below(total), d = 1;
    while (x >= weights[d]) x -= weights[d++];
    route += static_cast<char>('0' + d);
    at = Neighbour(at, d);
    last = d;
  }
  return route;
}

// The shortest route (at most `reach` steps) to a field for which `goal`
// holds, over steps of a conquering march; empty when there is none.
template <typename Goal>
std::string RouteTo(const World& w, int number, int from, int reach, Goal goal, int* end) {
  // Breadth-first search: fields leave the queue in order of depth, so the first one that meets
  // the goal is a nearest one. A depth of -1 marks a field not yet reached, and parent records
  // where it was entered from.
  std::vector<int> parent(kMapRecords + 1, 0), depth(kMapRecords + 1, -1);
  std::vector<int> queue = {from};
  depth[At(from)] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int a = queue[head];
    if (a != from && goal(a)) {
      std::string route;
      // Walks back from the goal to the start, so the digits come out last step first and are
      // reversed below.
      for (int r = a; r != from; r = parent[At(r)])
        route += static_cast<char>('0' + DirectionBetween(parent[At(r)], r));
      std::reverse(route.begin(), route.end());
      *end = a;
      return route;
    }
    // Fields at the full reach have had their goal test above; they are just not expanded further.
    if (depth[At(a)] >= reach) continue;
    for (int d = 1; d <= 6; ++d) {
      const int b = Neighbour(a, d);
      if (!IsPlayable(b) || depth[At(b)] >= 0 || !StepPossible(w, number, true, a, d)) continue;
      depth[At(b)] = depth[At(a)] + 1;
      parent[At(b)] = a;
      queue.push_back(b);
    }
  }
  return {};
}

std::string Pad(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string RightAligned(long long n, std::size_t width) {
  std::string s = std::to_string(n);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

struct Order {
  int number;
  int startField;  // field number
  std::string route;
  long long count;
  std::string kind;
  int leaders;
  std::string actions = "-";
  std::string targets = "-";
};

// The widths are minimums: a longer route or number is written whole and pushes the rest of the
// line to the right. An empty route is written as 0.
std::string Line(const Order& o) {
  return std::to_string(o.number) + " " + FieldNo4(o.startField) + " " +
         Pad(o.route.empty() ? "0" : o.route, 9) + RightAligned(o.count, 6) + " " + Pad(o.kind, 3) +
         " " + RightAligned(o.leaders, 2) + " " + Pad(o.actions, 4) + " - " + o.targets;
}

std::string TrimmedKind(const std::string& kind) {
  std::string k = kind;
  while (!k.empty() && k.back() == ' ') k.pop_back();
  return k;
}

// Kinds of mistakes the start control reports.
enum class Slip { kNone, kStartField, kCount, kUnknownArmy };

std::vector<std::string> RealmOrders(const World& w, const WorldRealm& realm,
                                     const std::vector<TeleportOrder>& teleports,
                                     const std::vector<Reinforcement>& reinforced, Slip slip,
                                     WorldRng& rng) {
  std::vector<std::string> lines;
  lines.push_back("Befehle Reich " + std::string(1, realm.letter) + " (" + RealmName(realm.letter) +
                  ")");
  lines.push_back("Spielzug " + std::to_string(w.turn));
  // The most conquering marches one realm may get; a march counts only once RouteTo has found a
  // route for it.
  const int conquests = w.size == GameSize::kLarge ? 8 : w.size == GameSize::kStandard ? 2 : 1;
  int conquering = 0;
  bool slipped = slip == Slip::kNone;
  for (const WorldArmy& a : realm.armies) {
    bool teleporting = false;
    for (const TeleportOrder& t : teleports)
      teleporting |= t.realm == realm.letter && t.number == a.number;
    if (teleporting || !rng.Percent(82)) continue;
    Order o{a.number, FieldNumberOf(a.mapRecord), "", a.count, TrimmedKind(a.kind), a.leaders};
    // The player counts in what this turn's armament adds.
    for (const Reinforcement& r : reinforced)
      if (r.realm == realm.letter && r.number == a.number) {
        o.count += r.count;
        o.leaders += r.leaders;
      }
    const int cls = a.number / 100;
    const WorldField& here = w.at(a.mapRecord);
    // mine is a deposit's index plus one, with 0 for none, so it must be tested before the deposit
    // is looked up.
    if (cls == 1 && here.mine != 0 && w.deposits[At(here.mine - 1)].finder != realm.letter &&
        rng.Percent(70)) {
      // Workers on a deposit search it where they stand.
      o.route = "0";
      o.actions = "MS" + std::to_string(rng.Between(1, 3));
    } else if (((cls == 2 && a.count >= 1000) || (cls == 3 && a.count >= 500)) &&
               conquering < conquests && rng.Percent(60)) {
      // A conquering march against a neighbour ("A") or into unowned land
      // ("E").
      int end = 0;
      // Tries an attack first in 60 of 100 cases, then falls back to unowned land. If neither
      // search finds a route, o.route stays empty and the army wanders instead, with its action
      // still "-".
      for (const bool attack : {rng.Percent(60), false}) {
        o.route = RouteTo(
            w, a.number, a.mapRecord, attack ? 12 : 7,
            [&](int r) {
              const WorldField& f = w.at(r);
              if (f.terrain == kWater) return false;
              return attack ? f.owner != ' ' && f.owner != realm.letter : f.owner == ' ';
            },
            &end);
        if (o.route.empty()) continue;
        o.actions = attack ? "A" : "E";
        o.targets = attack ? (rng.Percent(25) ? "*" : std::string(1, w.at(end).owner)) : "-";
        ++conquering;
        break;
      }
    }
    // Also reached by armies whose search for a conquest failed. An army that cannot take a single
    // step gets no line at all.
    if (o.route.empty()) {
      o.route = WanderingRoute(w, a.number, false, a.mapRecord, rng.Between(3, 8), rng);
      if (o.route.empty()) continue;
    }
    // The mistake goes to the first army that gets this far, past every skip above, so it lands in
    // a line that is written.
    if (!slipped && slip == Slip::kStartField) {
      // The player wrote the field next to the army's.
      for (int d = 1; d <= 6 && !slipped; ++d) {
        const int n = Neighbour(a.mapRecord, d);
        if (IsPlayable(n)) {
          o.startField = FieldNumberOf(n);
          slipped = true;
        }
      }
    } else if (!slipped && slip == Slip::kCount) {
      // Added on top of the reinforcements, so that the count differs from the expected one: 1250
      // becomes 1350, 40 becomes 41.
      o.count += o.count >= 100 ? 100 : 1;
      slipped = true;
    }
    lines.push_back(Line(o));
  }
  if (slip == Slip::kUnknownArmy) {
    // Orders for riders that were never raised.
    int number = 399;
    // Counts down from 399 and checks all armies again after each step, as they need not be
    // sorted: with 399 and 398 taken it settles on 397.
    for (bool used = true; used && number > 300;) {
      used = false;
      for (const WorldArmy& a : realm.armies) used |= a.number == number;
      if (used) --number;
    }
    Order o{number, FieldNumberOf(realm.capital), "", 400, "R", 1};
    o.route = WanderingRoute(w, number, false, realm.capital, 4, rng);
    lines.push_back(Line(o));
  }
  return lines;
}

}  // namespace

std::vector<TextFileData> MovementOrders(const World& world,
                                         const std::vector<TeleportOrder>& teleports,
                                         const std::vector<Reinforcement>& reinforced,
                                         WorldRng rng) {
  // Three realms, each with one mistake.
  std::vector<int> realms;
  for (int i = 0; i < static_cast<int>(world.realms.size()); ++i) realms.push_back(i);
  rng.Shuffle(realms);
  std::vector<Slip> slips(world.realms.size(), Slip::kNone);
  const Slip kinds[] = {Slip::kStartField, Slip::kCount, Slip::kUnknownArmy};
  // The shuffled indices are distinct, so no realm gets two mistakes; with fewer than three realms
  // the last kinds are dropped.
  for (std::size_t k = 0; k < 3 && k < realms.size(); ++k) slips[At(realms[k])] = kinds[k];

  std::vector<TextFileData> out;
  for (std::size_t i = 0; i < world.realms.size(); ++i) {
    const WorldRealm& realm = world.realms[i];
    out.push_back({std::string(kOrderFileBase) + "." + realm.letter,
                   RealmOrders(world, realm, teleports, reinforced, slips[i], rng)});
  }
  return out;
}

TextFileData MonsterOrders(const World& world, WorldRng rng) {
  TextFileData t;
  t.name = kMonsterListFile;
  t.lines.push_back("Monster");
  t.lines.push_back("Reich Q");
  for (const WorldArmy& m : world.monsters.armies) {
    // Last turn's wandering: six directions, each turned from the one before.
    int d = rng.Between(1, 6);
    std::string route;
    for (int i = 0; i < 6; ++i) {
      // Each new direction is based on the one just written, so d must carry over between the
      // steps.
      d = TurnDirection(d, rng.Below(100));
      route += static_cast<char>('0' + d);
    }
    t.lines.push_back(std::to_string(m.number) + " " + FieldNo4(FieldNumberOf(m.mapRecord)) + " " +
                      route + " " + std::to_string(m.count) + " " + TrimmedKind(m.kind) +
                      "  -   A  -  *");
  }
  return t;
}

}  // namespace vardun::worldgen
