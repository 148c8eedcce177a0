#include "gamefiles/building_file.h"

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

TEST(BuildingRecord, RoundTripOfAFinishedBuilding) {
  const ByteRecord bytes(BuildingFixture(4950, 'S', "Rivendell", {'F', 'e'}));
  ASSERT_EQ(bytes.size(), 80u);
  const auto b = BuildingRecord::FromBytes(bytes);
  EXPECT_EQ(b.mapRecord.value(), 4950);
  EXPECT_EQ(b.kind, 'S');
  EXPECT_EQ(b.name, "Rivendell                  ");
  EXPECT_TRUE(b.buildMonths.finished);
  EXPECT_EQ(b.buildMonths.Text(), "Fe");
  EXPECT_EQ(*b.Slot(1), 1.5f);
  EXPECT_EQ(*b.Slot(12), 12000.0f);
  EXPECT_EQ(*b.Slot(6), 0.0f);
  EXPECT_EQ(b.Slot(0), nullptr);
  EXPECT_EQ(b.Slot(13), nullptr);
  EXPECT_EQ(b.ToBytes(), bytes);
}

TEST(BuildingRecord, RoundTripOfABuildingSite) {
  const ByteRecord bytes(BuildingFixture(301, 'B', "Eck", {3, 0}));
  const auto b = BuildingRecord::FromBytes(bytes);
  EXPECT_FALSE(b.buildMonths.finished);
  EXPECT_EQ(b.buildMonths.months, 3);
  EXPECT_EQ(b.buildMonths.Text(), "3");
  EXPECT_EQ(b.ToBytes(), bytes);

  BuildingRecord done = b;
  done.buildMonths = BuildMonths::Finished();
  EXPECT_EQ(done.ToBytes().Text(30, 2), "Fe");
}

TEST(BuildingFile, HeaderBytesTwoToSeventyNineSurviveAppends) {
  TempGameDir t;
  const auto header = HeaderFixture(2);
  t.WriteBytes("bau.A", Bytes({header, BuildingFixture(4950, 'S', "Stadt", {'F', 'e'})}));
  BuildingFile f(t.dir(), kA);
  BuildingRecord b;
  b.mapRecord = MapRecordNo(5000);
  b.kind = 'B';
  b.name = "?";
  EXPECT_EQ(f.Append(b), 3);
  EXPECT_EQ(f.lastRecord(), 3);
  const auto now = t.ReadBytes("bau.A");
  ASSERT_EQ(now.size(), 240u);
  EXPECT_EQ(std::vector<uint8_t>(now.begin() + 2, now.begin() + 80),
            std::vector<uint8_t>(header.begin() + 2, header.end()));
  EXPECT_EQ(f.Read(3)->name, "?" + std::string(26, ' '));
  EXPECT_EQ(f.ReadHeader().rest, std::vector<uint8_t>(header.begin() + 2, header.end()));
}

TEST(BuildingKinds, Table) {
  const BuildingKind* h = FindBuildingKind('H');
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h->name, "Hauptstadt");
  EXPECT_EQ(h->months, 18);
  EXPECT_EQ(h->capacity, 200000);
  EXPECT_EQ(h->costPerMonth, 5555);
  EXPECT_EQ(FindBuildingKind('B')->months, 4);
  EXPECT_EQ(FindBuildingKind('S')->capacity, 40000);
  EXPECT_EQ(FindBuildingKind('F')->costPerMonth, 2500);
  EXPECT_EQ(FindBuildingKind('-'), nullptr);
  EXPECT_EQ(FindBuildingKind('h'), nullptr);
  EXPECT_EQ(BuildingKinds().size(), 4u);
}

TEST(CalendarMonth, Table) {
  struct Case {
    int turn, month;
  } cases[] = {{1, 1}, {12, 12}, {13, 1}, {24, 12}, {25, 1}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(calendarMonth(c.turn), c.month) << c.turn;
}

}  // namespace
}  // namespace vardun
