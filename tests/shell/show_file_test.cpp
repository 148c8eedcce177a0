/*
 * Exercises ShowGameFile, which prints a game file as readable text, through the helper Show that
 * gathers its status, output and error text in one value. SetUp fills a temporary directory with
 * land.dat and heere.A through the storage classes, and the tests look in the captured text for
 * expected fragments. The later tests add text files, or damage the stored ones, before they ask
 * for them.
 */
#include "shell/show_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

struct Shown {
  int status;
  std::string out;
  std::string err;
};

// Without `record` the whole file is shown; a number limits the output to that record, or to that
// line of a text file.
Shown Show(const TempGameDir& t, const std::string& name, std::optional<int> record = {}) {
  std::ostringstream out, err;
  int status = ShowGameFile(t.dir(), name, record, out, err);
  return {status, out.str(), err.str()};
}

class ShowFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LandFile land(t.dir());
    MapRecord m;
    m.fieldNumber = FieldNumber(512);
    m.owner = 'A';
    m.terrain = kTerrainDesert;
    m.armies = "AQ";
    ASSERT_TRUE(land.Write(MapRecordNo(1), m));
    // `m` is reused, so record 2 keeps the desert terrain and the armies "AQ"; only field number
    // and owner differ.
    m.fieldNumber = FieldNumber(513);
    m.owner = ' ';
    ASSERT_TRUE(land.Write(MapRecordNo(2), m));
    ArmyFile armies(t.dir(), *RealmLetter::From('A'));
    armies.SetTreasury(1500.25);
    ArmyRecord a;
    a.number = 201;
    // Record number 2 and field number 513 differ on purpose: the listing must look the field up
    // in land.dat to print 0513.
    a.mapRecord = MapRecordNo(2);
    a.count = 1000;
    a.kind = "K";
    // The header counts as record 1, so this first army lands in record 2.
    armies.Append(a);
  }
  TempGameDir t;
};

TEST_F(ShowFileTest, MapRecordsWithTheirFieldNumbers) {
  // The name is asked for in capitals, yet the heading shows land.dat: case does not matter while
  // only one file matches.
  auto s = Show(t, "LAND.DAT");
  EXPECT_EQ(s.status, 0) << s.err;
  EXPECT_NE(s.out.find("land.dat: 2 Sätze zu 36 Bytes"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("0512"), std::string::npos);
  EXPECT_NE(s.out.find("Wüste"), std::string::npos);  // UTF-8
  EXPECT_NE(s.out.find("\"AQ                  \""), std::string::npos);
  auto one = Show(t, "land.dat", 2);
  EXPECT_EQ(one.out.find("0512"), std::string::npos);
  EXPECT_NE(one.out.find("0513"), std::string::npos);
}

TEST_F(ShowFileTest, ArmiesWithTheHeader) {
  auto s = Show(t, "heere.A");
  EXPECT_EQ(s.status, 0) << s.err;
  EXPECT_NE(s.out.find("lastRecord 2, Reichsschatz 1500.25"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("201"), std::string::npos);
  EXPECT_NE(s.out.find("0513"), std::string::npos);  // the field of map record 2
  EXPECT_NE(s.out.find("\"K  \""), std::string::npos);
  // Record 1 is the header alone, so the army's number must be missing.
  auto header = Show(t, "heere.A", 1);
  EXPECT_EQ(header.out.find("201"), std::string::npos);
}

TEST_F(ShowFileTest, TextFilesLineByLine) {
  t.WriteText("zug.A", "Reich\r\nZug\r\n201 0512 2\r\n");
  auto s = Show(t, "zug.A", 3);
  EXPECT_EQ(s.status, 0);
  // The line number is padded to five columns, and the CR of the file's CR LF does not reach the
  // output.
  EXPECT_EQ(s.out, "    3  201 0512 2\n");
}

TEST_F(ShowFileTest, MissingFilesAndRecordsAreReportedAndNothingIsCreated) {
  const auto before = t.Files();
  for (const char* name : {"reich.B", "mine.dat", "erob.log", "zug.B", "bau.C"}) {
    auto s = Show(t, name);
    EXPECT_EQ(s.status, 1) << name;
    EXPECT_NE(s.err.find("nicht vorhanden"), std::string::npos) << s.err;
  }
  auto s = Show(t, "land.dat", 3);
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.err.find("kein Satz 3"), std::string::npos) << s.err;
  // Records count from 1, so 0 is refused.
  EXPECT_EQ(Show(t, "heere.A", 0).status, 1);
  EXPECT_EQ(Show(t, "../etc/passwd").status, 1);
  EXPECT_EQ(t.Files(), before);
}

TEST_F(ShowFileTest, ACaseClashIsReported) {
  // The fixture's heere.A exists already; on a file system that tells case apart, the name now
  // fits two files.
  t.WriteText("HEERE.A", "");
  auto s = Show(t, "heere.a");
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.err.find("Groß- und Kleinschreibung"), std::string::npos) << s.err;
}

// Stray bytes behind the last whole record and a lastRecord beyond the
// file's records are pointed out.
TEST_F(ShowFileTest, ATruncatedFileAndALastRecordBeyondItAreFlagged) {
  {
    ArmyFile armies(t.dir(), *RealmLetter::From('A'));
    armies.SetLastRecord(9);
  }
  auto beyond = Show(t, "heere.A");
  EXPECT_NE(beyond.out.find("lastRecord 9 liegt hinter dem letzten Satz 2"), std::string::npos)
      << beyond.out;
  {
    // Append mode keeps both whole records, so the three bytes look like the start of record 3.
    std::ofstream out(t.dir().root() / "heere.A", std::ios::binary | std::ios::app);
    out << "xyz";
  }
  auto stray = Show(t, "heere.A");
  EXPECT_NE(stray.out.find("endet mitten in Satz 3; 3 Bytes"), std::string::npos) << stray.out;
  {
    std::ofstream out(t.dir().root() / "land.dat", std::ios::binary | std::ios::app);
    out << "x";
  }
  auto land = Show(t, "land.dat");
  EXPECT_NE(land.out.find("endet mitten in Satz 3; 1 Bytes"), std::string::npos) << land.out;
  // Damage is pointed out in the output but leaves the status at 0.
  EXPECT_EQ(Show(t, "heere.A").status, 0);
}

}  // namespace
}  // namespace vardun
