/*
 * Checks the six-byte deposit records of mine.dat, from raw bytes to MineRecord and back, their
 * access by deposit number through MineFile, and the names of the deposit kinds. Deposits count
 * from 1, which leaves 0 free to mean none.
 */
#include "gamefiles/mine_store.h"

#include <gtest/gtest.h>

#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

// Map record and yield are stored low byte first: 0x56 0x13 is 0x1356, or 4950.
TEST(MineRecord, RoundTrip) {
  // map record 4950, found by b, gold, 500 per month
  const ByteRecord bytes(std::vector<uint8_t>{0x56, 0x13, 'b', 'G', 0xF4, 0x01});
  const MineRecord m = MineRecord::FromBytes(bytes);
  EXPECT_EQ(m.mapRecord.value(), 4950);
  EXPECT_EQ(m.finder, 'b');
  EXPECT_EQ(m.kind, 'G');
  EXPECT_EQ(m.yield, 500);
  EXPECT_EQ(m.ToBytes(), bytes);
}

// Six bytes hold one deposit, so number 2 is already past the end. Writing deposit 0 must fail
// without touching the file.
TEST(MineFile, DepositZeroAndMissingDepositsReadAsNothing) {
  TempGameDir t;
  t.WriteBytes("mine.dat", {0x56, 0x13, ' ', 'E', 120, 0});
  MineFile mines(t.dir());
  EXPECT_FALSE(mines.Read(0));
  EXPECT_FALSE(mines.Read(2));
  auto m = mines.Read(1);
  ASSERT_TRUE(m);
  m->finder = 'c';
  EXPECT_TRUE(mines.Write(1, *m));
  EXPECT_FALSE(mines.Write(0, *m));
  EXPECT_EQ(t.ReadBytes("mine.dat"), (std::vector<uint8_t>{0x56, 0x13, 'c', 'E', 120, 0}));
}

TEST(MineKindName, Table) {
  EXPECT_EQ(MineKindName('E'), "Eisen");
  EXPECT_EQ(MineKindName('D'), "Diamant");
  // An unknown kind gives an empty name, not an error.
  EXPECT_EQ(MineKindName('x'), "");
}

}  // namespace
}  // namespace vardun
