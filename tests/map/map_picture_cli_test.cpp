// The binary's picture of the map: the map-picture subcommand and the last
// graphics screen of a headless run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "devices/psf_font.h"
#include "map/graphics_map_draw.h"
#include "map/graphics_map_fixture.h"
#include "support/png_read.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {
using test::FixtureField;
using test::Picture;
using test::ReadPng;
using test::TempDir;

using test::RunResult;
using test::RunVardun;

// Each test gets its own temporary directory with a small game under game/. The member game_
// begins with a space, so it can be appended to any argument string.
class MapPictureCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    // Skipping in SetUp also keeps the test body from running.
    if (!SystemCellFont(problem)) GTEST_SKIP() << "console fonts not installed";
    std::filesystem::create_directory(tmp_ / "game");
    tmp_.Write("game/spielzug.dat", " 3\r\n");
    test::WriteFixtureGame(GameDir(tmp_ / "game"));
    game_ = " --game-dir " + (tmp_ / "game").string();
  }
  Rgb Colour(const Picture& pic, int record, int scale) const {
    // Samples one unscaled pixel right and down of the field's position. The offset is added
    // before scaling, so at scale 2 it becomes two picture pixels and still hits the same spot of
    // the field.
    return pic.at((FieldSquareX(record) + 1) * scale, (FieldSquareY(record) + 1) * scale);
  }
  TempDir tmp_;
  std::string game_;
};

TEST_F(MapPictureCli, WritesTheViewAtTheScale) {
  const std::string out = (tmp_ / "roads.png").string();
  auto r = RunVardun("map-picture " + out + " --view strassen --scale 2" + game_, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic;
  ASSERT_TRUE(ReadPng(out, pic));
  // The unscaled picture is 640 pixels wide, so scale 2 gives 1280; the height of 960 is twice
  // 480.
  EXPECT_EQ(pic.width, 1280);
  EXPECT_EQ(pic.height, 960);
  for (int t : {19, 38, 5150, 9994, 1})
    EXPECT_EQ(Colour(pic, t, 2),
              kVgaPalette[FixtureField(t).roads > 0 ? 10 : FixtureField(t).terrain])
        << t;
  // The game directory before the subcommand, the terrain picture by default.
  const std::string plain = (tmp_ / "plain.png").string();
  r = RunVardun(game_ + " map-picture " + plain, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(ReadPng(plain, pic));
  EXPECT_EQ(pic.width, 640);
  // No scale was given in this run, so the field is sampled at scale 1.
  EXPECT_EQ(Colour(pic, 5150, 1), kVgaPalette[FixtureField(5150).terrain]);
}

TEST_F(MapPictureCli, TheMenuColumnOnlyWhenAskedFor) {
  // The menu's text cells: columns 60 to 71, rows 3 to 23.
  const auto menuPixels = [](const Picture& pic) {
    int lit = 0;
    // A text cell is 8 by 16 pixels and cells count from 1: column 60 starts at x = 59 * 8 = 472
    // and column 71 ends before 568, while rows 3 to 23 cover y = 32 to 367.
    for (int y = 2 * 16; y < 23 * 16; ++y)
      for (int x = 59 * 8; x < 71 * 8; ++x) lit += pic.at(x, y) == kVgaPalette[0] ? 0 : 1;
    return lit;
  };
  for (const char* view : {"Gelände", "Flüsse"}) {
    SCOPED_TRACE(view);
    const std::string plain = (tmp_ / "plain.png").string(), menu = (tmp_ / "menu.png").string();
    auto r = RunVardun("map-picture " + plain + " --view " + view + game_, tmp_);
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunVardun("map-picture " + menu + " --menu --view " + view + game_, tmp_);
    ASSERT_EQ(r.status, 0) << r.err;
    Picture a, b;
    ASSERT_TRUE(ReadPng(plain, a));
    ASSERT_TRUE(ReadPng(menu, b));
    // The map itself must leave this area in palette colour 0, otherwise the count for the menu
    // picture would prove nothing. The threshold of 100 shows that text is there without fixing
    // its exact pixels.
    EXPECT_EQ(menuPixels(a), 0);
    EXPECT_GT(menuPixels(b), 100);
    // The map is the same in both.
    for (int t : {19, 38, 5150, 9994}) EXPECT_EQ(Colour(a, t, 1), Colour(b, t, 1)) << t;
  }
}

TEST_F(MapPictureCli, BadRequestsWriteNothing) {
  const std::string out = (tmp_ / "x.png").string();
  struct Case {
    std::string args;
    const char* says;
  };
  // Each text only has to occur somewhere in the error output, so the wording around it may
  // change.
  const Case cases[] = {
      {" --view Wald", "Unbekannte Ansicht"},
      {" --view Sichtbereich", "braucht ein Reich"},
      {" --scale 0", "--scale"},
      {" --scale 17", "--scale"},
  };
  for (const Case& c : cases) {
    auto r = RunVardun("map-picture " + out + c.args + game_, tmp_);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // All cases share one output name, so a picture left by an earlier case would show up here
    // too.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Two different failures: this directory does not exist at all, while the next one exists but
  // has no land.dat.
  auto r = RunVardun("map-picture " + out + " --game-dir " + (tmp_ / "none").string(), tmp_);
  EXPECT_EQ(r.status, 2);
  std::filesystem::create_directory(tmp_ / "empty");
  r = RunVardun("map-picture " + out + " --game-dir " + (tmp_ / "empty").string(), tmp_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("land.dat fehlt"), std::string::npos) << r.err;
  // The refused run must not create the missing map file while trying to open it.
  EXPECT_FALSE(std::filesystem::exists(tmp_ / "empty" / "land.dat"));
  // A game file given as the picture's name keeps its contents.
  const std::string land = tmp_.Read("game/land.dat");
  r = RunVardun("map-picture " + (tmp_ / "game" / "land.dat").string() + game_, tmp_);
  // Status 1 sets this apart from the requests above, which end with status 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Datei des Spiels"), std::string::npos) << r.err;
  EXPECT_EQ(tmp_.Read("game/land.dat"), land);
}

// In the event script x = 476 lies in text column 60, the menu's first (472 to 479); y = 200 falls
// in row 13 and y = 360 in row 23, its last.
TEST_F(MapPictureCli, HeadlessRunWritesTheLastGraphicsScreen) {
  // Menu item 1, then "Flüsse", then "Ende" of the map; the menu's "Ende".
  tmp_.Write("ev", "click 4 3\npclick 476 200\npclick 476 360\nclick 4 70\n");
  const std::string out = (tmp_ / "last.png").string();
  // The map has been left again before the run ends, so the picture must come from the last
  // graphics screen, not from what is showing at the end.
  auto r = RunVardun("--events " + (tmp_ / "ev").string() + " --graphics-out " + out + game_, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic;
  ASSERT_TRUE(ReadPng(out, pic));
  for (int t : {11, 22, 5150, 1})
    EXPECT_EQ(Colour(pic, t, 1),
              kVgaPalette[FixtureField(t).rivers > 0 ? 9 : FixtureField(t).terrain])
        << t;
  // Without a graphics screen nothing is written, and the run says so.
  tmp_.Write("ev2", "click 4 70\n");
  const std::string none = (tmp_ / "none.png").string();
  r = RunVardun("--events " + (tmp_ / "ev2").string() + " --graphics-out " + none + game_, tmp_);
  // A run without a graphics screen still succeeds; only the message and the absent file tell the
  // difference.
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(std::filesystem::exists(none));
  EXPECT_NE(r.err.find("kein Grafikbild"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vardun
