// The files of one command: while a CommandFiles scope is open on a game
// directory, the directory is listed once, appended report and letter lines
// go to appenders kept open, and record files stay loaded, so that a command
// opening a file per army or per field pays no listing or reload for it.
// The scope's end (and FlushGameFiles before an outside program) syncs and
// closes the appenders and forgets the listing.
#pragma once

#include "platform/game_dir.h"

namespace vardun {

class CommandFiles {
 public:
  explicit CommandFiles(const GameDir& dir);
  ~CommandFiles();
  CommandFiles(const CommandFiles&) = delete;
  CommandFiles& operator=(const CommandFiles&) = delete;

 private:
  const GameDir& dir_;
};

// Everything the command holds reaches the disk and the listing is read
// again afterwards: called before an outside program (an editor) runs on the
// game files and after it returns.
void FlushGameFiles(const GameDir& dir);

}  // namespace vardun
