#include "gamefiles/army_file.h"

#include <gtest/gtest.h>

#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::Bytes;
using testing::TempGameDir;

const RealmLetter kA = *RealmLetter::From('A');

// lastRecord 3, reserved C1 C2, treasury 12345.5, reserved D1..D8.
std::vector<uint8_t> HeaderFixture(int16_t lastRecord = 3) {
  return {static_cast<uint8_t>(lastRecord),
          static_cast<uint8_t>(lastRecord >> 8),
          0xC1,
          0xC2,
          0,
          0,
          0,
          0,
          0xC0,
          0x1C,
          0xC8,
          0x40,
          0xD1,
          0xD2,
          0xD3,
          0xD4,
          0xD5,
          0xD6,
          0xD7,
          0xD8};
}

// Army `number` on map record 4950, 1000 men, kind "K  ", 3 leaders, 12
// movement points, step 2, bonus 75, reserved byte 0xEE.
std::vector<uint8_t> ArmyFixture(int16_t number) {
  return {static_cast<uint8_t>(number),
          static_cast<uint8_t>(number >> 8),
          0x56,
          0x13,
          0xE8,
          0x03,
          0x00,
          0x00,
          'K',
          ' ',
          ' ',
          3,
          0,
          12,
          0,
          2,
          0,
          75,
          0,
          0xEE};
}

TEST(ArmyFileHeader, RoundTrip) {
  const ByteRecord bytes(HeaderFixture());
  const auto h = ArmyFileHeader::FromBytes(bytes);
  EXPECT_EQ(h.lastRecord, 3);
  EXPECT_EQ(h.treasury, 12345.5);
  EXPECT_EQ(h.ToBytes(), bytes);
}

TEST(ArmyRecord, RoundTrip) {
  const ByteRecord bytes(ArmyFixture(201));
  const auto a = ArmyRecord::FromBytes(bytes);
  EXPECT_EQ(a.number, 201);
  EXPECT_EQ(a.mapRecord.value(), 4950);
  EXPECT_EQ(a.count, 1000);
  EXPECT_EQ(a.kind, "K  ");
  EXPECT_EQ(a.leaders, 3);
  EXPECT_EQ(a.movePoints, 12);
  EXPECT_EQ(a.stepCounter, 2);
  EXPECT_EQ(a.bonus, 75);
  EXPECT_EQ(a.reserved, 0xEE);
  EXPECT_EQ(a.ToBytes(), bytes);
  EXPECT_EQ(armyClass(a.number), 2);
}

class ArmyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.WriteBytes("heere.A", Bytes({HeaderFixture(), ArmyFixture(201), ArmyFixture(305)}));
  }
  std::vector<uint8_t> HeaderBytes() {
    auto all = t.ReadBytes("heere.A");
    return std::vector<uint8_t>(all.begin(), all.begin() + 20);
  }
  // Bytes 2-19 of record 1 as in the fixture.
  void ExpectHeaderKept() {
    auto now = HeaderBytes();
    auto want = HeaderFixture();
    EXPECT_EQ(std::vector<uint8_t>(now.begin() + 2, now.end()),
              std::vector<uint8_t>(want.begin() + 2, want.end()));
  }
  TempGameDir t;
};

TEST_F(ArmyFileTest, HeaderUpdatesKeepEveryOtherByteOfRecordOne) {
  ArmyFile f(t.dir(), kA);
  f.SetLastRecord(2);
  EXPECT_EQ(f.lastRecord(), 2);
  ExpectHeaderKept();
  f.SetTreasury(-5000);
  auto h = HeaderBytes();
  EXPECT_EQ(f.treasury(), -5000);
  EXPECT_EQ(std::vector<uint8_t>(h.begin() + 12, h.end()),
            (std::vector<uint8_t>{0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8}));
  EXPECT_EQ(h[2], 0xC1);
  EXPECT_EQ(h[3], 0xC2);
  EXPECT_EQ(h[0], 2);
}

TEST_F(ArmyFileTest, AppendAndRemovalsKeepTheHeader) {
  ArmyFile f(t.dir(), kA);
  ArmyRecord a = *f.Read(2);
  a.number = 650;
  EXPECT_EQ(f.Append(a), 4);
  EXPECT_EQ(f.lastRecord(), 4);
  ExpectHeaderKept();

  // The battles: later records move down.
  ASSERT_TRUE(f.RemoveAndShift(2));
  EXPECT_EQ(f.lastRecord(), 3);
  EXPECT_EQ(f.Read(2)->number, 305);
  EXPECT_EQ(f.Read(3)->number, 650);
  EXPECT_EQ(f.Read(4)->number, 650);  // left behind, beyond lastRecord
  ExpectHeaderKept();

  // The editor: only the count goes down.
  ASSERT_TRUE(f.DropLast());
  EXPECT_EQ(f.lastRecord(), 2);
  ASSERT_TRUE(f.DropLast());
  EXPECT_EQ(f.lastRecord(), 1);
  EXPECT_FALSE(f.DropLast());  // no army left: lastRecord stays 1
  EXPECT_EQ(f.ReadHeader().lastRecord, 1);
  EXPECT_FALSE(f.RemoveAndShift(2));
  ExpectHeaderKept();
}

TEST_F(ArmyFileTest, FindFirstAndLastMatch) {
  ArmyFile f(t.dir(), kA);
  f.Append(*f.Read(2));  // a second army 201 at record 4
  EXPECT_EQ(f.FindFirst(201), 2);
  EXPECT_EQ(f.FindLast(201), 4);
  EXPECT_EQ(f.FindFirst(305), 3);
  EXPECT_EQ(f.FindLast(999), 0);
}

TEST_F(ArmyFileTest, NoArmyRecordLandsOnTheHeader) {
  ArmyFile f(t.dir(), kA);
  EXPECT_FALSE(f.Read(1));
  EXPECT_FALSE(f.Write(1, *f.Read(2)));
  EXPECT_FALSE(f.Write(0, *f.Read(2)));
  EXPECT_EQ(HeaderBytes(), HeaderFixture());
}

TEST(ArmyFile, LastRecordOutsideTheFileIsHeldToIt) {
  TempGameDir t;
  const std::vector<uint8_t> content = Bytes({HeaderFixture(30000), ArmyFixture(201)});
  t.WriteBytes("heere.A", content);
  ArmyFile f(t.dir(), kA);
  EXPECT_EQ(f.ReadHeader().lastRecord, 30000);
  EXPECT_EQ(f.lastRecord(), 2);
  int seen = 0;
  for (int i = 2; i <= f.lastRecord(); ++i) seen += f.Read(i) ? 1 : 0;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(f.FindLast(305), 0);
  EXPECT_EQ(t.ReadBytes("heere.A"), content);

  for (int16_t n : {0, 1, -7}) {
    t.WriteBytes("heere.B", Bytes({HeaderFixture(n), ArmyFixture(201)}));
    ArmyFile g(t.dir(), *RealmLetter::From('B'));
    EXPECT_EQ(g.lastRecord(), 1) << n;  // no armies
    EXPECT_EQ(g.FindFirst(201), 0);
  }
}

TEST(ArmyFile, ANewFileHasNoArmiesAndATreasuryOfZero) {
  TempGameDir t;
  ArmyFile f(t.dir(), kA);
  EXPECT_EQ(f.lastRecord(), 1);
  EXPECT_EQ(f.treasury(), 0);
  ArmyRecord a;
  a.number = 101;
  EXPECT_EQ(f.Append(a), 2);
  EXPECT_EQ(t.ReadBytes("heere.A").size(), 40u);
  EXPECT_EQ(f.ReadHeader().lastRecord, 2);
}

TEST(ArmyFile, TheMonstersFileIsTheSameFileAsRealmQ) {
  TempGameDir t;
  t.WriteBytes("heere.q", Bytes({HeaderFixture(2), ArmyFixture(901)}));
  ArmyFile byLetter(t.dir(), RealmLetter::Monsters());
  EXPECT_EQ(byLetter.Read(2)->number, 901);
  ArmyFile byName(t.dir(), kMonsterArmyFile);
  EXPECT_EQ(byName.name(), "heere.q");
  EXPECT_EQ(t.Files(), std::vector<std::string>{"heere.q"});
}

}  // namespace
}  // namespace vardun
