/*
 * Runs the map on a pixel screen: a polling loop turns the pointer position into a field or a menu
 * entry, painting terrain into the land file or drawing views over the picture. Drawing goes into
 * the framebuffer of screen_ and becomes visible with Show, which also serves the long drawings as
 * progress callback. GraphicsMapDisplay checks font, land file and graphics first so that problems
 * still appear as text, holds the guard for the length of the run, and starts the configured
 * program once text mode is back.
 */
#include "map/graphics_map.h"

#include "console/file_exists.h"
#include "console/line_editor.h"
#include "devices/psf_font.h"
#include "map/graphics_map_draw.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/run_external.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

constexpr int kPromptRow = 25;
constexpr int kPaletteRow = 26;
constexpr int kRealmNameRow = 27;
constexpr int kPointerColumn = 69;
// The 6 characters of "Reich " plus 10 for the answer and 1 for the cursor mark.
constexpr int kPromptWidth = 17;
constexpr std::size_t kMaxAnswer = 10;
constexpr double kBlinkSeconds = 0.3;
constexpr int kAllRealmsColour = 14;

// A problem shown on the text screen before the graphics screen opens.
void ShowProblem(Console& con, const std::string& text) {
  con.Color(colour::kText);
  con.ClearScreen();
  con.Locate(12, 1);
  con.PrintLine(text);
  con.PrintLine();
  WaitKey(con);
}

// Ends the graphics screen however the command is left.
class GraphicsModeGuard {
 public:
  // BeginGraphics has to have succeeded before this is built, since the destructor ends the
  // graphics unconditionally. The mouse ranges are reset after each switch of the mode.
  explicit GraphicsModeGuard(Console& con) : con_(con) {
    con_.SetGraphicsMode(true);
    con_.MouseResetRanges();
  }
  ~GraphicsModeGuard() {
    con_.backend().EndGraphics();
    con_.SetGraphicsMode(false);
    con_.MouseResetRanges();
  }
  GraphicsModeGuard(const GraphicsModeGuard&) = delete;
  GraphicsModeGuard& operator=(const GraphicsModeGuard&) = delete;

 private:
  Console& con_;
};

// Keeps the land file, the mine file if there is one, and the picture for one visit. The font is
// held by pointer and must outlive the object.
class GraphicsMapRun {
 public:
  GraphicsMapRun(Session& s, const CellFont& font)
      : s_(s), con_(s.con), land_(s.dir), mines_(OpenMines(s.dir)) {
    screen_.font = &font;
  }

  void Run();

 private:
  static std::optional<MineFile> OpenMines(const GameDir& dir) {
    if (!FileExists(dir, kMineFile)) return std::nullopt;
    return MineFile(dir, FileAccess::kReadOnly);
  }
  const MineFile* mines() const { return mines_ ? &*mines_ : nullptr; }

  void Show() { con_.backend().PresentGraphics(screen_.fb); }
  void Poll() {
    Show();
    con_.MouseStatus();
  }
  // Keeps one press from acting twice; a close request also ends the wait.
  void WaitRelease() {
    while (con_.mouseButtons > 0 && !CloseRequested()) Poll();
  }
  bool CloseRequested() const { return con_.backend().GraphicsCloseRequested(); }
  PassProgress Progress() {
    return [this](const Framebuffer&) { Show(); };
  }

  void OnMap(int record);
  // Acts on a chosen menu entry; false for "Ende".
  bool Choose(int entry);
  void RealmsView();
  void SightRangeView();
  std::optional<std::string> AskRealm();
  std::optional<int> PickPaletteColour();

  Session& s_;
  Console& con_;
  LandFile land_;
  std::optional<MineFile> mines_;
  MapScreen screen_;
  // The last chosen menu entry, which doubles as the terrain code written to the map.
  int paint_ = kEntryDesert;
};

void GraphicsMapRun::Run() {
  con_.MouseCursor(0);
  DrawTerrain(screen_.fb, land_, Progress());
  DrawMenu(screen_, -1);
  DrawSwatches(screen_);
  con_.MouseMoveTo(10, 70);
  con_.MouseCursor(1);
  for (;;) {
    Poll();
    // The window's close button ends the command as "Ende" does.
    if (CloseRequested()) return;
    const int row = con_.mouseY / 4;
    // Odd rows are shifted right by 2 pixels: at mouseX 100 row 1 gives (100 - 2) / 4 = 24, row 2
    // gives 25.
    const int column = (con_.mouseX - (row % 2) * 2) / 4;
    if (const int record = RecordAtPointer(con_.mouseX, con_.mouseY)) OnMap(record);
    if (column > 117) {
      // Entries are 16 pixels high and begin at mouseY 32: 100 / 16 - 2 = 4, while 20 gives -1.
      const int entry = con_.mouseY / 16 - 2;
      const std::string where = NumScreen(entry) + NumScreen(column / 2);
      screen_.Print(1, 55, where, 7);
      screen_.ClearToEnd(1, 55 + static_cast<int>(where.size()));
      // Rows above and below the menu name no entry.
      if (con_.mouseButtons == 1 && entry >= 0 && entry < kMenuEntries) {
        if (!Choose(entry)) return;
        WaitRelease();
      }
    }
  }
}

// Called on every poll with the pointer over a field, so the status follows the pointer and a held
// button paints along its path.
void GraphicsMapRun::OnMap(int record) {
  auto field = land_.Read(MapRecordNo(record));
  if (!field) return;
  DrawStatus(screen_, record, *field, mines());
  // Only the terrain entries paint: a view entry is no terrain code.
  if (con_.mouseButtons != 1 || paint_ < kEntryDesert || paint_ > kEntryMountains) return;
  con_.MouseCursor(0);
  // A held button meets the same field again and again; only a real change is written.
  if (field->terrain != paint_) {
    field->terrain = static_cast<int16_t>(paint_);
    if (!land_.Write(MapRecordNo(record), *field)) ThrowRefusedWrite(land_.name(), record);
  }
  if (auto stored = land_.Read(MapRecordNo(record)))
    PaintField(screen_.fb, record, stored->terrain & 15);
  con_.MouseCursor(1);
}

bool GraphicsMapRun::Choose(int entry) {
  // Set for views too; OnMap then paints nothing until a terrain is selected, which RealmsView
  // does by itself.
  paint_ = entry;
  con_.MouseCursor(0);
  DrawMenu(screen_, entry);
  Show();
  con_.MouseCursor(1);
  switch (entry) {
    case kEntryRedraw:
      DrawTerrain(screen_.fb, land_, Progress());
      con_.Beep();
      break;
    case kEntryRealms:
      RealmsView();
      break;
    case kEntryRivers:
    case kEntryRoads:
    case kEntryBridges:
    case kEntryCities:
    case kEntryArmies:
    case kEntryMines:
      DrawHighlight(screen_.fb, land_, entry, Progress());
      con_.Beep();
      break;
    case kEntrySightRange:
      SightRangeView();
      break;
    case kEntryEnd:
      return false;
    default:  // the terrains and the empty entries
      break;
  }
  return true;
}

// Empty text means Enter without an answer, nullopt means Esc or a closed window; RealmsView
// treats the two differently.
std::optional<std::string> GraphicsMapRun::AskRealm() {
  const std::string prompt = "Reich ";
  const int inputColumn = kMenuColumn + static_cast<int>(prompt.size());
  screen_.Print(kPromptRow, kMenuColumn, prompt, 7);
  std::string answer;
  for (;;) {
    std::string shown = answer + "_";
    // Always 11 wide, so the mark's old place and a character just deleted are wiped: "AB" shows
    // as "AB_" and 8 blanks.
    shown.resize(kMaxAnswer + 1, ' ');
    screen_.Print(kPromptRow, inputColumn, shown, 7);
    Show();
    const std::string key = con_.Inkey();
    // Tested before the empty key is skipped, otherwise closing the window would not end the loop.
    if (CloseRequested()) return std::nullopt;
    if (key.empty() || IsExtended(key)) continue;
    const char c = key[0];
    if (c == '\r') break;
    if (c == 27) return std::nullopt;
    if (c == '\b') {
      if (!answer.empty()) answer.pop_back();
    } else if (static_cast<uint8_t>(c) >= 32 && answer.size() < kMaxAnswer) {
      answer += c;
    }
  }
  screen_.Print(kPromptRow, inputColumn, answer + std::string(kMaxAnswer + 1 - answer.size(), ' '),
                7);
  for (char& c : answer)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Trim(answer);
}

std::optional<int> GraphicsMapRun::PickPaletteColour() {
  // The press that chose the menu entry may still be held and would count as a click on a swatch.
  WaitRelease();
  bool on = true;
  double turn = con_.Timer() + kBlinkSeconds;
  for (;;) {
    screen_.Print(kPaletteRow, kPointerColumn, on ? std::string("\x11\xC4") : "  ", 7);
    con_.WakeWithin(turn - con_.Timer());
    Poll();
    if (con_.mouseButtons == 1) {
      // Columns 59 to 66 give colours 8 to 15; mouseX 480 is column 60 and gives 9.
      const int colour = con_.mouseX / 8 - 51;
      WaitRelease();
      // A click beside the swatches chooses nothing; the pointer blinks on.
      if (colour >= 8 && colour <= 15) {
        screen_.Print(kPaletteRow, kPointerColumn, "  ", 7);
        return colour;
      }
    }
    if (con_.Inkey() == "\x1b" || CloseRequested()) {
      screen_.Print(kPaletteRow, kPointerColumn, "  ", 7);
      return std::nullopt;
    }
    const double now = con_.Timer();
    // The second test catches a timer that jumps back: with turn at 100.3 and now at 5, 5 < 99.7
    // toggles at once instead of waiting.
    if (now >= turn || now < turn - 2 * kBlinkSeconds) {
      on = !on;
      turn = now + kBlinkSeconds;
    }
  }
}

void GraphicsMapRun::RealmsView() {
  auto answer = AskRealm();
  // Enter alone or "0" stands for all realms, which share one fixed colour, so no swatches are
  // offered.
  if (answer && (answer->empty() || *answer == "0")) {
    DrawRealmFields(screen_.fb, land_, std::nullopt, kAllRealmsColour, Progress());
  } else if (answer) {
    for (int i = 0; i < 8; ++i) screen_.Print(kPaletteRow, kMenuColumn + i, "#", 8 + i);
    const std::string name =
        answer->size() == 1 ? s_.tables.RealmNameOf((*answer)[0]) : std::string();
    screen_.Print(kRealmNameRow, kMenuColumn, name, 7);
    // A longer name shown before must not leave its end behind.
    screen_.ClearToEnd(kRealmNameRow, kMenuColumn + static_cast<int>(name.size()));
    auto colour = PickPaletteColour();
    // The owner is one letter; a longer answer names no realm.
    if (colour && answer->size() == 1)
      DrawRealmFields(screen_.fb, land_, (*answer)[0], *colour, Progress());
  }
  // The selection is "Wüste" again, and the menu shows it; the prompt, the
  // swatches and the realm's name belong to this view only.
  paint_ = kEntryDesert;
  for (int row : {kPromptRow, kPaletteRow, kRealmNameRow}) screen_.ClearToEnd(row, kMenuColumn);
  DrawMenu(screen_, paint_);
  con_.Beep();
}

void GraphicsMapRun::SightRangeView() {
  auto answer = AskRealm();
  // Only a realm letter names the realm's files.
  if (answer) {
    if (auto realm = RealmLetter::Parse(*answer)) DrawSightRange(screen_.fb, s_.dir, land_, *realm);
  }
  screen_.Print(kPromptRow, kMenuColumn, std::string(kPromptWidth, ' '), 7);
  con_.Beep();
}

// The program the game master has set to run after the graphics map.
void RunAfterGraphics(Session& s) {
  const auto& command = s.settings.afterGraphics;
  if (command.empty()) return;
  Console& con = s.con;
  ExternalResult result;
  // The program sees the files as they are now; afterwards they are read
  // again.
  FlushGameFiles(s.dir);
  // With an interactive backend the program inherits the input and output, so the backend is
  // suspended meanwhile.
  if (con.backend().Interactive()) {
    con.backend().Suspend();
    result = RunExternal(command, s.dir.root(), ExternalIo::Inherit);
    con.backend().Resume();
  } else {
    result = RunExternal(command, s.dir.root(), ExternalIo::Null);
  }
  FlushGameFiles(s.dir);
  // Only a failed start is reported; the result of a program that ran is ignored.
  if (!result.started)
    ShowProblem(con, "Das Programm nach der Karte konnte nicht gestartet werden: "_cp +
                         Utf8ToCp437(result.error));
}

}  // namespace

void GraphicsMapDisplay(Session& s) {
  Console& con = s.con;
  std::string problem;
  const CellFont* font = SystemCellFont(problem);
  if (!font) {
    ShowProblem(con, problem);
    return;
  }
  if (!FileExists(s.dir, kLandFile)) {
    ShowProblem(con, "Die Karte land.dat fehlt im Spielverzeichnis."_cp);
    return;
  }
  con.MouseCursor(0);
  if (!con.backend().BeginGraphics()) {
    ShowProblem(con, con.backend().GraphicsProblem());
    con.MouseCursor(1);
    return;
  }
  {
    // Declared before the run, the guard is destroyed after it, and both are gone before the next
    // program starts.
    GraphicsModeGuard graphics(con);
    GraphicsMapRun run(s, *font);
    run.Run();
  }
  RunAfterGraphics(s);
}

}  // namespace vardun
