#include "gamefiles/building_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_files.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

TEST(BuildingOrders, MarkersOrdersAndLinesThatAreNoOrders) {
  const auto file = ParseBuildingOrders({
      "Bauauftraege Runde 12",
      "A",
      "S 0512 6",
      "Notiz - keine",
      "",
      "B 0 1",
      "b",
      "W 0700 1 F Neue Burg am See",
      "C",
      "w 0800 2 h",
  });
  EXPECT_EQ(file.heading, "Bauauftraege Runde 12");
  EXPECT_EQ(file.lines.size(), 9u);
  ASSERT_EQ(file.orders.size(), 3u);

  const BuildingOrder& road = file.orders[0];
  EXPECT_EQ(road.lineNumber, 3);
  EXPECT_EQ(road.realm, RealmLetter::From('A'));
  EXPECT_EQ(road.kind, "S");
  EXPECT_EQ(road.fieldNumber, 512);
  EXPECT_EQ(road.value, 6);

  // The lower-case marker is no realm: the order stands under none.
  const BuildingOrder& work = file.orders[1];
  EXPECT_FALSE(work.realm);
  EXPECT_EQ(work.kind, "W");
  EXPECT_EQ(work.defaultKind, 'F');
  EXPECT_EQ(work.defaultName, "Neue Burg am See");

  EXPECT_EQ(file.orders[2].realm, RealmLetter::From('C'));
  EXPECT_EQ(file.orders[2].kind, "W");
  EXPECT_EQ(file.orders[2].defaultKind, 'h');
  EXPECT_EQ(file.orders[2].defaultName, "-");
}

TEST(BuildingOrders, DefaultNameIsCutToTwentySevenCharacters) {
  // Words 5 to 10 only; a "-" among them is left out.
  EXPECT_EQ(DefaultBuildingName(SplitLine("W 1 1 F Die   sehr - lange Burg am Ende")),
            "Die sehr lange Burg am");
  EXPECT_EQ(DefaultBuildingName(SplitLine("W 1 1 F Hochburg Donnerfels am Silbersee")),
            "Hochburg Donnerfels am Silb");
  EXPECT_EQ(DefaultBuildingName(SplitLine("W 1 1 F Abcdefghijklmnopqrstuvwxyz0123")),
            "Abcdefghijklmnopqrstuvwxyz0");
}

TEST(BuildingOrders, RemovingTheOrdersOfAFieldKeepsTheOldFileAsBackup) {
  TempGameDir t;
  const std::string original = "Kopf 512\r\nA\r\nW 0512 1\r\nS 0513 4\r\nB 512 2\r\n";
  t.WriteText("bau.dat", original);
  t.WriteText("bau.bak", "aelter\r\n");
  EXPECT_EQ(RemoveBuildingOrdersForField(t.dir(), 512), 2);
  EXPECT_EQ(t.ReadText("bau.dat"), "Kopf 512\r\nA\r\nS 0513 4\r\n");
  EXPECT_EQ(t.ReadText("bau.bak"), original);

  // A field number of 0 matches no order: markers and notes stay.
  const std::string notes = "Kopf\r\nA\r\nNotiz - 0\r\nW 0 1\r\n";
  t.WriteText("bau.dat", notes);
  EXPECT_EQ(RemoveBuildingOrdersForField(t.dir(), 0), 0);
  EXPECT_EQ(t.ReadText("bau.dat"), notes);
}

// Removal after removal in one command, as the battles of a turn remove
// the orders of each battle field: whatever a removal changes, bau.bak ends
// as the version before the last removal and bau.dat as the last one.
TEST(BuildingOrders, RemovalsInOneCommandLeaveTheLastVersionAndTheOneBefore) {
  const std::string crlf = "Kopf\r\nA\r\nW 0512 1\r\nS 0513 4\r\n";
  const std::string after512 = "Kopf\r\nA\r\nS 0513 4\r\n";
  struct Case {
    const char* what;
    std::string before;
    std::vector<int> fields;  // removed one after another
    std::string orders, backup;
  };
  const Case cases[] = {
      {"one field, then fields without orders", crlf, {512, 700, 701, 702}, after512, after512},
      {"fields without orders only", crlf, {700, 701, 702}, crlf, crlf},
      {"the last removal takes an order", crlf, {700, 701, 513}, "Kopf\r\nA\r\nW 0512 1\r\n", crlf},
      // Line ends other than CR LF and the end-of-file mark are written as
      // CR LF by the first rewrite: the backup takes that form after the
      // second.
      {"LF line ends",
       "Kopf\nA\nW 0512 1\n",
       {700},
       "Kopf\r\nA\r\nW 0512 1\r\n",
       "Kopf\nA\nW 0512 1\n"},
      {"LF line ends, twice",
       "Kopf\nA\nW 0512 1\n",
       {700, 701},
       "Kopf\r\nA\r\nW 0512 1\r\n",
       "Kopf\r\nA\r\nW 0512 1\r\n"},
      {"end-of-file mark, three times",
       "Kopf\r\nW 0512 1\r\n\x1a",
       {700, 701, 702},
       "Kopf\r\nW 0512 1\r\n",
       "Kopf\r\nW 0512 1\r\n"},
      {"a last line without its end",
       "Kopf\r\nW 0512 1",
       {700, 701, 702},
       "Kopf\r\nW 0512 1\r\n",
       "Kopf\r\nW 0512 1\r\n"},
      {"an empty file", "", {700, 701, 702}, "", ""},
  };
  for (const Case& c : cases) {
    TempGameDir t;
    t.WriteText("bau.dat", c.before);
    t.WriteText("bau.bak", "aelter\r\n");
    {
      CommandFiles command(t.dir());
      for (int field : c.fields) RemoveBuildingOrdersForField(t.dir(), field);
      command.Commit();
    }
    EXPECT_EQ(t.ReadText("bau.dat"), c.orders) << c.what;
    EXPECT_EQ(t.ReadText("bau.bak"), c.backup) << c.what;
  }
}

TEST(BuildingOrders, AMissingOrderFileStaysMissing) {
  TempGameDir t;
  EXPECT_FALSE(ReadBuildingOrderFile(t.dir()));
  EXPECT_EQ(RemoveBuildingOrdersForField(t.dir(), 512), 0);
  EXPECT_TRUE(t.Files().empty());
}

}  // namespace
}  // namespace vardun
