/*
 * Checks the sight report written to sichtb.x and the sorting of the territory lists it draws on.
 * The fixture sets up a map, two buildings and an unsorted list for realm A, and chooses A as the
 * range; some tests then widen the range or add a list for B before running a command. A report
 * joins three sources: the list decides which fields and neighbours are known, the map gives
 * terrain and owner, and the owner's building file gives the building line. The sort tests read
 * the records back from disk and compare their order.
 */
#include "economy/sight_report.h"

#include <gtest/gtest.h>

#include "economy/sort_territory_file.h"
#include "gamefiles/territory_file.h"
#include "map/map_fixture.h"
#include "rules/territory_list.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

// In the fixture map field number n is map record 10001 - n.
//   record 4949 field 5052, owner A        record 4950 field 5051, owner B, building flag
//   record 5050 field 4951, owner A, Hochland, rivers 0 roads 5 bridges 1, a Burg "Eck"
//   record 5051 field 4950, no owner, building flag   record 5149 field 4852
//   record 10000 field 0001
// Realm A's list: a part sorted by the last sort, then two entries appended
// after it (4950 and 5149).
const std::vector<TerritoryRecord> kList = {
    {MapRecordNo(4949), 'A', '1'},  {MapRecordNo(5050), 'A', '0'}, {MapRecordNo(5051), '1', '0'},
    {MapRecordNo(10000), '1', '1'}, {MapRecordNo(4950), 'B', '0'}, {MapRecordNo(5149), 'A', '2'},
};

// GoogleTest builds a new fixture object for each test, so a list sorted or a building finished in
// one test does not carry over to the next.
class SightReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback gets the map record number, not the field number: 5050 here appears in the
    // reports as field 4951.
    test::WriteFixtureMap(t.dir(), [](int r, MapRecord& m) {
      if (r == 4949) m.owner = 'A';
      if (r == 4950) {
        m.owner = 'B';
        m.building = 1;  // B has no building file: no building line
      }
      if (r == 5050) {
        m.owner = 'A';
        m.terrain = kTerrainHighland;
        m.roads = 5;
        m.bridges = 1;
        m.building = 1;
      }
      if (r == 5051) m.building = 1;  // no owner: no building file to look in
    });
    // The order of these two calls matters. Entries start at record 2, so "Anderswo" takes record
    // 2 and "Eck" record 3, the one ChangeBuilding rewrites. "Anderswo" also makes the report
    // search past a building that stands on another field.
    test::AddBuilding(t.dir(), 'A', test::Building(7000, 'S', "Anderswo", BuildMonths::Finished()));
    // The name is padded with blanks on purpose; the report must print it as "Eck" without them.
    test::AddBuilding(t.dir(), 'A', test::Building(5050, 'B', "Eck      ", BuildMonths::Months(3)));
    WriteList('A', kList);
    rig.state().realmRange.Set('A', 'A');
  }
  // Entries go in as given, unsorted. An empty vector appends nothing, which gives a realm an
  // empty list.
  void WriteList(char realm, const std::vector<TerritoryRecord>& entries) {
    TerritoryList list(t.dir(), *RealmLetter::From(realm));
    for (const auto& e : entries) list.Append(e);
  }
  // The Burg "Eck" (record 3 of bau.A) finished.
  void ChangeBuilding() {
    BuildingFile file(t.dir(), *RealmLetter::From('A'));
    BuildingRecord b = *file.Read(3);
    b.buildMonths = BuildMonths::Finished();
    file.WriteOrThrow(3, b);
  }
  std::vector<TerritoryRecord> ReadList(char realm) {
    TerritoryFile file(t.dir(), *RealmLetter::From(realm));
    std::vector<TerritoryRecord> out;
    // Record 1 is the header, so the six entries of kList are read from records 2 to 7.
    for (int i = 2; i <= file.lastRecord(); ++i) out.push_back(*file.Read(i));
    return out;
  }
  TempGameDir t;
  test::HeadlessRig rig{"", t.Path("")};
};

// F, S and B head the rivers, roads and bridges, so record 5050 prints as 0 5 1. The six columns
// after them hold the neighbours, clockwise from the north-east.
const std::string kHead =
    "\r\n"
    " Nr.  Topogr.  R  F S B   NO   O    SO   SW   W    NW\r\n"
    "------------------------------------------------------\r\n";
// The counts go by the owner in the list and cover all its entries, whatever their mark: 4949,
// 5050 and 5149 carry 'A', the other three do not. Both kinds of report therefore end with this
// same line.
const std::string kSummary = "Reichsgebiet: 3   Sichtbereich: 3   Summe: 6 Gemarken\r\n";

TEST_F(SightReportTest, NewFieldsOnlyWithBuildingLineAndNeighboursOfTheAppendedTail) {
  ASSERT_TRUE(rig.Run([&] { SightReport(rig.session(), kSightReportNew); }));
  EXPECT_EQ(t.ReadText("sichtb.A"),
            kHead +
                "4950: Tiefland -  0 0 0  ???? ???? ???? ???? 4951 5051 \r\n"
                "4951: Hochland A  0 5 1  5051 4950 ???? 4852 ???? 5052 \r\n"
                "4951: hier steht die Burg \"Eck\" (im Bau: 3. Monat)\r\n"
                "5051: Tiefland B  0 0 0  ???? ???? 4950 4951 5052 ???? \r\n" +
                kSummary);
  // Looking for B's building must not create the file.
  EXPECT_FALSE(t.Has("bau.B"));
  EXPECT_EQ(rig.Text(3, 1, 7), "Reich A");
  EXPECT_EQ(rig.Text(4, 1, 55), "4951: Hochland A  0 5 1  5051 4950 ???? 4852 ???? 5052 ");
  EXPECT_EQ(ReadList('A'), kList);  // no mark changed, nothing reordered
}

// Marks '0' and '1' are listed, '2' is left out: field 4852 has no line of its own but still
// appears as the south-west neighbour of 4951.
TEST_F(SightReportTest, CompleteReportListsTheReportedEntriesButNotTheWithheldOne) {
  ASSERT_TRUE(rig.Run([&] { SightReport(rig.session(), kSightReportComplete); }));
  EXPECT_EQ(t.ReadText("sichtb.A"),
            kHead +
                "0001: Tiefland -  0 0 0  ???? ???? ???? ???? ???? ???? \r\n"
                "4950: Tiefland -  0 0 0  ???? ???? ???? ???? 4951 5051 \r\n"
                "4951: Hochland A  0 5 1  5051 4950 ???? 4852 ???? 5052 \r\n"
                "4951: hier steht die Burg \"Eck\" (im Bau: 3. Monat)\r\n"
                "5051: Tiefland B  0 0 0  ???? ???? 4950 4951 5052 ???? \r\n"
                "5052: Tiefland A  0 0 0  ???? 5051 4951 ???? ???? ???? \r\n" +
                kSummary);
}

TEST_F(SightReportTest, AFinishedBuildingAndAnEmptyList) {
  ChangeBuilding();
  WriteList('B', {});
  // The first letter stays 'A' from SetUp, so the run covers A to C.
  rig.state().realmRange.Set(rig.state().realmRange.first(), 'C');
  ASSERT_TRUE(rig.Run([&] { SightReport(rig.session(), kSightReportNew); }));
  // The line break right after the closing quote proves that the month note is gone.
  EXPECT_NE(t.ReadText("sichtb.A").find("4951: hier steht die Burg \"Eck\"\r\n"),
            std::string::npos);
  // B's list holds nothing, C has none: both get the frame and a summary of
  // zeros.
  for (const char* name : {"sichtb.B", "sichtb.C"})
    EXPECT_EQ(t.ReadText(name),
              kHead + "Reichsgebiet: 0   Sichtbereich: 0   Summe: 0 Gemarken\r\n");
}

// Compared as text, 10000 would come before 40. Entries with the same map record are ordered by
// owner and then by mark, so the three for 57 end up as A0, A2, B1.
TEST_F(SightReportTest, SortOrdersByMapRecordAsANumberAndKeepsOwnersAndMarks) {
  WriteList('B', {{MapRecordNo(57), 'B', '1'},
                  {MapRecordNo(40), 'C', '0'},
                  {MapRecordNo(10000), '1', '2'},
                  {MapRecordNo(9999), 'B', '0'},
                  {MapRecordNo(57), 'A', '2'},
                  {MapRecordNo(57), 'A', '0'}});
  rig.state().realmRange.Set(rig.state().realmRange.first(), 'B');
  ASSERT_TRUE(rig.Run([&] { SortTerritoryFile(rig.session()); }));
  EXPECT_EQ(ReadList('A'), (std::vector<TerritoryRecord>{{MapRecordNo(4949), 'A', '1'},
                                                         {MapRecordNo(4950), 'B', '0'},
                                                         {MapRecordNo(5050), 'A', '0'},
                                                         {MapRecordNo(5051), '1', '0'},
                                                         {MapRecordNo(5149), 'A', '2'},
                                                         {MapRecordNo(10000), '1', '1'}}));
  EXPECT_EQ(ReadList('B'), (std::vector<TerritoryRecord>{{MapRecordNo(40), 'C', '0'},
                                                         {MapRecordNo(57), 'A', '0'},
                                                         {MapRecordNo(57), 'A', '2'},
                                                         {MapRecordNo(57), 'B', '1'},
                                                         {MapRecordNo(9999), 'B', '0'},
                                                         {MapRecordNo(10000), '1', '2'}}));
  EXPECT_EQ(rig.Text(1, 1, 7), "Reich B");
  // This is B's first entry as written, with the number right-aligned to four places; the sorted
  // file begins with 40 instead.
  EXPECT_EQ(rig.Text(2, 1, 6), "  57B1");

  // The report of the sorted list is the report of the unsorted one.
  ASSERT_TRUE(rig.Run([&] { SightReport(rig.session(), kSightReportComplete); }));
  EXPECT_NE(t.ReadText("sichtb.A").find("4951: Hochland A  0 5 1  5051 4950 ???? 4852 ???? 5052 "),
            std::string::npos);
}

TEST_F(SightReportTest, SortPutsANegativeMapRecordFirstAndHighBytesAfterTheLetters) {
  // A damaged list: a negative map record sorts first, owner and mark bytes
  // above 127 after the letters; equal entries stay.
  rig.state().realmRange.Set(rig.state().realmRange.first(), 'B');
  // The owner is compared before the mark, so the '\x8e' entry goes last although its mark '0' is
  // the lowest. Where char is signed, both high bytes are negative and a plain char comparison
  // would put them ahead of the letters and digits. The two equal entries for -5 must both
  // survive.
  WriteList('B', {{MapRecordNo(57), '\x8e', '0'},
                  {MapRecordNo(57), 'B', '\x81'},
                  {MapRecordNo(-5), 'C', '1'},
                  {MapRecordNo(57), 'B', '1'},
                  {MapRecordNo(-5), 'C', '1'},
                  {MapRecordNo(-32768), 'A', '0'}});
  ASSERT_TRUE(rig.Run([&] { SortTerritoryFile(rig.session()); }));
  EXPECT_EQ(ReadList('B'), (std::vector<TerritoryRecord>{{MapRecordNo(-32768), 'A', '0'},
                                                         {MapRecordNo(-5), 'C', '1'},
                                                         {MapRecordNo(-5), 'C', '1'},
                                                         {MapRecordNo(57), 'B', '1'},
                                                         {MapRecordNo(57), 'B', '\x81'},
                                                         {MapRecordNo(57), '\x8e', '0'}}));
}

}  // namespace
}  // namespace vardun
