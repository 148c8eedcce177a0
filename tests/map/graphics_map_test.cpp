#include "map/graphics_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devices/psf_font.h"
#include "map/graphics_map_draw.h"
#include "map/graphics_map_fixture.h"
#include "map/map_picture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {
using test::FixtureField;
using test::HeadlessRig;
using test::TempDir;

// Pointer pixel inside the square of a record, and on a menu entry.
std::string OnField(int record) {
  return std::to_string(FieldSquareX(record) + 1) + " " + std::to_string(FieldSquareY(record) + 2);
}
std::string OnEntry(int entry) {
  return "476 " + std::to_string(32 + 16 * entry + 8);
}
const std::string kEnde = "pclick " + OnEntry(kEntryEnd) + "\n";

bool FontsInstalled() {
  std::string problem;
  return SystemCellFont(problem) != nullptr;
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every pixel of a record's square in one colour.
bool SquareIs(const Framebuffer& fb, int record, int colour) {
  for (int dy = 0; dy < 4; ++dy)
    for (int dx = 0; dx < 4; ++dx)
      if (fb.Pixel(FieldSquareX(record) + dx, FieldSquareY(record) + dy) != colour) return false;
  return true;
}

// The records whose square is not in the expected colour, "r:has/wants".
std::string WrongSquares(const Framebuffer& fb, const std::function<int(int)>& expected) {
  std::string out;
  int shown = 0;
  for (int t = 1; t <= kMapFields; ++t) {
    const int want = expected(t) & 15;
    if (!SquareIs(fb, t, want) && shown++ < 10)
      out += std::to_string(t) + ":" + std::to_string(fb.Pixel(FieldSquareX(t), FieldSquareY(t))) +
             "/" + std::to_string(want) + " ";
  }
  return out;
}

int TerrainColour(int t) {
  return FixtureField(t).terrain;
}

// A game directory with the fixture map and a headless run of the command.
class GraphicsMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontsInstalled()) GTEST_SKIP() << "console fonts not installed";
    test::WriteFixtureGame(GameDir(game_.path()));
    land_ = ReadAll(game_ / "land.dat");
  }
  // Runs the command on a script; true when it ended through "Ende".
  bool Run(const std::string& script) {
    rig_ = std::make_unique<HeadlessRig>(script, game_.path());
    return rig_->Run([&] { GraphicsMapDisplay(rig_->session()); });
  }
  const Framebuffer& Screen() const { return *rig_->backend().lastGraphics(); }
  bool LandUnchanged() const { return ReadAll(game_ / "land.dat") == land_; }

  TempDir game_;
  std::string land_;
  std::unique_ptr<HeadlessRig> rig_;
};

TEST(GraphicsMapGeometry, SquaresAndPointerAgree) {
  EXPECT_EQ(FieldSquareX(5150), 202);
  EXPECT_EQ(FieldSquareY(5150), 204);
  EXPECT_EQ(FieldSquareX(1), 4);
  EXPECT_EQ(FieldSquareX(101), 6);
  EXPECT_EQ(FieldSquareX(10000), 402);
  EXPECT_EQ(FieldSquareY(10000), 396);
  // Every pixel of every square names its record.
  for (int t = 1; t <= kMapFields; ++t)
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx)
        ASSERT_EQ(RecordAtPointer(FieldSquareX(t) + dx, FieldSquareY(t) + dy), t);
  // Around the map: left of the first column (also the free start of an odd
  // row), right of the last, below the last row.
  struct Case {
    int x, y;
  };
  for (Case c : {Case{0, 0}, Case{3, 0}, Case{0, 4}, Case{5, 4}, Case{404, 0}, Case{406, 4},
                 Case{200, 400}, Case{409, 399}, Case{500, 100}, Case{-1, 0}, Case{0, -1}})
    EXPECT_EQ(RecordAtPointer(c.x, c.y), 0) << c.x << "," << c.y;
}

TEST(GraphicsMapViews, NamesOfThePictureViews) {
  EXPECT_EQ(ViewByName("Gelände"), kEntryRedraw);
  EXPECT_EQ(ViewByName("gelaende"), kEntryRedraw);
  EXPECT_EQ(ViewByName("FLÜSSE"), kEntryRivers);
  EXPECT_EQ(ViewByName("strassen"), kEntryRoads);
  EXPECT_EQ(ViewByName("Straßen"), kEntryRoads);
  EXPECT_EQ(ViewByName("Sichtbereich"), kEntrySightRange);
  EXPECT_EQ(ViewByName("Ende"), std::nullopt);
  EXPECT_EQ(ViewByName("Wüste"), std::nullopt);
}

TEST_F(GraphicsMapTest, StartScreenShowsTheTerrainAndTheMenu) {
  ASSERT_TRUE(Run(kEnde));
  const Framebuffer& fb = Screen();
  EXPECT_TRUE(SquareIs(fb, 5150, TerrainColour(5150)));
  EXPECT_EQ(fb.Pixel(202, 204), TerrainColour(5150));
  EXPECT_EQ(WrongSquares(fb, TerrainColour), "");
  // The progress marks are gone; odd rows leave their first two pixels.
  for (int row = 0; row < 100; ++row) EXPECT_EQ(fb.Pixel(410, row * 4), 0);
  EXPECT_EQ(fb.Pixel(4, 4), 0);
  // Swatches: entries 0-7 in their own colour, 9-15 in index - 1.
  std::string problem;
  const CellFont& font = *SystemCellFont(problem);
  auto cellHas = [&](int row, int col, int colour) {
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 8; ++dx)
        if (fb.Pixel((col - 1) * 8 + dx, (row - 1) * 16 + dy) == colour) return true;
    return false;
  };
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(cellHas(i + 3, 70, i)) << i;
  for (int c = 1; c < 16; ++c) EXPECT_FALSE(cellHas(3, 70, c)) << c;  // "#" in black
  for (int i = 9; i <= 15; ++i) EXPECT_TRUE(cellHas(i + 3, 70, i - 1)) << i;
  EXPECT_FALSE(cellHas(8 + 3, 70, 15));
  // The chosen entry "Ende" is yellow, the others red.
  EXPECT_TRUE(cellHas(23, 60, 14));
  EXPECT_TRUE(cellHas(3, 60, 4));
  EXPECT_FALSE(cellHas(3, 60, 14));
  // The texts are the entries' labels.
  MapScreen want;
  want.font = &font;
  want.fb = fb;
  for (int i = 0; i < kMenuEntries; ++i) want.Print(i + 3, 60, MenuLabel(i), i == 20 ? 14 : 4);
  EXPECT_TRUE(want.fb == fb);
  EXPECT_EQ(MenuLabel(9), "Reiche");
  EXPECT_EQ(MenuLabel(11), "Straßen"_cp);
  EXPECT_EQ(MenuLabel(18), "");
}

TEST_F(GraphicsMapTest, LeftClickPaintsDesertAtTheStart) {
  int record = 5150;
  while (FixtureField(record).terrain == 0) ++record;
  ASSERT_TRUE(Run("pclick " + OnField(record) + "\n" + kEnde));
  EXPECT_TRUE(SquareIs(Screen(), record, 0));
  LandFile land(GameDir(game_.path()));
  MapRecord want = FixtureField(record);
  want.terrain = 0;
  EXPECT_EQ(land.Read(MapRecordNo(record)), want);  // the rest of the record as it was
  // Nothing else of land.dat changed.
  std::string after = ReadAll(game_ / "land.dat");
  const std::size_t at = (record - 1) * 36 + 4;
  after[at] = land_[at];
  after[at + 1] = land_[at + 1];
  EXPECT_EQ(after, land_);
}

TEST_F(GraphicsMapTest, PaintsTheChosenTerrainAndDragging) {
  // Choose "Vulkan" (4), then hold the button over two fields.
  ASSERT_TRUE(Run("pclick " + OnEntry(4) + "\nppress " + OnField(1) + "\npmove " + OnField(2) +
                  "\nrelease\npmove " + OnField(3) + "\n" + kEnde));
  LandFile land(GameDir(game_.path()));
  EXPECT_EQ(land.Read(MapRecordNo(1))->terrain, 4);
  EXPECT_EQ(land.Read(MapRecordNo(2))->terrain, 4);
  EXPECT_EQ(land.Read(MapRecordNo(3))->terrain, FixtureField(3).terrain);
  EXPECT_TRUE(SquareIs(Screen(), 2, 4));
}

TEST_F(GraphicsMapTest, EveryHighlightViewColoursExactlyItsFields) {
  for (int entry = kEntryRivers; entry <= kEntryMines; ++entry) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(Run("pclick " + OnEntry(entry) + "\n" + kEnde));
    EXPECT_EQ(WrongSquares(Screen(),
                           [&](int t) {
                             const MapRecord f = FixtureField(t);
                             return HighlightSelects(entry, f) ? entry - 1 : f.terrain;
                           }),
              "");
    EXPECT_EQ(rig_->backend().bells(), 1);
  }
  // The views select by the stored values.
  MapRecord f = FixtureField(1);
  f.armies = std::string(20, ' ');
  EXPECT_FALSE(HighlightSelects(kEntryArmies, f));
  f.armies = "   Q" + std::string(16, ' ');
  EXPECT_TRUE(HighlightSelects(kEntryArmies, f));
  f.rivers = -1;
  EXPECT_FALSE(HighlightSelects(kEntryRivers, f));
}

TEST_F(GraphicsMapTest, RedrawRestoresTheTerrainPicture) {
  ASSERT_TRUE(
      Run("pclick " + OnEntry(kEntryRivers) + "\npclick " + OnEntry(kEntryRedraw) + "\n" + kEnde));
  EXPECT_EQ(WrongSquares(Screen(), TerrainColour), "");
}

TEST_F(GraphicsMapTest, RealmsViewAllOwnedOrOneRealmInAPaletteColour) {
  // "0": every field with an owner byte above the blank in yellow, also the
  // "@" of record 777.
  ASSERT_TRUE(Run("pclick " + OnEntry(kEntryRealms) + "\ntype 0\nkey Enter\n" + kEnde));
  EXPECT_EQ(WrongSquares(Screen(),
                         [](int t) {
                           const MapRecord f = FixtureField(t);
                           return f.owner != ' ' ? 14 : f.terrain;
                         }),
            "");
  EXPECT_TRUE(SquareIs(Screen(), 777, 14));
  // "b" (upper-cased), a click beside the swatches is no choice, then swatch
  // 5 of 8 (colour 12).
  ASSERT_TRUE(Run("pclick " + OnEntry(kEntryRealms) +
                  "\ntype b\nkey Enter\npclick 100 408\npclick 504 408\n" + kEnde));
  EXPECT_EQ(WrongSquares(Screen(),
                         [](int t) {
                           const MapRecord f = FixtureField(t);
                           return f.owner == 'B' ? 12 : f.terrain;
                         }),
            "");
  EXPECT_TRUE(LandUnchanged());
}

TEST_F(GraphicsMapTest, RealmsViewShowsOnlyTheNameOfTheRealmAsked) {
  // After "Melnibonee" (A) the row shows the next realm's name and nothing of
  // the earlier one; a letter without a name leaves the row blank.
  std::string problem;
  const CellFont& font = *SystemCellFont(problem);
  const std::string realmA = "pclick " + OnEntry(kEntryRealms) + "\ntype A\nkey Enter\n" +
                             "pclick 504 408\npclick " + OnEntry(kEntryRealms) + "\n";
  struct Case {
    const char* letter;
    const char* name;
  };
  for (const Case& c : {Case{"C", "Amber"}, Case{"Z", ""}}) {
    SCOPED_TRACE(c.letter);
    // The screen while the swatch is chosen (the script ends there).
    ASSERT_FALSE(Run(realmA + "type " + c.letter + "\nkey Enter\n"));
    MapScreen want;
    want.font = &font;
    want.Print(27, 60, c.name, 7);
    for (int y = 26 * 16; y < 27 * 16; ++y)
      for (int x = 59 * 8; x < 640; ++x)
        ASSERT_EQ(Screen().Pixel(x, y), want.fb.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(GraphicsMapTest, RealmsViewResetsTheSelectionToDesert) {
  int record = 4321;
  while (FixtureField(record).terrain == 0) ++record;
  // Choose "Gebirge", then "Reiche"; the next click on the map paints desert.
  ASSERT_TRUE(Run("pclick " + OnEntry(7) + "\npclick " + OnEntry(kEntryRealms) +
                  "\nkey Enter\npclick " + OnField(record) + "\n" + kEnde));
  EXPECT_EQ(LandFile(GameDir(game_.path())).Read(MapRecordNo(record))->terrain, 0);
}

// After " Reiche " the menu highlights "Wüste", the selection it is back to,
// and the prompt, the swatches and the realm name are gone.
TEST_F(GraphicsMapTest, RealmsViewLeavesTheMenuAsTheSelection) {
  std::string problem;
  const CellFont& font = *SystemCellFont(problem);
  ASSERT_FALSE(Run("pclick " + OnEntry(7) + "\npclick " + OnEntry(kEntryRealms) +
                   "\ntype C\nkey Enter\npclick 504 408\n"));
  MapScreen want;
  want.font = &font;
  want.fb = Screen();
  for (int i = 0; i < kMenuEntries; ++i) want.Print(i + 3, 60, MenuLabel(i), i == 0 ? 14 : 4);
  for (int row = 25; row <= 27; ++row) want.ClearToEnd(row, 60);
  EXPECT_TRUE(want.fb == Screen());
}

TEST_F(GraphicsMapTest, SightRangeFromTerritoryAndArmies) {
  ASSERT_TRUE(Run("pclick " + OnEntry(kEntrySightRange) + "\ntype B\nkey Enter\n" + kEnde));
  EXPECT_EQ(WrongSquares(Screen(),
                         [](int t) {
                           switch (t) {
                             case 13:
                             case 26:
                               return 14;  // own
                             case 377:
                               return 12;  // own with a building
                             case 15:
                               return 9;  // seen, water
                             case 34:
                               return 11;  // seen, land
                             case 5150:
                             case 42:
                               return 13;  // armies
                             default:
                               return static_cast<int>(FixtureField(t).terrain);
                           }
                         }),
            "");
  // The count read from reich.B's header.
  Framebuffer fb;
  EXPECT_EQ(DrawSightRange(fb, GameDir(game_.path()), LandFile(GameDir(game_.path())),
                           *RealmLetter::From('B')),
            8);
  EXPECT_TRUE(LandUnchanged());
}

TEST_F(GraphicsMapTest, SightRangeOfARealmWithoutFilesCreatesNothing) {
  const auto before = GameDir(game_.path()).List();
  ASSERT_TRUE(Run("pclick " + OnEntry(kEntrySightRange) + "\ntype D\nkey Enter\npclick " +
                  OnEntry(kEntrySightRange) + "\ntype ../x\nkey Enter\n" + kEnde));
  EXPECT_EQ(GameDir(game_.path()).List(), before);
  EXPECT_EQ(WrongSquares(Screen(), TerrainColour), "");
}

TEST_F(GraphicsMapTest, OpenCasesNeitherEndTheCommandNorTouchTheMap) {
  std::string script;
  // Clicks beside the map while "Wüste" is the selection: left of it (where
  // the row arithmetic names the last field of the row above), the free start
  // of an odd row, right of it, below it, and in the menu column above and
  // below the entries.
  for (const char* at : {"0 0", "0 8", "1 5", "5 6", "405 0", "409 2", "200 400", "300 470",
                         "476 5", "476 20", "476 370", "476 479", "639 479"})
    script += std::string("pclick ") + at + "\n";
  // A click on the map while a view entry or an empty entry is selected.
  for (int entry : {int{kEntryRedraw}, int{kEntryRivers}, int{kEntryMines}, 17, 19}) {
    script += "pclick " + OnEntry(entry) + "\n";
    script += "pclick " + OnField(5150) + "\n";
  }
  // Sichtbereich leaves the selection on a view entry.
  script += "pclick " + OnEntry(kEntrySightRange) + "\ntype 0\nkey Enter\n";
  script += "pclick " + OnField(5150) + "\n";
  // The realm prompt left with Esc, and the palette left with Esc.
  script += "pclick " + OnEntry(kEntryRealms) + "\nkey Esc\n";
  script += "pclick " + OnEntry(kEntryRealms) + "\ntype C\nkey Enter\npclick 300 408\nkey Esc\n";
  script += "pclick " + OnEntry(kEntryRivers) + "\npclick " + OnField(5150) + "\n";
  ASSERT_TRUE(Run(script + kEnde));
  EXPECT_TRUE(LandUnchanged());
}

TEST_F(GraphicsMapTest, StatusPanelDescribesTheFieldUnderThePointer) {
  // Record 41 x 123 = 5043 has a deposit, armies (5043 = 31 x 163 -> "BC")
  // and a river.
  const int record = 5043;
  // The script ends with the pointer there: the last screen shown has the panel.
  EXPECT_FALSE(Run("pmove " + OnField(record) + "\n"));
  std::string problem;
  const CellFont& font = *SystemCellFont(problem);
  const MapRecord f = FixtureField(record);
  MapScreen want;
  want.font = &font;
  want.fb = Screen();
  DrawStatus(want, record, f, nullptr);
  // The deposit's kind is read from mine.dat.
  want.Print(18, 76, std::string(1, test::FixtureMineKind(f.mine)), 7);
  EXPECT_TRUE(Screen() == want.fb);
  // And the texts are the ones the panel prints.
  MapScreen text;
  text.font = &font;
  text.Print(1, 54, " DS: 5043  G: " + std::to_string(f.fieldNumber.value()) + " ", 7);
  for (int x = 53 * 8; x < 80 * 8; ++x)
    for (int y = 0; y < 16; ++y) ASSERT_EQ(Screen().Pixel(x, y), text.fb.Pixel(x, y)) << x;
}

TEST_F(GraphicsMapTest, EndRunsTheAfterGraphicsProgramInTheGameDirectory) {
  rig_ = std::make_unique<HeadlessRig>(kEnde, game_.path());
  rig_->settings().afterGraphics = {"/bin/sh", "-c", "echo done > after.txt"};
  ASSERT_TRUE(rig_->Run([&] { GraphicsMapDisplay(rig_->session()); }));
  EXPECT_EQ(ReadAll(game_ / "after.txt"), "done\n");
  EXPECT_FALSE(rig_->con().graphicsMode());
}

TEST_F(GraphicsMapTest, CloseButtonEndsTheCommandAsEndeDoes) {
  // Closed while the map waits, and while the "Reich" prompt waits.
  for (const std::string& script :
       {std::string("pmove 100 100\nclose\n"), "pclick " + OnEntry(kEntryRealms) + "\nclose\n"}) {
    rig_ = std::make_unique<HeadlessRig>(script, game_.path());
    rig_->settings().afterGraphics = {"/bin/sh", "-c", "echo done > after.txt"};
    ASSERT_TRUE(rig_->Run([&] { GraphicsMapDisplay(rig_->session()); })) << script;
    EXPECT_FALSE(rig_->con().graphicsMode());
    EXPECT_EQ(ReadAll(game_ / "after.txt"), "done\n");
    EXPECT_TRUE(LandUnchanged());
    std::filesystem::remove(game_ / "after.txt");
  }
}

// A headless device that has no graphics screen.
class NoGraphicsBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  bool BeginGraphics() override { return false; }
  std::string GraphicsProblem() const override { return "Kein Bildschirm da."; }
};

TEST_F(GraphicsMapTest, WithoutGraphicsTheProblemIsShownOnTheTextScreen) {
  NoGraphicsBackend backend(ParseEventScript("screen\nkey Enter\n"));
  Console con(backend);
  SharedState st;
  Settings settings;
  GameDir dir(game_.path());
  Random rng;
  Session s{con, st, settings, dir, rng};
  GraphicsMapDisplay(s);
  ASSERT_EQ(backend.snapshots().size(), 1u);
  std::string row12;
  for (int c = 1; c <= 19; ++c) row12 += static_cast<char>(backend.snapshots()[0].at(12, c).ch);
  EXPECT_EQ(row12, "Kein Bildschirm da.");
  EXPECT_EQ(backend.lastGraphics(), nullptr);
  EXPECT_FALSE(con.graphicsMode());
}

TEST(GraphicsMapFiles, MissingMapIsReportedWithoutGraphics) {
  if (!FontsInstalled()) GTEST_SKIP() << "console fonts not installed";
  HeadlessRig rig("screen\nkey Enter\n");
  ASSERT_TRUE(rig.Run([&] { GraphicsMapDisplay(rig.session()); }));
  EXPECT_EQ(rig.backend().lastGraphics(), nullptr);
  EXPECT_FALSE(rig.dir().Exists("land.dat"));
  EXPECT_NE(rig.Row(12).find("land.dat fehlt"), std::string::npos) << rig.Row(12);
}

TEST_F(GraphicsMapTest, PictureMatchesTheScreenOfTheCommand) {
  struct Case {
    const char* view;
    const char* realm;
    std::string script;
  };
  const Case cases[] = {
      {"Gelände", "", ""},
      {"Flüsse", "", "pclick " + OnEntry(kEntryRivers) + "\n"},
      {"Reiche", "", "pclick " + OnEntry(kEntryRealms) + "\nkey Enter\n"},
      {"Sichtbereich", "B", "pclick " + OnEntry(kEntrySightRange) + "\ntype B\nkey Enter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Framebuffer picture;
    std::string problem;
    ASSERT_TRUE(DrawMapPicture(GameDir(game_.path()), {c.view, c.realm, true}, picture, problem))
        << problem;
    ASSERT_TRUE(Run(c.script + kEnde));
    // The map part of the screen is the same.
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 412; ++x)
        ASSERT_EQ(picture.Pixel(x, y), Screen().Pixel(x, y)) << x << "," << y;
  }
  // One realm's fields in yellow.
  Framebuffer picture;
  std::string problem;
  ASSERT_TRUE(DrawMapPicture(GameDir(game_.path()), {"Reiche", "C"}, picture, problem));
  EXPECT_EQ(WrongSquares(picture,
                         [](int t) {
                           const MapRecord f = FixtureField(t);
                           return f.owner == 'C' ? 14 : f.terrain;
                         }),
            "");
}

TEST_F(GraphicsMapTest, PictureRequestsThatMakeNoPicture) {
  struct Case {
    const char* view;
    const char* realm;
    const char* says;
  };
  const Case cases[] = {
      {"Wüste", "", "Unbekannte Ansicht"},
      {"Sichtbereich", "", "braucht ein Reich"},
      {"Sichtbereich", "b", "Großbuchstabe"},
      {"Reiche", "../x", "Großbuchstabe"},
      {"Flüsse", "B", "gilt nur"},
  };
  for (const Case& c : cases) {
    Framebuffer fb;
    std::string problem;
    EXPECT_FALSE(DrawMapPicture(GameDir(game_.path()), {c.view, c.realm}, fb, problem));
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace vardun
