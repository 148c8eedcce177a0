/*
 * Checks the list of map records a realm keeps in reich.A and the two searches in it. Record 1 is
 * the header with the number of the last record, so entries begin at record 2 and a search can
 * return 0 for nothing found. FindTerritoryEntry relies on ascending map records;
 * FindTerritoryEntryFromTop goes down from the last record and needs no order.
 */
#include "gamefiles/territory_file.h"

#include <gtest/gtest.h>

#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

const RealmLetter kA = *RealmLetter::From('A');

// A reich.A with the given map records in entries 2, 3, ... and a header
// whose reserved bytes are 0x5A 0xA5.
void WriteList(const TempGameDir& t, const std::vector<int16_t>& records, int16_t lastRecord) {
  // Header and entries are four bytes each, numbers low byte first. lastRecord is passed
  // separately so that a test can let it disagree with the entries.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(lastRecord),
                                static_cast<uint8_t>(lastRecord >> 8), 0x5A, 0xA5};
  for (int16_t r : records) {
    bytes.push_back(static_cast<uint8_t>(r));
    bytes.push_back(static_cast<uint8_t>(r >> 8));
    bytes.push_back('A');
    bytes.push_back('1');
  }
  t.WriteBytes("reich.A", bytes);
}

// 0x10 0x27 is 0x2710, or 10000, the last map record. The header's two reserved bytes must come
// back unchanged.
TEST(TerritoryRecord, RoundTrip) {
  const ByteRecord bytes(std::vector<uint8_t>{0x10, 0x27, 'C', '2'});
  const auto e = TerritoryRecord::FromBytes(bytes);
  EXPECT_EQ(e.mapRecord.value(), 10000);
  EXPECT_EQ(e.seenOwner, 'C');
  EXPECT_EQ(e.reportMark, kMarkWithheld);
  EXPECT_EQ(e.ToBytes(), bytes);
  const ByteRecord header(std::vector<uint8_t>{3, 0, 0x5A, 0xA5});
  EXPECT_EQ(TerritoryHeader::FromBytes(header).ToBytes(), header);
}

// The wanted value is a record number, not a list position: 12 is third in {5, 9, 12} and so sits
// in record 4. Targets below, between and above the entries must all give 0.
TEST(FindTerritoryEntry, OrderedListsOfOneTwoAndThreeEntries) {
  struct Case {
    std::vector<int16_t> list;
    int target;
    int want;
  } cases[] = {
      {{5}, 5, 2},         {{5}, 4, 0},         {{5}, 6, 0},        {{5, 9}, 5, 2},
      {{5, 9}, 9, 3},      {{5, 9}, 7, 0},      {{5, 9}, 10, 0},    {{5, 9, 12}, 5, 2},
      {{5, 9, 12}, 9, 3},  {{5, 9, 12}, 12, 4}, {{5, 9, 12}, 1, 0}, {{5, 9, 12}, 7, 0},
      {{5, 9, 12}, 13, 0},
  };
  for (const auto& c : cases) {
    TempGameDir t;
    // One more than the number of entries, because the header takes record 1.
    const auto last = static_cast<int16_t>(c.list.size() + 1);
    WriteList(t, c.list, last);
    TerritoryFile f(t.dir(), kA);
    ASSERT_EQ(f.lastRecord(), last);
    EXPECT_EQ(FindTerritoryEntry(f, f.lastRecord(), MapRecordNo(c.target)), c.want)
        << c.list.size() << " entries, target " << c.target;
  }
}

TEST(FindTerritoryEntry, AnEmptyListFindsNothing) {
  TempGameDir t;
  {
    // The inner scope closes this handle before WriteList replaces the same file.
    TerritoryFile empty(t.dir(), kA);  // created empty
    EXPECT_EQ(empty.lastRecord(), 1);
    EXPECT_EQ(FindTerritoryEntry(empty, empty.lastRecord(), MapRecordNo(5)), 0);
  }
  WriteList(t, {5}, 0);  // an entry, but the header says none
  TerritoryFile zero(t.dir(), kA);
  // A stored 0 is read as 1, the header alone, so the entry behind it stays unseen.
  EXPECT_EQ(zero.lastRecord(), 1);
  EXPECT_EQ(FindTerritoryEntry(zero, zero.lastRecord(), MapRecordNo(5)), 0);
  // A count larger than the file: the search stops at a missing entry.
  EXPECT_EQ(FindTerritoryEntry(zero, 40, MapRecordNo(5)), 0);
}

TEST(FindTerritoryEntry, AnUnorderedListNeedsTheScanFromTheTop) {
  TempGameDir t;
  // The entries fill records 2 to 7. The 40 and the 9 after 57 break the order, so the first
  // search misses 57 although it stands in record 5.
  WriteList(t, {5, 9, 12, 57, 40, 9}, 7);
  TerritoryFile f(t.dir(), kA);
  EXPECT_EQ(FindTerritoryEntry(f, 7, MapRecordNo(57)), 0);
  EXPECT_EQ(FindTerritoryEntryFromTop(f, 7, MapRecordNo(57)), 5);
  // 9 stands in records 3 and 7, and the scan meets 7 first.
  EXPECT_EQ(FindTerritoryEntryFromTop(f, 7, MapRecordNo(9)), 7);  // the highest match
  EXPECT_EQ(FindTerritoryEntryFromTop(f, 7, MapRecordNo(1)), 0);
}

}  // namespace
}  // namespace vardun
