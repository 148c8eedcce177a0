#include "shell/dispatch.h"

#include "console/line_editor.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/history.h"
#include "shell/menu_table.h"

namespace vardun {

void NotBuiltNotice(Session& s, int item) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(24, 1,
              Trim(MenuTable()[item].label) + ": dieser Befehl ist noch nicht eingebaut."_cp);
  con.Locate(25, 1);
  WaitKey(con);
}

void RunMenuItem(Session& s, int item) {
  if (item < 1 || item > kMenuItemCount || IsMenuHeading(item)) return;
  if (MenuCommand run = MenuTable()[static_cast<std::size_t>(item)].run) {
    // The state of the game before the command goes into the history; a
    // command that fails is taken back to it.
    History history(s.dir.root());
    const int entry = history.Begin(Trim(MenuTable()[item].label), s.st.turnNumber);
    try {
      // The command's files: one listing, open appenders and loaded record
      // files until it returns; its record changes reach the disk together
      // when it returns (none when it fails).
      CommandFiles files(s.dir);
      run(s);
      files.Commit();
    } catch (...) {
      try {
        history.Abandon(entry);
      } catch (const GameError&) {
        // Still marked running: the next start takes the game back.
      }
      throw;
    }
    history.End(entry);
    history.Prune(s.st.turnNumber, s.settings.historyTurns);
  } else {
    NotBuiltNotice(s, item);
  }
}

}  // namespace vardun
