#include "gamefiles/conquest_file.h"

#include <gtest/gtest.h>

#include "platform/game_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;
using testing::TextBytes;

TEST(ConquestRecord, RoundTripOfBothFieldForms) {
  for (const char* bytes : {"A 0512", "BA512 ", "\x01\x02\xff\xfe\x03\x04"}) {
    const ByteRecord b(TextBytes(std::string(bytes, 6)));
    EXPECT_EQ(ConquestRecord::FromBytes(b).ToBytes(), b) << bytes;
  }
  const auto step = ConquestRecord::FromBytes(ByteRecord(TextBytes("A 0512")));
  EXPECT_EQ(step.conqueror, 'A');
  EXPECT_EQ(step.formerOwner, ' ');
  EXPECT_EQ(step.fieldNumber().value(), 512);
  const auto battle = ConquestRecord::FromBytes(ByteRecord(TextBytes("BA512 ")));
  EXPECT_EQ(battle.fieldNumber().value(), 512);
  EXPECT_EQ(StepFieldText(FieldNumber(512)), "0512");
  EXPECT_EQ(BattleFieldText(FieldNumber(512)), "512");
}

TEST(ConquestFile, AWeekOfConquests) {
  TempGameDir t;
  // Last week's file: count 3, bytes 0-1 hold whatever the buffer held.
  t.WriteBytes("erob.log", TextBytes("xy3   A 0100BA0200"));
  ConquestFile f(t.dir());
  EXPECT_EQ(f.count(), 3);
  f.ResetCount();
  ConquestRecord r;
  r.conqueror = 'C';
  r.formerOwner = 'D';
  r.fieldText = StepFieldText(FieldNumber(77));
  EXPECT_EQ(f.Append(r), 2);
  f.StoreCount();
  EXPECT_EQ(t.ReadText("erob.log"), "xy2   CD0077BA0200");
  EXPECT_EQ(f.storedCount(), 2);
}

TEST(ConquestFile, ACountPastTheFileHoldsOnlyItsRecords) {
  TempGameDir t;
  t.WriteBytes("erob.log", TextBytes("  9999A 0100"));
  ConquestFile f(t.dir());
  EXPECT_EQ(f.storedCount(), 9999);
  EXPECT_EQ(f.count(), 2);
  EXPECT_FALSE(f.Read(3));
  EXPECT_FALSE(f.Read(1));
  EXPECT_FALSE(f.Write(1, ConquestRecord{}));
  EXPECT_EQ(t.ReadText("erob.log"), "  9999A 0100");
}

TEST(ConquestFile, ANewFileCountsOneAndStoresTheCount) {
  TempGameDir t;
  ConquestFile f(t.dir());
  EXPECT_EQ(f.count(), 1);
  f.StoreCount();
  EXPECT_EQ(t.ReadBytes("erob.log"), (std::vector<uint8_t>{0, 0, '1', ' ', ' ', ' '}));
}

}  // namespace
}  // namespace vardun
