#include "gamefiles/map_numbers.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

// The two numberings do not mix: no conversion from int or from each other,
// and the files take only their own kind of number.
static_assert(!std::is_convertible_v<int, MapRecordNo>);
static_assert(!std::is_convertible_v<int, FieldNumber>);
static_assert(!std::is_constructible_v<MapRecordNo, FieldNumber>);
static_assert(!std::is_constructible_v<FieldNumber, MapRecordNo>);
static_assert(!std::is_convertible_v<MapRecordNo, int>);
template <class File, class Number>
concept ReadsBy = requires(const File& f, Number n) {
  f.Read(n);
};
template <class Number>
concept LooksUpFieldBy = requires(const OpenMap& m, Number n) {
  m.RecordOfField(n);
};
template <class Number>
concept FindsBuildingBy = requires(const BuildingFile& b, Number n) {
  b.FindFirstOn(n);
};
static_assert(ReadsBy<LandFile, MapRecordNo> && !ReadsBy<LandFile, FieldNumber>);
static_assert(ReadsBy<OpenMap, MapRecordNo> && !ReadsBy<OpenMap, FieldNumber>);
static_assert(ReadsBy<MapIndex, FieldNumber> && !ReadsBy<MapIndex, MapRecordNo>);
static_assert(LooksUpFieldBy<FieldNumber> && !LooksUpFieldBy<MapRecordNo>);
static_assert(FindsBuildingBy<MapRecordNo> && !FindsBuildingBy<int>);

using testing::TempGameDir;

const RealmLetter kA = *RealmLetter::From('A');

ArmyRecord ArmyOn(int number, int r) {
  ArmyRecord a;
  a.number = static_cast<int16_t>(number);
  a.mapRecord = MapRecordNo(r);
  a.count = 10;
  return a;
}

// The index by map record follows every change of the file, through this
// handle or another one of the same file.
TEST(MapRecordIndex, FollowsWritesAndAppends) {
  TempGameDir t;
  ArmyFile armies(t.dir(), kA);
  armies.WriteHeader(ArmyFileHeader{});
  armies.Append(ArmyOn(201, 50));
  armies.Append(ArmyOn(202, 60));
  armies.Append(ArmyOn(203, 50));
  auto on50 = armies.ArmiesOn(MapRecordNo(50));
  EXPECT_EQ(std::vector<int>(on50.begin(), on50.end()), (std::vector<int>{2, 4}));
  EXPECT_TRUE(armies.ArmiesOn(MapRecordNo(70)).empty());
  EXPECT_TRUE(armies.ArmiesOn(MapRecordNo(0)).empty());

  ArmyFile other(t.dir(), kA);
  ASSERT_TRUE(other.Write(2, ArmyOn(201, 70)));
  on50 = armies.ArmiesOn(MapRecordNo(50));
  EXPECT_EQ(std::vector<int>(on50.begin(), on50.end()), (std::vector<int>{4}));
  EXPECT_EQ(armies.ArmiesOn(MapRecordNo(70)).size(), 1u);
  // Records past lastRecord are no armies.
  ASSERT_TRUE(armies.DropLast());
  EXPECT_TRUE(armies.ArmiesOn(MapRecordNo(50)).empty());
}

TEST(MapRecordIndex, FindsTheFirstBuildingOnAFieldAfterAppends) {
  TempGameDir t;
  BuildingFile buildings(t.dir(), kA);
  buildings.WriteHeader(BuildingFileHeader{});
  BuildingRecord b;
  b.mapRecord = MapRecordNo(300);
  buildings.Append(b);
  EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(300)), 2);
  EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(301)), 0);
  b.mapRecord = MapRecordNo(301);
  buildings.Append(b);
  buildings.Append(b);
  EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(301)), 3);
  // The first lookup of a version of the file scans it, the next ones build
  // and use the index; a write through another handle starts over.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(301)), 3) << pass;
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(300)), 2) << pass;
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(302)), 0) << pass;
  }
  BuildingFile other(t.dir(), kA);
  b.mapRecord = MapRecordNo(302);
  ASSERT_TRUE(other.Write(2, b));
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(300)), 0) << pass;
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(302)), 2) << pass;
    EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(301)), 3) << pass;
  }
  b.mapRecord = MapRecordNo(301);
  // A record off the map is found by a scan, as before.
  b.mapRecord = MapRecordNo(-40);
  buildings.Append(b);
  EXPECT_EQ(buildings.FindFirstOn(MapRecordNo(-40)), 5);
}

}  // namespace
}  // namespace vardun
