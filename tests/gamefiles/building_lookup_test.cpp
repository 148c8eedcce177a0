#include "gamefiles/building_lookup.h"

#include <gtest/gtest.h>

#include "support/building_fixture.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::BuildingFixture;
using testing::Bytes;
using testing::HeaderFixture;
using testing::Int16Bytes;
using testing::TempGameDir;
using testing::TextBytes;

const RealmLetter kA = *RealmLetter::From('A');

class FindBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> land;
    for (int r = 1; r <= 5; ++r) {
      MapRecord m;
      m.fieldNumber = FieldNumber(100 + r);
      auto b = m.ToBytes().bytes();
      land.insert(land.end(), b.begin(), b.end());
    }
    t.WriteBytes("land.dat", land);
  }
  void Buildings(int16_t lastRecord, std::vector<int16_t> onRecords) {
    std::vector<uint8_t> file = HeaderFixture(lastRecord);
    for (int16_t r : onRecords) {
      auto b = BuildingFixture(r, 'B', "x", {0, 0});
      file.insert(file.end(), b.begin(), b.end());
    }
    t.WriteBytes("bau.A", file);
  }
  TempGameDir t;
};

TEST_F(FindBuildingTest, LeavesTheFieldOfTheLastBuildingExaminedInTheBuffer) {
  Buildings(4, {2, 4, 3});
  OpenMap map(t.dir());
  BuildingFile f(t.dir(), kA);
  MapRecord buffer;
  EXPECT_EQ(FindBuildingRecord(f, map, MapRecordNo(4), buffer), 3);
  EXPECT_EQ(buffer.fieldNumber.value(), 104);  // the field searched for
  EXPECT_EQ(FindBuildingRecord(f, map, MapRecordNo(5), buffer), 0);
  EXPECT_EQ(buffer.fieldNumber.value(), 103);  // the field of the realm's last building
  EXPECT_EQ(f.FindFirstOn(MapRecordNo(3)), 4);
  EXPECT_EQ(f.FindFirstOn(MapRecordNo(5)), 0);
}

TEST_F(FindBuildingTest, ExaminesNothingWhenRecordOneHoldsZero) {
  Buildings(0, {2});
  OpenMap map(t.dir());
  BuildingFile f(t.dir(), kA);
  MapRecord buffer;
  buffer.fieldNumber = FieldNumber(777);
  EXPECT_EQ(FindBuildingRecord(f, map, MapRecordNo(2), buffer), 0);
  EXPECT_EQ(buffer.fieldNumber.value(), 777);
}

TEST_F(FindBuildingTest, ABuildingOnARecordOutsideTheMapLeavesTheBuffer) {
  Buildings(3, {2, -40});
  OpenMap map(t.dir());
  BuildingFile f(t.dir(), kA);
  MapRecord buffer;
  EXPECT_EQ(FindBuildingRecord(f, map, MapRecordNo(9), buffer), 0);
  EXPECT_EQ(buffer.fieldNumber.value(), 102);
}

}  // namespace
}  // namespace vardun
