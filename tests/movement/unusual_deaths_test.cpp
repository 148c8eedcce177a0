// The unusual deaths: who can be hit, what the army and the report get.
#include "movement/unusual_deaths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "gamefiles/army_file.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

ArmyRecord Army(int number, int count, const std::string& kind) {
  ArmyRecord a;
  a.number = static_cast<int16_t>(number);
  a.mapRecord = MapRecordNo(150);
  a.count = count;
  a.kind = kind;
  return a;
}

void WriteArmies(const GameDir& dir, char realm, const std::vector<ArmyRecord>& armies) {
  ArmyFile file(dir, *RealmLetter::From(realm));
  file.WriteHeader(ArmyFileHeader{});
  file.SetLastRecord(1);
  for (const auto& a : armies) file.Append(a);
}

int CountOf(const GameDir& dir, char realm, int record) {
  return ArmyFile(dir, *RealmLetter::From(realm), FileAccess::kReadOnly).Read(record)->count;
}

std::string TempDirRead(const GameDir& dir, const std::string& name) {
  std::ifstream in(dir.root() / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Enough key presses for every key wait of up to three deaths.
const char* kKeys = "key Enter\nkey Enter\nkey Enter\n";

TEST(UnusualDeaths, OnlyTheOneCandidateIsHitAndTheReportTellsHowEachDied) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    HeadlessRig rig(kKeys);
    rig.session().rng.SetFixedSeed(seed);
    // Realm A: a warrior army (the one candidate), an empty worker army, a
    // ship and a wizard; realm Q's warriors are monsters' and never hit.
    WriteArmies(rig.dir(), 'A',
                {Army(201, 10, "K"), Army(101, 0, "A"), Army(401, 5, "TS"), Army(601, 1, "Z1")});
    WriteArmies(rig.dir(), 'Q', {Army(201, 10, "K")});
    ASSERT_TRUE(rig.Run([&] { UnusualDeaths(rig.session()); }));

    const int deaths = 10 - CountOf(rig.dir(), 'A', 2);
    EXPECT_GE(deaths, 1);
    EXPECT_LE(deaths, 3);
    EXPECT_EQ(CountOf(rig.dir(), 'A', 3), 0);
    EXPECT_EQ(CountOf(rig.dir(), 'A', 4), 5);
    EXPECT_EQ(CountOf(rig.dir(), 'A', 5), 1);
    EXPECT_EQ(CountOf(rig.dir(), 'Q', 2), 10);
    EXPECT_FALSE(rig.dir().Exists("bericht.Q"));

    // Each death: its own heading, the loss, one of the stories, an empty line.
    const std::string report = TempDirRead(rig.dir(), "bericht.A");
    std::string expectedStart =
        "\r\nAussergewoehnliche Todesfaelle:\r\n===============================\r\n"
        "Heer 201 verlor leider einen Krieger.\r\n";
    std::size_t pos = 0;
    int blocks = 0;
    while ((pos = report.find(expectedStart, pos)) != std::string::npos) {
      ++blocks;
      pos += expectedStart.size();
    }
    EXPECT_EQ(blocks, deaths) << report;
    EXPECT_EQ(report.rfind(expectedStart, 0), 0u) << report;
    EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");
  }
}

TEST(UnusualDeaths, WithoutCandidatesNothingChanges) {
  HeadlessRig rig("");
  WriteArmies(rig.dir(), 'B', {Army(401, 5, "TS"), Army(301, 0, "R"), Army(950, 1, "Dr")});
  ASSERT_TRUE(rig.Run([&] { UnusualDeaths(rig.session()); }));
  EXPECT_EQ(CountOf(rig.dir(), 'B', 3), 0);
  EXPECT_FALSE(rig.dir().Exists("bericht.B"));
}

TEST(UnusualDeaths, LossTextFollowsTheKind) {
  const struct {
    const char* kind;
    const char* line;
  } cases[] = {{"A", "Heer 201 verlor leider einen Arbeiter."},
               {"R", "Heer 201 verlor leider einen Reiter."},
               {"X", "Heer 201 verlor leider einen "}};
  for (const auto& c : cases) {
    HeadlessRig rig(kKeys);
    WriteArmies(rig.dir(), 'C', {Army(201, 100, c.kind)});
    ASSERT_TRUE(rig.Run([&] { UnusualDeaths(rig.session()); }));
    EXPECT_NE(TempDirRead(rig.dir(), "bericht.C").find(std::string(c.line) + "\r\n"),
              std::string::npos)
        << c.kind;
  }
}

}  // namespace
}  // namespace vardun
