/*
 * Runs CheckBuildingOrders in a headless rig on a small map and compares the files it leaves byte
 * for byte. Orders that touch only the realm's own fields stay in bau.dat; the others go to
 * bau.err and to the bericht file of the realm that gave them, while bau.org keeps the input. A
 * letter alone on a line marks the realm whose orders follow.
 */
#include "records/building_order_check.h"

#include <gtest/gtest.h>

#include "gamefiles/hex.h"
#include "platform/format.h"
#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;
using test::RecordOfFixtureField;

const int k0512 = RecordOfFixtureField(512);

int FieldOf(int r) {
  return test::FixtureFieldNumber(r);
}

// 0512 and its south-east and south-west neighbours belong to A, its west
// neighbour and field 0600 to B.
void WriteMap(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == k0512 || r == HexNeighbourAt(k0512, 3) || r == HexNeighbourAt(k0512, 4)) m.owner = 'A';
    if (r == HexNeighbourAt(k0512, 5) || r == RecordOfFixtureField(600)) m.owner = 'B';
  });
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Record 9489 lies in an even row, so its west neighbour is 9488, field 513. This must stay below
// k0512, because variables at namespace scope are initialised in the order of their definitions.
const std::string kWest = FieldNo4(FieldOf(HexNeighbourAt(k0512, 5)));

TEST(CheckBuildingOrders, KeepsOwnOrdersAndRejectsForeignOnes) {
  HeadlessRig rig("key x\nkey x\nkey x\nkey x\n");
  WriteMap(rig.dir());
  // The third word of an S or B order is a sum of edge bits: 1 west, 2 south-west, 4 south-east.
  // So 5 = 4 + 1 also needs the west field and fails, while 6 = 4 + 2 stays within A.
  const std::vector<std::string> original = {
      "Bauauftraege Zug 7",
      "W 0512 1 B Vorposten",  // before the first marker: no realm
      "A",
      "S 0512 5",  // south-east is A's, west is B's
      "S 0512 6",  // south-east and south-west: both A's
      "W 0512 x",  // the third word need not be a number
      "",
      "Notiz - 3",
      "W 0600 1",  // B's field
      "B",
      "B 0600 4",  // south-east neighbour of 0600 is nobody's
  };
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // run; binary mode keeps the CRLF bytes as written.
  std::ofstream(rig.dir().root() / "bau.dat", std::ios::binary) << Crlf(original);
  // The range names A alone, yet B's order is still checked and reported.
  rig.state().realmRange.Set('A', 'A');
  EXPECT_TRUE(rig.Run([&] { CheckBuildingOrders(rig.session()); }));

  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.org"), Crlf(original));
  // Markers, the blank line and the note vanish too, but without an entry in bau.err.
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.dat"),
            Crlf({"Bauauftraege Zug 7", "S 0512 6", "W 0512 x"}));
  const std::string se600 = FieldNo4(FieldOf(HexNeighbourAt(RecordOfFixtureField(600), 3)));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.err"),
            Crlf({"Reich :", "W 0512 1 B Vorposten", "Gemark 0512 ist kein Reichsgebiet!",
                  "Reich A:", "S 0512 5", "Gemark " + kWest + " ist kein Reichsgebiet!",
                  "Reich A:", "W 0600 1", "Gemark 0600 ist kein Reichsgebiet!",
                  "Reich B:", "B 0600 4", "Gemark " + se600 + " ist kein Reichsgebiet!"}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.A"),
            Crlf({"Falscher Baubefehl:", "-------------------", "S 0512 5",
                  "Gemark " + kWest + " ist kein Reichsgebiet!", "Falscher Baubefehl:",
                  "-------------------", "W 0600 1", "Gemark 0600 ist kein Reichsgebiet!"}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bericht.B"),
            Crlf({"Falscher Baubefehl:", "-------------------", "B 0600 4",
                  "Gemark " + se600 + " ist kein Reichsgebiet!"}));
  // The orders before the first marker have no realm to tell.
  std::vector<std::string> reports;
  for (const auto& name : rig.dir().List())
    if (name.rfind("bericht.", 0) == 0) reports.push_back(name);
  EXPECT_EQ(reports, (std::vector<std::string>{"bericht.A", "bericht.B"}));
  EXPECT_EQ(rig.At(1, 1).ch, 'B');
  EXPECT_EQ(rig.At(1, 1).fg, 4);
  EXPECT_EQ(rig.At(1, 1).bg, 7);
}

// A file with no marker at all is left alone, orders included, whereas an order ahead of a first
// marker is rejected in the test above.
TEST(CheckBuildingOrders, ChangesNothingWithoutMarkersOrWithoutTheFile) {
  struct Case {
    const char* name;
    bool write;
    std::vector<std::string> lines;
  } cases[] = {
      {"no bau.dat", false, {}},
      {"checked already", true, {"Bauauftraege", "S 0512 6", "W 0512 x"}},
      {"heading only", true, {"Bauauftraege"}},
  };
  for (const Case& c : cases) {
    HeadlessRig rig("key x\n");
    WriteMap(rig.dir());
    if (c.write) std::ofstream(rig.dir().root() / "bau.dat", std::ios::binary) << Crlf(c.lines);
    std::ofstream(rig.dir().root() / "bau.org", std::ios::binary) << "aelter\r\n";
    // Listed after bau.org is written, so the comparison catches any bau.err or bericht file the
    // run creates.
    const auto files = rig.dir().List();
    EXPECT_TRUE(rig.Run([&] { CheckBuildingOrders(rig.session()); })) << c.name;
    EXPECT_EQ(rig.dir().List(), files) << c.name;
    EXPECT_EQ(test::FileBytes(rig.dir(), "bau.org"), "aelter\r\n") << c.name;
    if (c.write) {
      EXPECT_EQ(test::FileBytes(rig.dir(), "bau.dat"), Crlf(c.lines)) << c.name;
    }
  }
}

TEST(CheckBuildingOrders, ASecondRunKeepsTheCheckedFile) {
  HeadlessRig rig("key x\n");
  WriteMap(rig.dir());
  std::ofstream(rig.dir().root() / "bau.dat", std::ios::binary) << Crlf({"Kopf", "A", "S 0512 6"});
  EXPECT_TRUE(rig.Run([&] { CheckBuildingOrders(rig.session()); }));
  // The first run stripped the marker A, so this one must not copy bau.dat over bau.org, or the
  // marked orders would be lost.
  EXPECT_TRUE(rig.Run([&] { CheckBuildingOrders(rig.session()); }));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.dat"), Crlf({"Kopf", "S 0512 6"}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.org"), Crlf({"Kopf", "A", "S 0512 6"}));
  EXPECT_EQ(test::FileBytes(rig.dir(), "bau.err"), "");
}

}  // namespace
}  // namespace vardun
