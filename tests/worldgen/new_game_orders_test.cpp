// The inputs of the first turn are what the turn's checks expect: armament
// orders mostly at arming places with a few that are rejected, building
// orders mostly on the realm's own land, conquering marches strong enough to
// conquer, teleports and monster orders that name real armies, and wizards
// whose level fits their age.
#include <gtest/gtest.h>

#include <set>

#include "gamefiles/building_orders.h"
#include "gamefiles/hex.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "worldgen/generated_game.h"

namespace vardun {
namespace {

using test::Generated;
using test::LoadedGame;
using test::RealmFiles;
using test::TempDir;

// A file that can't be read gives an empty list, so the callers' checks on the number of lines
// fail with a message where a dereference would crash.
std::vector<std::string> Lines(const LoadedGame& g, const std::string& name) {
  auto lines = ReadTextLines(GameDir(g.dir), name);
  return lines ? *lines : std::vector<std::string>{};
}

// The pointer leads into the realm's own list and is good as long as the loaded game lives. A
// field without a building of this realm gives null.
const BuildingRecord* BuildingOn(const RealmFiles& realm, int r) {
  for (const BuildingRecord& b : realm.buildings)
    if (b.mapRecord.value() == r) return &b;
  return nullptr;
}

// The arming place test of one field for realm R.
bool ArmingPlace(const LoadedGame& g, const RealmFiles& realm, int r) {
  // Callers pass neighbours and index entries unchecked, and these can be 0 or lie beyond the map,
  // so the range is tested before the map is read.
  if (r < 1 || r > kMapRecords) return false;
  const MapRecord& f = g.at(r);
  const BuildingRecord* b = BuildingOn(realm, r);
  // The null test has to stand before the look at the building, since the map's flag and the
  // realm's list are two separate sources.
  return f.owner == realm.letter && f.building > 0 && b != nullptr && b->buildMonths.finished;
}

// The hundreds of an army number choose the price: 305 is class 3 and costs 20 a head. Numbers
// outside classes 1 to 6 cost 0 and never index the table.
int Rate(int number) {
  const int rates[] = {0, 5, 10, 20, 500, 2000, 25000};
  const int cls = number / 100;
  return cls >= 1 && cls <= 6 ? rates[cls] : 0;
}

// Whether the armament check lets an order pass (without booking it).
bool ArmamentPasses(const LoadedGame& g, const RealmFiles& realm, const Words& w) {
  const int number = static_cast<int>(RoundHalfEven(WordValue(w[1])));
  // Orders name field numbers while map, armies and buildings use record numbers, so the target is
  // translated once and stays a record number from here on.
  const int target = g.index[static_cast<std::size_t>(WordValue(w[2]))];
  int place = 0;
  // Numbers 400 to 599 ordered on water can't have a building under them. The first of the six
  // neighbours that is an arming place serves them, and its capacity is the one charged.
  if (number >= 400 && number < 600 && g.at(target).terrain == 1) {
    for (int d = 1; d <= 6 && place == 0; ++d)
      if (ArmingPlace(g, realm, HexNeighbourAt(target, d))) place = HexNeighbourAt(target, d);
  } else if (ArmingPlace(g, realm, target)) {
    place = target;
  }
  if (place == 0) return false;
  // Never null here, because ArmingPlace accepts a field only if the realm has a building on it.
  const BuildingRecord* b = BuildingOn(realm, place);
  double booked = 0;
  for (float v : b->armamentByMonth) booked += v;
  // Item 5 costs 500 apiece on top of the heads: 200 heads of number 201 with 3 of these come to
  // 200 * 10 + 3 * 500 = 3500. An order that fills the capacity exactly still passes.
  const double cost = WordValue(w[3]) * Rate(number) + WordValue(w[5]) * 500;
  if (booked + cost > FindBuildingKind(b->kind)->capacity) return false;
  // A number the realm already has may only be strengthened where that army stands, which is
  // compared with the target and not with the arming place. An unused number founds a new army and
  // passes.
  for (const ArmyRecord& a : realm.armies)
    if (a.number == number) return a.mapRecord.value() == target;
  return true;
}

TEST(FirstTurnInputs, ArmamentOrdersMostlyPassAndAFewAreRejected) {
  for (uint64_t seed : {1, 2}) {
    const LoadedGame& g = Generated(seed, GameSize::kStandard);
    int passed = 0, rejected = 0;
    for (const RealmFiles& realm : g.realms) {
      const auto lines = Lines(g, "ruest." + std::string(1, realm.letter));
      // Two heading lines and at least one order; the orders start at index 2.
      ASSERT_GE(lines.size(), 3u) << realm.letter;
      for (std::size_t i = 2; i < lines.size(); ++i) {
        const Words w = SplitLine(lines[i]);
        ASSERT_GT(WordValue(w[1]), 0) << lines[i];
        (ArmamentPasses(g, realm, w) ? passed : rejected)++;
      }
    }
    EXPECT_GE(passed, 16 * 2) << seed;
    // One in each of five realms.
    EXPECT_EQ(rejected, 5) << seed;
  }
}

TEST(FirstTurnInputs, BuildingOrdersMostlyLieOnTheRealmsOwnLand) {
  for (uint64_t seed : {1, 2, 5}) {
    const LoadedGame& g = Generated(seed, GameSize::kSmall);
    const BuildingOrderFile file = ParseBuildingOrders(Lines(g, "bau.dat"));
    int valid = 0, rejected = 0, work = 0;
    for (const BuildingOrder& o : file.orders) {
      // One file holds the orders of all realms, so each line must give its realm before the
      // letter is taken from it.
      ASSERT_TRUE(o.realm.has_value()) << o.line;
      const char realm = o.realm->value();
      const int r = g.index[static_cast<std::size_t>(o.fieldNumber)];
      bool ok = g.at(r).owner == realm;
      if (o.kind == "S" || o.kind == "B") {
        ASSERT_GE(o.value, 1);
        ASSERT_LE(o.value, 7);
        // The value of kinds S and B is a sum of sides, each pair here being a bit and its
        // direction. Value 5 is 4 + 1, so the neighbours in directions 3 and 5 must belong to the
        // realm as well as the field itself.
        const int dirs[3][2] = {{4, 3}, {2, 4}, {1, 5}};
        for (const auto& [bit, d] : dirs)
          if ((o.value & bit) != 0) ok = ok && g.at(HexNeighbourAt(r, d)).owner == realm;
      } else {
        ASSERT_EQ(o.kind, "W");
        ++work;
      }
      (ok ? valid : rejected)++;
    }
    EXPECT_GE(work, 8) << "work on the building sites";
    EXPECT_GE(rejected, 2) << seed;
    EXPECT_LE(rejected, 3) << seed;
    EXPECT_GT(valid, 3 * rejected);
  }
}

TEST(FirstTurnInputs, ConqueringMarchesAreStrongEnough) {
  const LoadedGame& g = Generated(1, GameSize::kLarge);
  int marches = 0;
  for (const RealmFiles& realm : g.realms)
    for (const OrderLine& o : realm.orders) {
      const std::string a = o.actions();
      if (a != "A" && a != "E") continue;
      ++marches;
      // The bar depends on the kind: 1000 heads for K, 500 for R. No other kind may be given a
      // march with these actions.
      const bool strong =
          (o.kind() == "K" && o.count() >= 1000) || (o.kind() == "R" && o.count() >= 500);
      EXPECT_TRUE(strong) << o.text;
      if (a == "A") {
        EXPECT_NE(o.targets(), "-") << o.text;
      }
    }
  EXPECT_GE(marches, 16);
}

TEST(FirstTurnInputs, TeleportsAndMonsterOrdersNameRealArmies) {
  const LoadedGame& g = Generated(2, GameSize::kStandard);
  for (int file = 1; file <= 2; ++file) {
    const auto lines = Lines(g, "tele" + std::to_string(file) + ".dat");
    ASSERT_EQ(lines.size(), 3u);
    const Words w = SplitLine(lines[2]);
    // The realm letter is also the position in the list, which LoadGame fills from A to P: C is
    // entry 2.
    const RealmFiles& realm = g.realms[static_cast<std::size_t>(w[1][0] - 'A')];
    const ArmyRecord* wizard = nullptr;
    for (const ArmyRecord& a : realm.armies)
      if (a.number == WordValue(w[2])) wizard = &a;
    ASSERT_NE(wizard, nullptr) << lines[2];
    EXPECT_EQ(wizard->kind[0], 'Z');
    const int target = g.index[static_cast<std::size_t>(WordValue(w[3]))];
    const int distance = HexDistance(wizard->mapRecord.value(), target);
    // The two files divide the range between them: tele1.dat holds a jump of at most 6 steps,
    // tele2.dat one of 7 or more.
    EXPECT_TRUE(file == 1 ? distance <= 6 : distance > 6) << lines[2];
    EXPECT_NE(g.at(target).terrain, 1);
    EXPECT_NE(g.at(target).terrain, 4);
    // A wizard that teleports has no movement order.
    for (const OrderLine& o : realm.orders) EXPECT_NE(o.armyNumber(), wizard->number);
  }
  const auto monsters = Lines(g, "monster.q");
  // One line for each monster after the two headings, in the order of the army file, which lets
  // the loop pair them by position.
  ASSERT_EQ(monsters.size(), g.monsters.armies.size() + 2);
  for (std::size_t i = 0; i < g.monsters.armies.size(); ++i) {
    const ArmyRecord& m = g.monsters.armies[i];
    const Words w = SplitLine(monsters[i + 2]);
    EXPECT_EQ(WordValue(w[1]), m.number);
    EXPECT_EQ(w[2], FieldNo4(g.at(m.mapRecord).fieldNumber.value()));
    // All six characters must be directions from 1 to 6, so a monster's route has no 0, the sign
    // for no step.
    EXPECT_EQ(w[3].size(), 6u);
    EXPECT_EQ(w[3].find_first_not_of("123456"), std::string::npos);
    EXPECT_EQ(w[7], "A");
    EXPECT_EQ(w[9], "*");
  }
}

// The level a wizard has in turn t by the wizard list's creation date.
int LevelAt(int turn, int number, int year, int month) {
  // Turn 1 is month 1 of year 1. Turn 12 gives 23 / 12 = 1 and month 12, turn 13 gives year 2 and
  // month 1.
  const int y = (turn + 11) / 12, m = (turn - 1) % 12 + 1;
  // Only full years count, and number 601 is taken as three years older. In turn 53 a wizard
  // created in year 3, month 7 has age 5 - 3 - 1 = 1 and level 2; as number 601 it would have age
  // 4 and level 3.
  int age = y - year - (m < month ? 1 : 0) + (number == 601 ? 3 : 0);
  return age <= 0 ? 1 : age <= 2 ? 2 : age <= 5 ? 3 : 4;
}

TEST(FirstTurnInputs, EveryWizardIsListedWithTheLevelOfItsAge) {
  // The shared games of Generated are told apart by seed and size only, so a game at another turn
  // has to be made here.
  TempDir tmp;
  NewGameOptions opt;
  opt.size = GameSize::kSmall;
  opt.turn = 53;  // year 5, month 5
  GenerateGame(tmp / "spiel", opt);
  const LoadedGame g = test::LoadGame(tmp / "spiel", tmp / "alt");
  const auto lines = *ReadTextLines(GameDir(g.dir), "zauber.lst");
  std::set<std::pair<char, int>> listed;
  for (const std::string& line : lines) {
    const Words w = SplitLine(line);
    // Lines without a positive first item, such as headings, list no wizard.
    if (WordValue(w[1]) <= 0) continue;
    const char letter = w[2][0];
    const int number = static_cast<int>(WordValue(w[3]));
    const int year = static_cast<int>(WordValue(w[5])), month = static_cast<int>(WordValue(w[6]));
    // A creation date may not lie after the current month, year 5, month 5.
    EXPECT_TRUE(year < 5 || (year == 5 && month <= 5)) << line;
    EXPECT_GE(year, 1);
    listed.insert({letter, number});
    const RealmFiles& realm = g.realms[static_cast<std::size_t>(letter - 'A')];
    bool found = false;
    for (const ArmyRecord& a : realm.armies) {
      if (a.number != number) continue;
      found = true;
      // The third character of the kind is the level as a digit.
      EXPECT_EQ(a.kind[2] - '0', LevelAt(53, number, year, month)) << line;
    }
    EXPECT_TRUE(found) << line;
  }
  // The other direction: each army numbered 600 to 699 must have been met in the list, so no
  // wizard goes without a creation date.
  for (const RealmFiles& realm : g.realms)
    for (const ArmyRecord& a : realm.armies)
      if (a.number / 100 == 6) {
        EXPECT_EQ(listed.count({realm.letter, a.number}), 1u) << realm.letter << a.number;
      }
}

}  // namespace
}  // namespace vardun
