/*
 * Checks how map fields are stored in land.dat and found through index.dat. MapRecord turns 36
 * bytes into a field and back, LandFile reads and writes such records by map record number, and
 * OpenMap puts the index in front of it to get from a field number to a record. The file tests
 * compare raw bytes, so a change to a neighbouring record or to an uninterpreted byte shows up.
 */
#include "gamefiles/map_store.h"

#include <gtest/gtest.h>

#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::Bytes;
using testing::TempGameDir;
using testing::TextBytes;

// Field 0512, owner A, reserved byte 0xAB, Tiefland, rivers 7, mine 3, roads
// 5, bridges 1, a building, armies "AQ".
std::vector<uint8_t> FieldFixture() {
  // Numbers are two bytes, low byte first: 0x00 0x02 is 512. Owner and reserved byte sit at
  // offsets 2 and 3, the six numbers from terrain to building at 4 to 15, and the armies fill 16
  // to 35.
  return Bytes({{0x00, 0x02, 'A', 0xAB, 3, 0, 7, 0, 3, 0, 5, 0, 1, 0, 1, 0},
                TextBytes("AQ                  ")});
}

// The reserved byte has to survive decoding, or saving a field would change data that no other
// member holds.
TEST(MapRecord, DecodesEveryFieldAndEncodesTheSameBytes) {
  const ByteRecord bytes(FieldFixture());
  ASSERT_EQ(bytes.size(), MapRecord::kLength);
  const MapRecord m = MapRecord::FromBytes(bytes);
  EXPECT_EQ(m.fieldNumber.value(), 512);
  EXPECT_EQ(m.owner, 'A');
  EXPECT_EQ(m.reserved, 0xAB);
  EXPECT_EQ(m.terrain, kTerrainLowland);
  EXPECT_EQ(m.rivers, 7);
  EXPECT_EQ(m.mine, 3);
  EXPECT_EQ(m.roads, 5);
  EXPECT_EQ(m.bridges, 1);
  EXPECT_EQ(m.building, 1);
  EXPECT_EQ(m.armies, "AQ                  ");
  EXPECT_EQ(m.ToBytes(), bytes);
}

// The cut happens in ToBytes, not on assignment, so a longer string in memory loses its end when
// it is saved.
TEST(MapRecord, ArmiesArePaddedAndCutToTwentyLetters) {
  MapRecord m;
  m.armies = "ABCDEFGHIJKLMNOPQRSTUV";
  EXPECT_EQ(m.ToBytes().Text(16, 20), "ABCDEFGHIJKLMNOPQRST");
  m.armies = "Q";
  EXPECT_EQ(m.ToBytes().Text(16, 20), "Q                   ");
}

TEST(MapRecord, OwnerBelowAIsNoOwner) {
  MapRecord m;
  for (char c : {' ', '1', '@', '\0'}) {
    m.owner = c;
    EXPECT_FALSE(m.HasOwner()) << int(c);
  }
  m.owner = 'A';
  EXPECT_TRUE(m.HasOwner());
}

TEST(LandFile, ReadAndWriteBackLeaveTheReservedByte) {
  TempGameDir t;
  // Record n starts at (n - 1) * 36, so the owner of record 2 is byte 36 + 2, the one byte that
  // may differ after the write.
  std::vector<uint8_t> file = Bytes({std::vector<uint8_t>(36, 0x20), FieldFixture()});
  t.WriteBytes("land.dat", file);
  LandFile land(t.dir());
  ASSERT_EQ(land.recordCount(), 2);
  auto m = land.Read(MapRecordNo(2));
  ASSERT_TRUE(m);
  m->owner = 'B';
  ASSERT_TRUE(land.Write(MapRecordNo(2), *m));
  file[36 + 2] = 'B';
  EXPECT_EQ(t.ReadBytes("land.dat"), file);
}

TEST(LandFile, RecordsOutsideTheMapAreNeitherReadNorWritten) {
  TempGameDir t;
  t.WriteBytes("land.dat", Bytes({FieldFixture(), FieldFixture(), {1, 2, 3}}));
  LandFile land(t.dir());
  EXPECT_EQ(land.recordCount(), 2);  // the piece at the end is no record
  // 3 and 10000 lie on the map but past the end of this file, so reading them fails as well.
  for (int r : {0, -1, -50, 3, 10000, 10001}) EXPECT_FALSE(land.Read(MapRecordNo(r))) << r;
  const auto before = t.ReadBytes("land.dat");
  // 3 and 10000 are left out here: a write to a record on the map may extend the file, as the next
  // test does.
  for (int r : {0, -1, 10001, 32767}) EXPECT_FALSE(land.Write(MapRecordNo(r), MapRecord{})) << r;
  EXPECT_EQ(t.ReadBytes("land.dat"), before);
}

TEST(LandFile, TheWholeMapCanBeWritten) {
  TempGameDir t;
  LandFile land(t.dir());
  MapRecord m;
  m.fieldNumber = FieldNumber(9999);
  // Writing the last record into an empty file stretches it to full length: 10000 records of 36
  // bytes are 360000.
  ASSERT_TRUE(land.Write(kLastMapRecord, m));
  EXPECT_EQ(land.recordCount(), kMapRecords);
  EXPECT_EQ(t.ReadBytes("land.dat").size(), 360000u);
}

TEST(OpenMap, FieldNumbersGoThroughTheIndex) {
  TempGameDir t;
  MapRecord a, b;
  a.fieldNumber = FieldNumber(1);
  b.fieldNumber = FieldNumber(512);
  t.WriteBytes("land.dat", Bytes({a.ToBytes().bytes(), b.ToBytes().bytes()}));
  // field 1 -> record 1, field 2 -> record 7 (not in land.dat), field 3 ->
  // record 0, field 512 is beyond the index
  t.WriteBytes("index.dat", {1, 0, 7, 0, 0, 0, 2, 0});
  OpenMap map(t.dir());
  // RecordOf gives the raw index entry, while RecordOfField also demands that land.dat has the
  // record.
  EXPECT_EQ(map.index().RecordOf(FieldNumber(2)), MapRecordNo(7));
  EXPECT_EQ(map.RecordOfField(FieldNumber(1)), MapRecordNo(1));
  EXPECT_EQ(map.RecordOfField(FieldNumber(4)), MapRecordNo(2));
  for (int n : {2, 3, 0, 512}) EXPECT_FALSE(map.RecordOfField(FieldNumber(n))) << n;
  // Entry 4 of the index points to record 2, whose own field number is 512. The index alone
  // decides; the number stored in the record is not compared.
  auto f = map.ReadField(FieldNumber(4));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->record, MapRecordNo(2));
  EXPECT_EQ(f->map.fieldNumber.value(), 512);
}

TEST(OpenMap, OpeningAnEmptyDirectoryCreatesEmptyMapFiles) {
  TempGameDir t;
  OpenMap map(t.dir());
  EXPECT_EQ(map.land().recordCount(), 0);
  EXPECT_FALSE(map.Read(MapRecordNo(1)));
  EXPECT_EQ(t.Files(), (std::vector<std::string>{"index.dat", "land.dat"}));
}

}  // namespace
}  // namespace vardun
