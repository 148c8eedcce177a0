/*
 * Runs an outside program in the game directory and brings the session back afterwards. A program
 * that cannot be started leaves a message on the cleared screen until a key is pressed; the caller
 * gets no result either way.
 */
#include "shell/editors.h"

#include "console/line_editor.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/run_external.h"

namespace vardun {

void RunEditor(Session& s, const std::vector<std::string>& command) {
  Console& con = s.con;
  ExternalResult result;
  // The program sees the files as they are now; afterwards they are read
  // again.
  FlushGameFiles(s.dir);
  if (s.con.backend().Interactive()) {
    con.backend().Suspend();
    result = RunExternal(command, s.dir.root(), ExternalIo::Inherit);
    con.backend().Resume();
  } else {
    // No user sits at this backend, so there is no screen to suspend and restore.
    result = RunExternal(command, s.dir.root(), ExternalIo::Null);
  }
  FlushGameFiles(s.dir);
  if (!result.started) {
    con.Color(colour::kText);
    con.ClearScreen();
    con.Locate(12, 1);
    con.PrintLine("Das Programm konnte nicht gestartet werden: "_cp + Utf8ToCp437(result.error));
    con.PrintLine();
    WaitKey(con);
  }
}

}  // namespace vardun
