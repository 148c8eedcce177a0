#include "shell/main_menu.h"

#include <cstdlib>

#include "platform/cp437.h"
#include "platform/numbers.h"
#include "shell/dispatch.h"

namespace vardun {
namespace {

struct TableEntry {
  int row;
  int col;
  const char* label;
};

// The built-in menu table, in item order.
constexpr TableEntry kMenuTable[kMenuItemCount] = {
    {4, 2, " Alles darstellen "},
    {4, 25, " Grob darstellen "},
    {4, 47, "   WordStar    "},
    {4, 69, "   Ende   "},
    {7, 8, " Heere: "},
    {10, 2, " ( 4) autom. rüsten "},
    {11, 2, " ( 5) editieren  "},
    {12, 2, " ( 6) sortieren     "},
    {13, 2, " (18) ausdrucken    "},
    {14, 2, "      dir *.ruest   "},
    {6, 65, " (1) Spielzug "},
    {17, 2, " (10) Bewegen       "},
    {7, 30, " Reich: "},
    {10, 24, " (14) SB neu ausdr. "},
    {11, 24, " (20) SB = OK mark. "},
    {14, 24, "      dir *.reich   "},
    {16, 24, "      Schatz edit.  "},
    {17, 24, " (15) Schatz berech."},
    {18, 24, "      dir *.heere   "},
    {5, 47, "      TSE      "},
    {8, 47, " (19) zusammenfügen "},
    {9, 47, "      dir brief.*   "},
    {12, 53, " Bauten: "},
    {15, 47, " (13) bauen        "},
    {21, 2, " (17) Minen suchen "},
    {23, 2, " Heere auf Karte aktualisieren "},
    {16, 2, " (9) Startkontrolle "},
    {21, 50, " (2) Monster "},
    {21, 67, " Statistik "},
    {16, 47, "      editieren    "},
    {17, 47, " (16) RRW ausgeben "},
    {18, 2, " (8) (11) Teleport  "},
    {6, 47, "     Qedit     "},
    {12, 24, " SB komplett ausdr. "},
    {19, 47, " 12a Steuern + Unterhalt "},
    {9, 2, " ( 3) Rüstkontrolle "},
    {13, 24, " Reich manipulieren "},
    {14, 47, "  (7) Bau checken  "},
    {9, 24, " (12) SB sortieren  "},
    {22, 67, " Briefscan "},
    {11, 19, "F"},
    {11, 20, "T "},
};

void PrintItem(Console& con, const MenuItem& item, bool highlighted) {
  if (highlighted) {
    con.Color(0, 7);
  } else {
    con.Color(14, 4);
  }
  con.PrintAt(item.row, item.col, item.label);
}

// Keyboard choice without a mouse: Up/Down go through the items in table
// order, Left/Right to the nearest item in that direction on the screen; the
// headings are passed over.
int NextItem(int from, int scan) {
  const auto& table = MenuTable();
  if (from < 1) return 1;
  if (scan == 72 || scan == 80) {
    int step = scan == 80 ? 1 : -1;
    int i = from;
    do {
      i += step;
      if (i < 1) i = kMenuItemCount;
      if (i > kMenuItemCount) i = 1;
    } while (IsMenuHeading(i));
    return i;
  }
  const MenuItem& cur = table[from];
  int best = from;
  int bestRow = 0, bestCol = 0;
  for (int i = 1; i <= kMenuItemCount; ++i) {
    if (IsMenuHeading(i) || i == from) continue;
    int dc = table[i].col - cur.col;
    if ((scan == 77 && dc <= 0) || (scan == 75 && dc >= 0)) continue;
    int dr = std::abs(table[i].row - cur.row);
    int adc = std::abs(dc);
    if (best == from || dr < bestRow || (dr == bestRow && adc < bestCol)) {
      best = i;
      bestRow = dr;
      bestCol = adc;
    }
  }
  return best;
}

}  // namespace

const std::array<MenuItem, kMenuItemCount + 1>& MenuTable() {
  static const auto table = [] {
    std::array<MenuItem, kMenuItemCount + 1> t{};
    for (int i = 0; i < kMenuItemCount; ++i) {
      std::string label = Utf8ToCp437(kMenuTable[i].label);
      int end = kMenuTable[i].col + static_cast<int>(label.size());
      t[i + 1] = MenuItem{kMenuTable[i].row, kMenuTable[i].col, label, end};
    }
    return t;
  }();
  return table;
}

int MenuHit(int row, int col) {
  int hit = 0;
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i)
    if (table[i].row == row && table[i].col <= col && col < table[i].endCol) hit = i;
  return hit;
}

void DrawMainMenu(Session& s, int highlighted) {
  Console& con = s.con;
  con.MouseCursor(0);
  con.ResetTextWindow();
  con.Color(7, 1);
  con.Cls();
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i) PrintItem(con, table[i], i == highlighted);
  con.Color(11, 2);
  std::string range = " von Reich ";
  range += static_cast<char>(s.st.firstRealm & 0xFF);
  range += " bis Reich ";
  range += static_cast<char>(s.st.lastRealm & 0xFF);
  range += " ";
  con.PrintAt(2, 30, range);
  con.PrintAt(2, 5, " Spielzug" + NumScreen(s.st.turnNumber));
  con.Color(7, 0);
  con.Locate(25, 1);
  con.MouseCursor(1);
}

void MainMenu(Session& s) {
  Console& con = s.con;
  int highlighted = 0;
  for (;;) {
    DrawMainMenu(s, highlighted);
    int chosen = 0;
    con.waitingInMainMenu = true;
    while (chosen == 0) {
      con.MouseWaitRelease();
      for (;;) {
        con.MouseStatus();
        if (con.mouseButtons > 0) {
          int col = static_cast<int>(RoundHalfEven(con.mouseX / 8.0)) + 1;
          int row = static_cast<int>(RoundHalfEven(con.mouseY / 8.0)) + 1;
          chosen = MenuHit(row, col);
          break;  // a miss starts the wait again
        }
        std::string key = con.Inkey();
        if (key == "\r" && highlighted > 0) {
          chosen = highlighted;
          break;
        }
        if (key.size() == 2 && key[0] == '\0') {
          int scan = static_cast<uint8_t>(key[1]);
          if (scan == 72 || scan == 80 || scan == 75 || scan == 77) {
            int next = NextItem(highlighted, scan);
            const auto& table = MenuTable();
            if (highlighted > 0) PrintItem(con, table[highlighted], false);
            highlighted = next;
            PrintItem(con, table[highlighted], true);
            con.Color(7, 0);
            con.Locate(25, 1);
          }
        }
      }
    }
    con.waitingInMainMenu = false;
    con.MouseCursor(0);
    if (chosen == kMenuEnde) return;
    RunMenuItem(s, chosen);
  }
}

}  // namespace vardun
