// The generated world is consistent: the army letters, building flags,
// territory lists, deposits and orders agree with each other and with the
// map, on games of a few seeds and all sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "console/shared_state.h"
#include "gamefiles/hex.h"
#include "rules/game_tables.h"
#include "worldgen/generated_game.h"

namespace vardun {
namespace {

using test::Generated;
using test::LoadedGame;
using test::RealmFiles;

// Column 0 of the terrain table is the height level; the slope rules below compare these levels
// and not the terrain numbers.
int Height(const MapRecord& m) {
  return BuiltInTables().terrain[m.terrain][0];
}

// Text fields of the records are padded with blanks to a fixed width. A field of blanks alone
// becomes the empty string, which is what a map field without armies is compared with.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// One parameter set of the suite. Equal pairs lead to the same cached game.
struct Case {
  uint64_t seed;
  GameSize size;
};

// The fixture holds no game of its own: game() hands out the one Generated keeps, so the tests of
// one case share it and must only read it. The pointers of AllRealms lead into that same game and
// stay good for the whole run.
class GeneratedWorld : public ::testing::TestWithParam<Case> {
 protected:
  const LoadedGame& game() const { return Generated(GetParam().seed, GetParam().size); }
  std::vector<const RealmFiles*> AllRealms() const {
    std::vector<const RealmFiles*> out;
    for (const RealmFiles& r : game().realms) out.push_back(&r);
    out.push_back(&game().monsters);
    return out;
  }
};

TEST_P(GeneratedWorld, ArmyLettersOfTheMapAreExactlyTheArmiesOnTheField) {
  const LoadedGame& g = game();
  std::vector<std::string> expected(kMapRecords + 1);
  for (const RealmFiles* realm : AllRealms()) {
    ASSERT_FALSE(realm->armies.empty()) << realm->letter;
    for (const ArmyRecord& a : realm->armies) {
      ASSERT_GE(a.mapRecord.value(), 1);
      ASSERT_LE(a.mapRecord.value(), kMapRecords);
      // A realm's letter is entered once however many armies it has there, and the letters follow
      // the order of AllRealms, A to P and then Q. Two armies of C, one of A and a monster on a
      // field must read "ACQ" on the map.
      std::string& letters = expected[static_cast<std::size_t>(a.mapRecord.value())];
      if (letters.find(realm->letter) == std::string::npos) letters += realm->letter;
    }
  }
  for (int r = 1; r <= kMapRecords; ++r)
    ASSERT_EQ(Trimmed(g.at(r).armies), expected[static_cast<std::size_t>(r)]) << "record " << r;
}

TEST_P(GeneratedWorld, EveryArmyStandsWhereItsClassCanStand) {
  for (const RealmFiles* realm : AllRealms()) {
    for (const ArmyRecord& a : realm->armies) {
      const MapRecord& f = game().at(a.mapRecord);
      const int cls = a.number / 100;
      const std::string kind = Trimmed(a.kind);
      SCOPED_TRACE(std::string(1, realm->letter) + " " + std::to_string(a.number));
      EXPECT_NE(f.fieldNumber.value(), 0) << "outside play";
      EXPECT_NE(f.terrain, 4) << "on a volcano";
      const bool onWater = f.terrain == 1;
      // Monsters follow rules of their own and leave the loop before the class rules: numbers
      // above 900, RK on water and Dr on land.
      if (realm->letter == 'Q') {
        EXPECT_GT(a.number, 900);
        EXPECT_EQ(onWater, kind == "RK");
        EXPECT_TRUE(kind == "RK" || kind == "Dr");
        continue;
      }
      // An equality, so it binds both ways: classes 4 and 5 must be on water and every other class
      // must be on land.
      EXPECT_EQ(onWater, cls == 4 || cls == 5);
      // Indexed by class: army 203 is class 2 and must be of kind K. The empty first entry only
      // keeps the positions right.
      const char* kinds[] = {"", "A", "K", "R", "TS", "KS"};
      if (cls >= 1 && cls <= 5) {
        EXPECT_EQ(kind, kinds[cls]);
      }
      if (cls == 6) {
        // The length is tested first, so the third character, the level, exists when it is read.
        EXPECT_TRUE(kind.size() == 3 && kind[0] == 'Z' && kind[2] >= '1');
      }
      if (cls == 7) {
        EXPECT_EQ(kind, "HS");
      }
    }
  }
}

TEST_P(GeneratedWorld, BuildingFlagsAndBuildingRecordsAgree) {
  const LoadedGame& g = game();
  // One set for all realms, so a field built on by two different realms is found as surely as one
  // listed twice by the same realm.
  std::set<int> recorded;
  for (const RealmFiles& realm : g.realms) {
    ASSERT_FALSE(realm.buildings.empty());
    // The first building of every realm is its finished capital. TheCapitalsAreLinkedByLand
    // depends on this when it takes front() as the capital.
    EXPECT_EQ(realm.buildings.front().kind, 'H');
    EXPECT_TRUE(realm.buildings.front().buildMonths.finished);
    for (const BuildingRecord& b : realm.buildings) {
      const MapRecord& f = g.at(b.mapRecord);
      EXPECT_GT(f.building, 0) << realm.letter << " " << b.mapRecord.value();
      EXPECT_EQ(f.owner, realm.letter) << b.mapRecord;
      EXPECT_TRUE(recorded.insert(b.mapRecord.value()).second)
          << "two buildings on " << b.mapRecord.value();
      const BuildingKind* kind = FindBuildingKind(b.kind);
      ASSERT_NE(kind, nullptr);
      if (!b.buildMonths.finished) {
        // A site still under construction must have fewer months behind it than its kind needs, or
        // it would have to be marked finished.
        EXPECT_LT(b.buildMonths.months, kind->months);
      }
      // The capacity is a limit for all months together, so the bookings are added up before the
      // comparison.
      float booked = 0;
      for (float v : b.armamentByMonth) booked += v;
      EXPECT_LE(booked, static_cast<float>(kind->capacity));
    }
  }
  // The records were checked against the map above; this is the way back, and it catches a flag
  // that no realm's building accounts for.
  for (int r = 1; r <= kMapRecords; ++r)
    if (g.at(r).building > 0) {
      EXPECT_EQ(recorded.count(r), 1u) << "flag without building " << r;
    }
}

TEST_P(GeneratedWorld, TerritoryListsAreSortedAndTrueToTheMap) {
  const LoadedGame& g = game();
  for (const RealmFiles& realm : g.realms) {
    SCOPED_TRACE(std::string(1, realm.letter));
    EXPECT_EQ(realm.territoryLastRecord, static_cast<int>(realm.territory.size()) + 1);
    std::set<int> listed;
    for (std::size_t i = 0; i < realm.territory.size(); ++i) {
      const TerritoryRecord& e = realm.territory[i];
      if (i > 0) {
        // Strictly ascending, so the list is sorted and also free of duplicates.
        ASSERT_LT(realm.territory[i - 1].mapRecord, e.mapRecord);
      }
      listed.insert(e.mapRecord.value());
      const MapRecord& f = g.at(e.mapRecord);
      // A field without an owner is entered as '1' and not as the blank the map uses for it.
      EXPECT_EQ(e.seenOwner, f.HasOwner() ? f.owner : '1') << e.mapRecord;
      EXPECT_TRUE(e.reportMark == '0' || e.reportMark == '1');
      if (e.seenOwner == realm.letter) {
        // Own fields must have the report mark; for the others both values are allowed.
        EXPECT_EQ(e.reportMark, '1');
      }
    }
    // Its own fields and everything within two steps of its armies and buildings.
    for (int r = 1; r <= kMapRecords; ++r)
      if (g.at(r).owner == realm.letter) {
        EXPECT_EQ(listed.count(r), 1u) << r;
      }
    std::vector<int> seen;
    for (const ArmyRecord& a : realm.armies) seen.push_back(a.mapRecord.value());
    for (const BuildingRecord& b : realm.buildings) seen.push_back(b.mapRecord.value());
    // With 100 records to a row, the window reaches three rows up and down. It is cut off at the
    // ends of the map and spares measuring the distance to all 10000 records for each army and
    // building.
    for (int centre : seen)
      for (int r = std::max(1, centre - 300); r <= std::min(kMapRecords, centre + 300); ++r)
        if (HexDistance(centre, r) <= 2) {
          EXPECT_EQ(listed.count(r), 1u) << r << " near " << centre;
        }
  }
}

TEST_P(GeneratedWorld, DepositsAndTheirPointersAgree) {
  const LoadedGame& g = game();
  EXPECT_GE(g.mines.size(), 130u);
  EXPECT_LE(g.mines.size(), 170u);
  int pointers = 0, found = 0, worked = 0;
  for (int r = 1; r <= kMapRecords; ++r) {
    // The pointer counts from 1 and 0 means no deposit, hence the m - 1 into the list.
    const int m = g.at(r).mine;
    if (m == 0) continue;
    ++pointers;
    ASSERT_LE(m, static_cast<int>(g.mines.size()));
    EXPECT_EQ(g.mines[static_cast<std::size_t>(m - 1)].mapRecord.value(), r);
  }
  // Each pointer led to a deposit that names the same field, so no two fields share one. Equal
  // counts then leave no deposit without a pointer.
  EXPECT_EQ(pointers, static_cast<int>(g.mines.size()));
  for (const MineRecord& d : g.mines) {
    EXPECT_NE(std::string("EZKSGD").find(d.kind), std::string::npos);
    EXPECT_GT(d.yield, 0);
    const MapRecord& f = g.at(d.mapRecord);
    EXPECT_NE(f.terrain, 1);
    // The case of the finder's letter tells the state: small for a deposit that is only found,
    // capital for one that is worked. The worked ones are then compared with the owner of the
    // field.
    if (d.finder >= 'a' && d.finder <= 'z') ++found;
    if (d.finder >= 'A' && d.finder <= 'Z') {
      ++worked;
      EXPECT_EQ(d.finder, f.owner) << "a worked mine lies on its realm's land";
    }
  }
  EXPECT_GE(found, 1);
  EXPECT_GE(worked, 1);
  EXPECT_LE(worked, 2);
}

// The markers of the terrain table and the height levels, read the way the
// movement prices a step: riders and wizards use column 4, transport ships
// 5, warships 6, everyone else column 2.
bool StepIsPossible(const LoadedGame& g, int number, int from, int direction) {
  const int to = HexNeighbourAt(from, direction);
  // Border fields have field number 0 and can't be entered. The range comes first because a
  // neighbour's number may lie outside the map.
  if (to < 1 || to > kMapRecords || g.at(to).fieldNumber.value() == 0) return false;
  const int cls = number / 100;
  const int column = cls == 3 || cls == 6 ? 4 : cls == 4 ? 5 : cls == 5 ? 6 : 2;
  const int cost = BuiltInTables().terrain[g.at(to).terrain][column];
  // These four values close the terrain to the column's armies; any other value is a price, and
  // its amount doesn't matter here.
  if (cost == 920 || cost == 940 || cost == 960 || cost == 980) return false;
  // One level up or down can be climbed, two can't. Only the terrain entered is looked up in the
  // table, but both fields count for the height.
  return std::abs(Height(g.at(from)) - Height(g.at(to))) <= 1;
}

TEST_P(GeneratedWorld, EveryRouteStartsWithAStepTheArmyCanTake) {
  const LoadedGame& g = game();
  // Counted over all realms together, since the deliberate mistakes occur once in the whole game
  // and not once for each realm.
  int routes = 0, unknown = 0, elsewhere = 0, miscounted = 0;
  for (const RealmFiles& realm : g.realms) {
    ASSERT_FALSE(realm.orders.empty()) << realm.letter;
    for (const OrderLine& o : realm.orders) {
      const int number = static_cast<int>(o.armyNumber());
      // Head counts are written as they will be after this turn's armament.
      const ArmyRecord* army = nullptr;
      for (const ArmyRecord& a : realm.armed)
        if (a.number == number) army = &a;
      if (army == nullptr) {
        ++unknown;
        // An order for an unknown army has nothing to be compared with, and leaving here keeps it
        // out of the other two mistake counts.
        continue;
      }
      const int start = g.index[static_cast<std::size_t>(o.startField())];
      if (start != army->mapRecord.value()) ++elsewhere;
      if (static_cast<int>(o.count()) != army->count) ++miscounted;
      EXPECT_EQ(o.kind(), Trimmed(army->kind));
      EXPECT_EQ(static_cast<int>(o.leaders()), army->leaders);
      // An empty route is treated like one that starts with 0: the army stays where it is and
      // there is no step to test.
      const char first = o.route().empty() ? '0' : o.route()[0];
      if (first == '0') continue;
      ++routes;
      ASSERT_TRUE(first >= '1' && first <= '6') << o.text;
      // The step is tried from the field where the army really stands. The order with the wrong
      // start field is thus held to the same rule as the rest.
      EXPECT_TRUE(StepIsPossible(g, number, army->mapRecord.value(), first - '0'))
          << realm.letter << ": " << o.text;
    }
  }
  EXPECT_GT(routes, 16 * 3);
  // The three deliberate mistakes for the start control.
  EXPECT_EQ(unknown, 1);
  EXPECT_EQ(elsewhere, 1);
  EXPECT_EQ(miscounted, 1);
}

TEST_P(GeneratedWorld, TheCapitalsAreLinkedByLand) {
  const LoadedGame& g = game();
  std::vector<bool> reached(kMapRecords + 1, false);
  // A breadth-first search from the capital of realm A. A field is marked when it is put in the
  // queue and not when it is taken out, so it enters once and the search ends.
  std::vector<int> queue = {g.realms.front().buildings.front().mapRecord.value()};
  reached[static_cast<std::size_t>(queue.front())] = true;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (int d = 1; d <= 6; ++d) {
      const int n = HexNeighbourAt(queue[head], d);
      if (n < 1 || n > kMapRecords || reached[static_cast<std::size_t>(n)]) continue;
      // Number 201 selects column 2 of the terrain table. Water is ruled out separately, so that
      // the link found is by land whatever the table says about it.
      if (g.at(n).terrain == 1 || !StepIsPossible(g, 201, queue[head], d)) continue;
      reached[static_cast<std::size_t>(n)] = true;
      queue.push_back(n);
    }
  }
  for (const RealmFiles& realm : g.realms)
    EXPECT_TRUE(reached[static_cast<std::size_t>(realm.buildings.front().mapRecord.value())])
        << realm.letter;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedWorld,
                         ::testing::Values(Case{1, GameSize::kSmall}, Case{2, GameSize::kSmall},
                                           Case{77, GameSize::kSmall}, Case{1, GameSize::kStandard},
                                           Case{3, GameSize::kLarge}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // The name of the case, such as small_seed77. It must be different for
                           // each case and made of letters, digits and underscores, as GoogleTest
                           // requires.
                           const char* size = info.param.size == GameSize::kSmall      ? "small"
                                              : info.param.size == GameSize::kStandard ? "standard"
                                                                                       : "large";
                           return std::string(size) + "_seed" + std::to_string(info.param.seed);
                         });

TEST(GeneratedLand, IsWaterAroundAndMostlyGentle) {
  const LoadedGame& g = Generated(1, GameSize::kStandard);
  int pairs = 0, steep = 0;
  std::set<int> terrains;
  for (int r = 1; r <= kMapRecords; ++r) {
    const MapRecord& f = g.at(r);
    terrains.insert(f.terrain);
    // The complement of the fields in play: rows 0 and 99 and column 0. Record 10000 gives row 100
    // but column 0, so it is caught too.
    const bool border = r / 100 == 0 || r / 100 == 99 || r % 100 == 0;
    if (border) {
      EXPECT_EQ(f.terrain, 1) << r;
      EXPECT_EQ(f.owner, ' ') << r;
      continue;
    }
    // Water and volcanoes would bring in height steps that say nothing about the walkable land, so
    // they are left out on both sides of a pair.
    if (f.terrain == 1 || f.terrain == 4) continue;
    for (int d = 1; d <= 3; ++d) {
      const MapRecord& n = g.at(HexNeighbourAt(r, d));
      if (n.terrain == 1 || n.terrain == 4) continue;
      ++pairs;
      if (std::abs(Height(f) - Height(n)) > 1) ++steep;
    }
  }
  EXPECT_EQ(terrains.size(), 8u) << "every terrain occurs";
  EXPECT_GT(steep, 0) << "a few cliffs";
  // Fewer than one pair in 200 may be steep: of 10000 pairs at most 49.
  EXPECT_LT(steep * 200, pairs) << "but steps of two levels are rare";
}

TEST(GeneratedLand, HasRiversRoadsAndBridges) {
  const LoadedGame& g = Generated(1, GameSize::kStandard);
  int rivers = 0, roads = 0, bridges = 0;
  for (int r = 1; r <= kMapRecords; ++r) {
    const MapRecord& f = g.at(r);
    rivers += f.rivers != 0;
    roads += f.roads != 0;
    bridges += f.bridges != 0;
    // Each bit is one side of the field, and a bridge needs the same bit in both other masks.
    // Bridge 2 with rivers 6 and roads 3 passes; with rivers 4 the rest is 2 and the check fails.
    EXPECT_EQ(f.bridges & ~f.rivers, 0) << "a bridge spans a river, " << r;
    EXPECT_EQ(f.bridges & ~f.roads, 0) << "and carries a road, " << r;
    // Only the three lowest bits are in use, so no value goes above 7.
    EXPECT_EQ((f.rivers | f.roads | f.bridges) & ~7, 0);
    if (f.terrain == 1) {
      EXPECT_EQ(f.roads, 0) << r;
    }
  }
  EXPECT_GT(rivers, 60);
  EXPECT_GT(roads, 40);
  EXPECT_GT(bridges, 0);
}

TEST(GeneratedSizes, GrowFromSmallToTheLargestTheListsAllow) {
  const LoadedGame& small = Generated(3, GameSize::kSmall);
  const LoadedGame& large = Generated(3, GameSize::kLarge);
  for (std::size_t i = 0; i < 16; ++i) {
    const RealmFiles& s = small.realms[i];
    const RealmFiles& l = large.realms[i];
    EXPECT_LE(s.armies.size(), 10u);
    EXPECT_GE(s.buildings.size(), 2u);
    EXPECT_LE(s.buildings.size(), 4u);
    EXPECT_GE(l.armies.size(), 180u);
    EXPECT_LE(l.armies.size(), 190u);
    EXPECT_GE(l.buildings.size(), 120u);
    EXPECT_LE(l.buildings.size(), 190u);
    EXPECT_GE(l.territory.size(), 1000u) << l.letter;
    // A new set for each realm: an army number must be unique within its realm, while two realms
    // may use the same one.
    std::set<int> numbers;
    for (const ArmyRecord& a : l.armies) EXPECT_TRUE(numbers.insert(a.number).second);
    EXPECT_GT(l.header.treasury, 0);
  }
}

}  // namespace
}  // namespace vardun
