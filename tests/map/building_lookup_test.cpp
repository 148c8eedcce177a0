/*
 * Checks the search for a realm's building on a map record, above all its side effect:
 * FindBuildingRecord reads the field of each building it examines into the caller's buffer and
 * leaves the last one there, hit or miss. The fixture writes a small land.dat and a bau.A by hand,
 * then each test opens both and looks at the returned record number and the buffer. BuildingFile's
 * FindFirstOn gives the record number without needing a buffer.
 */
#include "map/building_lookup.h"

#include <gtest/gtest.h>

#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::Bytes;
using testing::TempGameDir;
using testing::TextBytes;

const RealmLetter kA = *RealmLetter::From('A');

// Low byte first. The cast to uint16_t keeps the shift free of the sign: -40 is 0xFFD8 and gives
// 0xD8 0xFF.
std::vector<uint8_t> Int16Bytes(int16_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8)};
}

// Header: lastRecord and 78 bytes that nothing interprets.
std::vector<uint8_t> HeaderFixture(int16_t lastRecord) {
  // The header is 80 bytes, as long as one building (2 + 1 + 27 + 2 + 48), so the first building
  // is record 2.
  std::vector<uint8_t> h = Int16Bytes(lastRecord);
  for (int i = 2; i < 80; ++i) h.push_back(static_cast<uint8_t>(i));
  return h;
}

// A building on map record `mapRecord`: kind, 27-byte name, the two bytes of
// buildMonths, slot 1 = 1.5, slot 12 = 12000, the others 0.
std::vector<uint8_t> BuildingFixture(int16_t mapRecord, char kind, const std::string& name,
                                     std::vector<uint8_t> months) {
  // Twelve floats of four bytes, low byte first; slot 12 starts at byte 44.
  std::vector<uint8_t> slots(48, 0);
  slots[2] = 0xC0, slots[3] = 0x3F;                                        // 1.5f
  slots[44] = 0x00, slots[45] = 0x80, slots[46] = 0x3B, slots[47] = 0x46;  // 12000.0f
  // The name may have at most 27 letters: the subtraction is unsigned and would wrap for a longer
  // one.
  std::string padded = name + std::string(27 - name.size(), ' ');
  return Bytes(
      {Int16Bytes(mapRecord), {static_cast<uint8_t>(kind)}, TextBytes(padded), months, slots});
}

// Map records 1 to 5 carry field numbers 101 to 105, so the number in the buffer tells which
// record was read last. Buildings() has to run before a test opens bau.A.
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

// The buildings in records 2, 3 and 4 stand on map records 2, 4 and 3. The search for 4 stops at
// record 3 with field 104 in the buffer; the search for 5 runs to the end and leaves 103.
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

// The file does hold a building on map record 2, but with a count of 0 the search does not reach
// it, and the caller's 777 stays.
TEST_F(FindBuildingTest, ExaminesNothingWhenRecordOneHoldsZero) {
  Buildings(0, {2});
  OpenMap map(t.dir());
  BuildingFile f(t.dir(), kA);
  MapRecord buffer;
  buffer.fieldNumber = FieldNumber(777);
  EXPECT_EQ(FindBuildingRecord(f, map, MapRecordNo(2), buffer), 0);
  EXPECT_EQ(buffer.fieldNumber.value(), 777);
}

// Record 2 loads field 102. The building on -40 has no field to read, so 102 stays, and a search
// that finds nothing still returns 0.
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
