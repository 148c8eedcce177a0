/*
 * Exercises the list of fields a realm knows, kept in reich.A, and the routines that update it
 * from the map. TerritoryList opens the file and finds entries by map record number; RegisterSight
 * and RegisterBuildingSight compare an entry with the field's present owner, and ClaimField gives
 * a field to the list's own realm. Most checks read the file again while the list is still open,
 * so a change has to reach the disk at once and not just the index in memory.
 */
#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "rules/register_sight.h"
#include "rules/territory_list.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

const RealmLetter kA = *RealmLetter::From('A');

// reich.A with the given entries after a header whose reserved bytes are
// 0x5A 0xA5; `lastRecord` as stored.
void WriteList(const TempGameDir& t, const std::vector<TerritoryRecord>& entries,
               int16_t lastRecord) {
  // The count is a 16-bit number, low byte first. It names the last record, with the header as
  // record 1, so n entries normally go with n + 1. Writing raw bytes lets a test store a count
  // that does not fit the entries.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(lastRecord),
                                static_cast<uint8_t>(lastRecord >> 8), 0x5A, 0xA5};
  for (const TerritoryRecord& e : entries) {
    const auto b = e.ToBytes().bytes();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  t.WriteBytes("reich.A", bytes);
}

// Opens the file anew, so it shows what is stored and not what a TerritoryList holds in memory.
// Entries begin at record 2, after the header.
std::vector<TerritoryRecord> ReadBack(const TempGameDir& t) {
  TerritoryFile f(t.dir(), kA, FileAccess::kReadOnly);
  std::vector<TerritoryRecord> out;
  for (int i = 2; i <= f.lastRecord(); ++i) out.push_back(*f.Read(i));
  return out;
}

TEST(TerritoryList, FindsEntriesInTheSortedPartAndAfterIt) {
  TempGameDir t;
  // Sorted 5, 9, 12; then 3 and 7 appended after the last sort.
  WriteList(t,
            {{MapRecordNo(5), '1', '1'},
             {MapRecordNo(9), 'A', '1'},
             {MapRecordNo(12), 'B', '0'},
             {MapRecordNo(3), 'A', '1'},
             {MapRecordNo(7), '1', '2'}},
            6);
  TerritoryList list(t.dir(), kA);
  EXPECT_EQ(list.lastRecord(), 6);
  // The size leaves out the header record, so it is one less than lastRecord.
  EXPECT_EQ(list.size(), 5);
  struct Case {
    // Find returns a record number, and 0 means absent, which no entry can have. Fields 3 and 7
    // are smaller than the 12 before them, so a binary search over the whole list could miss them.
    // The last three numbers lie outside the map.
    int mapRecord, want;
  } cases[] = {{5, 2}, {9, 3},  {12, 4}, {3, 5},  {7, 6},    {1, 0},
               {8, 0}, {13, 0}, {0, 0},  {-4, 0}, {10001, 0}};
  for (const Case& c : cases) EXPECT_EQ(list.Find(c.mapRecord), c.want) << c.mapRecord;
}

TEST(TerritoryList, CountBelowOneAndMissingFile) {
  TempGameDir t;
  {
    // The inner blocks close each list before WriteList replaces the file beneath it.
    TerritoryList fresh(t.dir(), kA);  // created empty
    EXPECT_EQ(fresh.lastRecord(), 1);
    EXPECT_EQ(fresh.Find(5), 0);
  }
  EXPECT_TRUE(t.Has("reich.A"));
  {
    // A negative count is raised to 1, the header alone, so the entry that is physically there is
    // not found.
    WriteList(t, {{MapRecordNo(5), '1', '1'}}, -3);
    TerritoryList negative(t.dir(), kA);
    EXPECT_EQ(negative.lastRecord(), 1);
    EXPECT_EQ(negative.Find(5), 0);
  }
  // A count past the file's records is held to them.
  WriteList(t, {{MapRecordNo(5), '1', '1'}, {MapRecordNo(6), '1', '1'}}, 40);
  TerritoryList tooMany(t.dir(), kA);
  // Two entries after the header end at record 3, whatever the stored 40 says.
  EXPECT_EQ(tooMany.lastRecord(), 3);
}

TEST(TerritoryList, AppendWritesTheEntryAndTheCountAtOnce) {
  TempGameDir t;
  WriteList(t, {{MapRecordNo(5), '1', '1'}, {MapRecordNo(9), 'A', '1'}}, 3);
  TerritoryList list(t.dir(), kA);
  // Append returns the record number of the new entry: the list ended at 3, so this one is 4.
  EXPECT_EQ(list.Append({MapRecordNo(4711), '1', '0'}), 4);
  EXPECT_EQ(list.Append({MapRecordNo(12), 'B', '0'}), 5);
  // 12 now stands behind 4711, so the lookup has to cope with appended entries out of order.
  EXPECT_EQ(list.Find(12), 5);
  const auto bytes = t.ReadBytes("reich.A");
  // Four header bytes and four entries of four bytes each make 20.
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 0x5A);  // the reserved bytes stay
  EXPECT_EQ(bytes[3], 0xA5);
  EXPECT_EQ(ReadBack(t), (std::vector<TerritoryRecord>{{MapRecordNo(5), '1', '1'},
                                                       {MapRecordNo(9), 'A', '1'},
                                                       {MapRecordNo(4711), '1', '0'},
                                                       {MapRecordNo(12), 'B', '0'}}));
}

TEST(TerritoryList, ReorderRewritesTheFileAndTheIndex) {
  TempGameDir t;
  WriteList(t, {{MapRecordNo(9), 'A', '1'}, {MapRecordNo(5), '1', '1'}, {MapRecordNo(7), 'A', '0'}},
            4);
  TerritoryList list(t.dir(), kA);
  list.Reorder(
      {{MapRecordNo(5), '1', '1'}, {MapRecordNo(7), 'A', '0'}, {MapRecordNo(9), 'A', '1'}});
  // Field 5 moves from record 3 to 2 and field 9 from 2 to 4; an index left as it was would still
  // give the old places.
  EXPECT_EQ(list.Find(5), 2);
  EXPECT_EQ(list.Find(9), 4);
  EXPECT_EQ(ReadBack(t), (std::vector<TerritoryRecord>{{MapRecordNo(5), '1', '1'},
                                                       {MapRecordNo(7), 'A', '0'},
                                                       {MapRecordNo(9), 'A', '1'}}));
}

// The map: record r has field number 10001 - r; owners set per test.
class RegisterTest : public ::testing::Test {
 protected:
  // Builds a map and a list that disagree on purpose. Field 9 is C's on the map but B's in the
  // list, 12 and 7 have the right owner but are withheld, and 40 to 42 are not listed at all.
  void SetUp() override {
    test::WriteFixtureMap(t_.dir(), [](int r, MapRecord& m) {
      switch (r) {
        case 3:
        case 12:
        case 40:
          m.owner = 'A';
          break;
        case 7:
        case 9:
        case 41:
          m.owner = 'C';
          break;
        case 5:
          m.owner = '@';  // below "A": no owner
          break;
        default:
          break;
      }
    });
    // Sorted 5, 9, 12, then 3 and 7 appended after the last sort.
    WriteList(t_,
              {{MapRecordNo(5), '1', '1'},
               {MapRecordNo(9), 'B', '1'},
               {MapRecordNo(12), 'A', '2'},
               {MapRecordNo(3), 'A', '1'},
               {MapRecordNo(7), 'C', '2'}},
              6);
  }
  TempGameDir t_;
};

using RegisterFn = SightRegistration (*)(TerritoryList&, const LandFile&, int);

TEST_F(RegisterTest, BothRoutinesFindEveryEntryAndMarkAsTheTableSays) {
  // Both routines must give the same results, so one table serves for both.
  for (RegisterFn fn : {&RegisterSight, &RegisterBuildingSight}) {
    // The first pass has changed the list on disk, so the start state is written again before the
    // files are opened.
    SetUp();
    LandFile land(t_.dir());
    TerritoryList list(t_.dir(), kA);
    struct Case {
      int r;
      TerritoryChange change;
    } cases[] = {
        {5, TerritoryChange::kNone},      // unowned: entry left as it is
        {9, TerritoryChange::kUpdated},   // seen as B, now C: C and "0"
        {12, TerritoryChange::kUpdated},  // withheld, still A's: "0"
        {3, TerritoryChange::kNone},      // appended after the sort, unchanged
        {7, TerritoryChange::kUpdated},   // appended after the sort, withheld: "0"
        {40, TerritoryChange::kAdded},    // new, owned by A
        {41, TerritoryChange::kAdded},    // new, owned by C
        {42, TerritoryChange::kAdded},    // new, unowned: "1"
        {3, TerritoryChange::kNone},      // again: never entered twice
        {7, TerritoryChange::kNone},     {40, TerritoryChange::kNone}, {42, TerritoryChange::kNone},
    };
    // The order of the cases matters: the second visits to 7, 40 and 42 expect no change because
    // the first ones already brought those entries up to date.
    for (const Case& c : cases) {
      const auto got = fn(list, land, c.r);
      EXPECT_TRUE(got.onMap);
      EXPECT_EQ(got.fieldNumber, 10001 - c.r);
      EXPECT_EQ(got.change, c.change) << c.r;
    }
    // Six records at the start and three added fields make 9; updates are made in place.
    EXPECT_EQ(list.lastRecord(), 9);
    // An unowned field is stored with owner '1'. New and changed entries carry mark '0', while
    // untouched ones such as 5 and 3 keep their '1'.
    EXPECT_EQ(ReadBack(t_), (std::vector<TerritoryRecord>{{MapRecordNo(5), '1', '1'},
                                                          {MapRecordNo(9), 'C', '0'},
                                                          {MapRecordNo(12), 'A', '0'},
                                                          {MapRecordNo(3), 'A', '1'},
                                                          {MapRecordNo(7), 'C', '0'},
                                                          {MapRecordNo(40), 'A', '0'},
                                                          {MapRecordNo(41), 'C', '0'},
                                                          {MapRecordNo(42), '1', '0'}}));
    EXPECT_EQ(t_.ReadBytes("reich.A")[0], 9);  // the count is in the header
  }
}

// With an owner on the map, field 7 would go from '2' to '0', as the test above shows. Without one
// the entry is left alone, so the mark survives.
TEST_F(RegisterTest, AWithheldUnownedFieldStaysWithheld) {
  test::ChangeField(t_.dir(), 7, [](MapRecord& m) { m.owner = ' '; });
  LandFile land(t_.dir());
  TerritoryList list(t_.dir(), kA);
  EXPECT_EQ(RegisterSight(list, land, 7).change, TerritoryChange::kNone);
  // At takes a record number, not a field: field 7 is the fifth entry and so stands in record 6.
  EXPECT_EQ(list.At(6).reportMark, kMarkWithheld);
}

TEST_F(RegisterTest, NoMapRecordNoEntry) {
  LandFile land(t_.dir());
  TerritoryList list(t_.dir(), kA);
  // Map records run from 1 to 10000. Numbers outside are reported as off the map and must not be
  // appended.
  for (int r : {0, -1, 10001, 32000}) {
    EXPECT_FALSE(RegisterSight(list, land, r).onMap) << r;
    EXPECT_FALSE(RegisterBuildingSight(list, land, r).onMap) << r;
  }
  EXPECT_EQ(list.lastRecord(), 6);
}

// ClaimField gets no map: it works on the list alone and enters the realm the list was opened for,
// here A.
TEST_F(RegisterTest, ClaimFieldTakesTheEntryOrAppendsOne) {
  TerritoryList list(t_.dir(), kA);
  EXPECT_EQ(ClaimField(list, 9), TerritoryChange::kUpdated);  // B's -> A's, "0"
  EXPECT_EQ(ClaimField(list, 3), TerritoryChange::kNone);     // already A's
  EXPECT_EQ(ClaimField(list, 7), TerritoryChange::kUpdated);  // after the sort
  EXPECT_EQ(ClaimField(list, 77), TerritoryChange::kAdded);
  EXPECT_EQ(ClaimField(list, 77), TerritoryChange::kNone);
  // Record 0 is no field, so nothing is appended, although Find would report it as absent like 77.
  EXPECT_EQ(ClaimField(list, 0), TerritoryChange::kNone);
  // Field 3 was A's already and keeps its '1'; the fields that changed hands are set to '0'. Field
  // 12 was not claimed and keeps its '2'.
  EXPECT_EQ(ReadBack(t_), (std::vector<TerritoryRecord>{{MapRecordNo(5), '1', '1'},
                                                        {MapRecordNo(9), 'A', '0'},
                                                        {MapRecordNo(12), 'A', '2'},
                                                        {MapRecordNo(3), 'A', '1'},
                                                        {MapRecordNo(7), 'A', '0'},
                                                        {MapRecordNo(77), 'A', '0'}}));
}

}  // namespace
}  // namespace vardun
