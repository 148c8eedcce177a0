#include "map/text_map_viewer.h"

#include <optional>
#include <string>

#include "console/file_exists.h"
#include "console/line_editor.h"
#include "gamefiles/map_store.h"
#include "map/bearing_report.h"
#include "map/field_editor.h"
#include "map/text_map_draw.h"
#include "platform/cp437.h"
#include "platform/numbers.h"

namespace vardun {
namespace {

constexpr int kStartCentre = 5150;
constexpr int kDefaultField = 6000;

// The arrow pad: the change of the centre for a click on (row0, col0), the
// text row and column minus 1.
std::optional<int> ArrowPadMove(int row0, int col0) {
  struct Pad {
    int row0, col0, delta;
  };
  static constexpr Pad kPad[] = {
      {19, 76, -600}, {20, 76, -200}, {20, 75, -202}, {20, 77, -198}, {21, 74, -6},
      {21, 75, -2},   {21, 76, 0},    {21, 77, 2},    {21, 78, 6},    {22, 75, 198},
      {22, 76, 200},  {22, 77, 202},  {23, 76, 600},
  };
  for (const Pad& p : kPad)
    if (p.row0 == row0 && p.col0 == col0) return p.delta;
  return std::nullopt;
}

// The keyboard's arrow pad: the change of the centre for a cursor key.
std::optional<int> KeyMove(const std::string& key) {
  switch (ScanCode(key)) {
    case kScanUp:
      return -200;
    case kScanDown:
      return 200;
    case kScanLeft:
      return -2;
    case kScanRight:
      return 2;
    case kScanPgUp:
      return -600;
    case kScanPgDn:
      return 600;
    case kScanHome:
      return -6;
    case kScanEnd:
      return 6;
    default:
      return std::nullopt;
  }
}

char NextLayer(char layer) {
  switch (layer) {
    case 'F':
      return 'S';
    case 'S':
      return 'B';
    default:
      return 'F';
  }
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

enum class Step { kPrompt, kRedraw, kPoll };

class Viewer {
 public:
  explicit Viewer(Session& s) : s_(s), con_(s.con), map_(s.dir) {}

  void Run() {
    con_.MouseCursor(1);
    con_.MouseMoveTo(18, 79);
    s_.st.edgeEditLayer.assign(1, 'S');
    Draw();
    Step step = Step::kPrompt;
    for (;;) {
      if (step == Step::kPrompt) step = Prompt();
      if (step == Step::kRedraw) {
        editMode_ = false;
        con_.MouseWaitRelease();
        Draw();
      }
      step = Poll();
      if (done_) return;
    }
  }

 private:
  void Draw() {
    DrawTextMap(con_, s_.st, s_.tables, map_.land(), centre_);
    drawnCentre_ = centre_;
  }

  // The field-number prompt of the right panel.
  Step Prompt() {
    con_.Color(colour::kPanel);
    con_.PrintAt(18, 72, std::string(8, ' '));
    con_.Locate(18, 73);
    std::string answer;
    const bool entered = EditLine(con_, answer, 7, FieldKind::kNumber);
    con_.Color(colour::kPanel);
    con_.PrintAt(18, 72, " Nummer ");
    // Esc leaves the view where it was.
    if (!entered) return Step::kPoll;
    int number = WordInt16(answer);
    if (number == 0) number = kDefaultField;
    if (number < 0) {
      // Taken as the centre itself; the screen stays as it is.
      centre_ = number;
      return Step::kPoll;
    }
    auto found = map_.RecordOfField(FieldNumber(number));
    if (!found) {
      con_.Beep();
      return Step::kPoll;
    }
    const int r = found->value();
    centre_ = r % 100 + r / 200 * 200;
    con_.MouseMoveTo(12, 33);
    return Step::kRedraw;
  }

  // One line on the free bottom row of the screen; the next redraw clears it.
  void Say(const std::string& why) {
    con_.MouseCursor(0);
    con_.Color(colour::kWarning);
    con_.PrintAt(25, 1, why);
    con_.Beep();
    con_.MouseCursor(1);
  }

  // One round of the polling loop; the step to go on with.
  // Keys are read wherever the pointer is: the cursor keys move the view
  // as the arrow pad does and Enter leaves (both for a terminal without
  // mouse reporting); the keys that act on a field count only over the map
  // and are dropped elsewhere, never kept for the next field the pointer
  // reaches.
  Step Poll() {
    con_.Locate(25, 1);
    con_.MouseStatus();
    const bool overMap = con_.mouseY < kMapAreaPixelsY && con_.mouseX < kMapAreaPixelsX;
    std::string key = con_.Inkey();
    if (auto delta = KeyMove(key)) {
      centre_ += *delta;
      return Step::kRedraw;
    }
    if (key == "\r") {
      done_ = true;
      return Step::kPoll;
    }
    if (overMap) return key.empty() ? Step::kPoll : OnMapKey(key);
    if (con_.mouseButtons != 1) return Step::kPoll;
    const int row0 = con_.mouseY / 8;
    const int col0 = con_.mouseX / 8;
    if (row0 == 17 && col0 > 70) {
      con_.MouseMoveTo(18, 70);
      return Step::kPrompt;
    }
    if (row0 == 11 && col0 == 74) {
      editMode_ = true;
      con_.MouseCursor(0);
      con_.Color(colour::kAlarm);
      con_.PrintAt(12, 75, " ");
      con_.Beep();
      con_.MouseWaitRelease();
      con_.MouseCursor(1);
      return Step::kPoll;
    }
    if (auto delta = ArrowPadMove(row0, col0)) {
      centre_ += *delta;
      return Step::kRedraw;
    }
    return Step::kPoll;
  }

  // A key with the pointer over the map. Keys that name a field act only
  // when the pointer is on a cell of the view on the screen that shows a
  // field of the map.
  Step OnMapKey(const std::string& key) {
    std::optional<HexCellPlace> cell;
    if (centre_ == drawnCentre_) cell = CellUnderPointer(centre_, con_.mouseX, con_.mouseY);
    if (key == "\x1b" && cell) {
      int r = cell->record;
      FieldEditor(s_, map_, r);
      if (r == 0) return Step::kRedraw;
    }
    if ((key == "p" || key == "P") && !editMode_ && cell &&
        BearingReport(s_, map_, cell->record) == 0)
      Say("Auf dieser Gemark steht kein Herrscher: keine Peilung."_cp);
    if (key == "\t") {
      char layer = s_.st.edgeEditLayer.empty() ? 'B' : s_.st.edgeEditLayer[0];
      s_.st.edgeEditLayer = std::string(1, NextLayer(layer));
      DrawModeLegend(con_, s_.st);
    }
    if (key.size() != 1 || !editMode_ || !cell) return Step::kPoll;
    const char c = UpperAscii(key[0]);
    const bool digit = c >= '0' && c <= '9';
    const bool owner = c == ' ' || (c >= 'A' && c <= 'Z');
    if (!digit && !owner) return Step::kPoll;
    auto rec = map_.Read(MapRecordNo(cell->record));
    if (!rec) return Step::kPoll;
    if (digit) {
      const int16_t bits = static_cast<int16_t>(c - '0');
      const std::string& layer = s_.st.edgeEditLayer;
      if (layer == "F") {
        rec->rivers = bits;
      } else if (layer == "S") {
        rec->roads = bits;
      } else if (layer == "B") {
        rec->bridges = bits;
      } else {
        return Step::kPoll;
      }
    } else {
      rec->owner = c;
    }
    if (!map_.Write(MapRecordNo(cell->record), *rec))
      ThrowRefusedWrite(map_.land().name(), cell->record);
    DrawHexCell(con_, s_.tables, map_.land(), cell->record, cell->row, cell->col);
    return Step::kPoll;
  }

  Session& s_;
  Console& con_;
  OpenMap map_;
  int centre_ = kStartCentre;
  // The centre of the view on the screen (a negative number at the prompt
  // changes the centre without drawing).
  int drawnCentre_ = kStartCentre;
  bool editMode_ = false;
  bool done_ = false;
};

}  // namespace

void TextMapViewer(Session& s) {
  // Without the map there is nothing to show, and nothing is created.
  for (const char* file : {kLandFile, kIndexFile}) {
    if (FileExists(s.dir, file)) continue;
    Console& con = s.con;
    con.Color(colour::kText);
    con.ClearScreen();
    con.Locate(12, 1);
    con.PrintLine("Die Karte fehlt: "_cp + file + " ist nicht im Spielverzeichnis."_cp);
    con.PrintLine();
    WaitKey(con);
    return;
  }
  Viewer(s).Run();
}

}  // namespace vardun
