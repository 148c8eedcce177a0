/*
 * Exercises two kinds of file output: report lines appended to a realm's bericht file, and sight
 * marks in the territory lists, where '0' becomes '1'. ListWithMarks builds such a list as raw
 * bytes and Marks picks the mark bytes back out, so the expectations do not rest on the territory
 * classes. The command takes its realms from realmRange in the rig's state, so a test sets the
 * range first unless a blank one is the point.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "economy/mark_sight_reported.h"
#include "gamefiles/report_file.h"
#include "gamefiles/territory_file.h"
#include "platform/command_files.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "shell/main_menu.h"
#include "support/headless_rig.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

TEST(AppendReport, CreatesTheFileAndKeepsTheOrderOfTheCommands) {
  TempGameDir t;
  const RealmLetter c = *RealmLetter::From('C');
  AppendReport(t.dir(), c, {"", "Minensuche:", "==========="});
  {
    // The inner block ends this writer's life before the text is read back.
    ReportFile report(t.dir(), c);
    report.WriteLines({"", "Reichsschatzberechnung:"});
  }
  EXPECT_EQ(t.ReadText("bericht.C"),
            "\r\nMinensuche:\r\n===========\r\n\r\nReichsschatzberechnung:\r\n");
}

// reich.x with one entry per mark given.
std::vector<uint8_t> ListWithMarks(const std::string& marks) {
  // Header and entries are 4 bytes each. The header starts with the record count, itself included,
  // low byte first: "0120" gives 5, 0, then two filler bytes. The high byte is fixed at 0, so at
  // most 254 marks fit.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(marks.size() + 1), 0, 0x77, 0x88};
  int16_t r = 100;
  for (char m : marks) {
    bytes.push_back(static_cast<uint8_t>(r));
    bytes.push_back(static_cast<uint8_t>(r >> 8));
    bytes.push_back('A');
    bytes.push_back(static_cast<uint8_t>(m));
    ++r;
  }
  return bytes;
}

class MarkSightReportedTest : public ::testing::Test {
 protected:
  std::string Marks(const std::string& name) {
    std::string marks;
    auto bytes = t.ReadBytes(name);
    // The mark is the last byte of an entry: 4 header bytes plus 3 put the first at offset 7, the
    // next at 11.
    for (std::size_t i = 7; i < bytes.size(); i += 4) marks += static_cast<char>(bytes[i]);
    return marks;
  }
  // Must stay declared before rig, whose initializer calls t.Path.
  TempGameDir t;
  test::HeadlessRig rig{"", t.Path("")};
};

TEST_F(MarkSightReportedTest, MarksEveryNewEntryOfTheRangeAsReported) {
  t.WriteBytes("reich.A", ListWithMarks("0120"));
  t.WriteBytes("reich.B", ListWithMarks("00"));
  t.WriteBytes("reich.C", ListWithMarks("0"));
  rig.state().realmRange.Set('A', 'B');
  ASSERT_TRUE(rig.Run([&] { MarkSightReported(rig.session()); }));
  // Only '0' changes; a '2' must survive, or a withheld entry would turn into a reported one.
  EXPECT_EQ(Marks("reich.A"), "1121");
  EXPECT_EQ(Marks("reich.B"), "11");
  EXPECT_EQ(Marks("reich.C"), "0");
  const auto a = t.ReadBytes("reich.A");
  // The count and the two filler bytes come through the rewrite unchanged.
  EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.begin() + 4),
            (std::vector<uint8_t>{5, 0, 0x77, 0x88}));
  EXPECT_EQ(rig.Text(1, 1, 7), "Reich A");
  EXPECT_EQ(rig.Text(2, 1, 7), "Reich B");

  // A second run changes nothing.
  const auto before = t.ReadBytes("reich.A");
  ASSERT_TRUE(rig.Run([&] { MarkSightReported(rig.session()); }));
  EXPECT_EQ(t.ReadBytes("reich.A"), before);
}

// The disk refuses the write: the command ends with the error naming the
// file (the program shows it and stops), and the list is as before.
TEST_F(MarkSightReportedTest, ARefusedWriteIsReportedAndChangesNothing) {
  t.WriteBytes("reich.A", ListWithMarks("0120"));
  const auto before = t.ReadBytes("reich.A");
  FaultyFileSystem fs;
  rig.UseFileSystem(fs);
  fs.Fail(FaultyFileSystem::Call::kWrite, "reich.A", ENOSPC);
  rig.state().realmRange.Set('A', 'A');
  try {
    // The command runs directly here, so the exception from Commit reaches the catch below.
    CommandFiles command(rig.dir());
    MarkSightReported(rig.session());
    command.Commit();  // the changed entries reach the disk here
    ADD_FAILURE() << "the refused write passed for done";
  } catch (const GameFileError& e) {
    EXPECT_NE(std::string(e.what()).find("reich.A"), std::string::npos) << e.what();
  }
  EXPECT_EQ(t.ReadBytes("reich.A"), before);
}

TEST_F(MarkSightReportedTest, ABlankRangeProcessesNoRealmAndCreatesNoFile) {
  ASSERT_TRUE(rig.Run([&] { MarkSightReported(rig.session()); }));  // no range chosen yet
  EXPECT_TRUE(t.Files().empty());
  // A range with a letter at only one end counts as blank too.
  rig.state().realmRange.Set('A', '*');
  ASSERT_TRUE(rig.Run([&] { MarkSightReported(rig.session()); }));
  EXPECT_TRUE(t.Files().empty());
}

// A realm without a territory file has nothing to mark: no file is made.
TEST_F(MarkSightReportedTest, AMissingFileIsNotMade) {
  rig.state().realmRange.Set('D', 'D');
  ASSERT_TRUE(rig.Run([&] { MarkSightReported(rig.session()); }));
  EXPECT_TRUE(t.Files().empty());
}

TEST(MarkSightReportedMenu, TheMenuItemRunsTheCommand) {
  TempGameDir t;
  t.WriteBytes("reich.A", ListWithMarks("00"));
  // The first click runs the command, the second leaves the menu so that Run can return true.
  test::HeadlessRig rig("click 11 30\nclick 4 70", t.Path(""));
  rig.state().realmRange.Set('A', 'A');
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); }));
  EXPECT_EQ(t.ReadBytes("reich.A")[7], '1');
  EXPECT_EQ(t.ReadBytes("reich.A")[11], '1');
}

}  // namespace
}  // namespace vardun
