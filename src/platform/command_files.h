// The files of one command: while a CommandFiles scope is open on a game
// directory, the directory is listed once, appended report and letter lines
// go to appenders kept open, record files stay loaded with their changes in
// memory, and text files replaced as a whole or removed keep their new state
// in memory (platform/text_file.h), so that a command opening a file per army
// or per field pays no listing or reload for it, a text file rewritten after
// every battle reaches the disk once, and the command's writes reach the
// disk together. Commit (the command returned) is one durability point: it
// writes the changed records back (one write per group of changed ranges at
// most 4 KiB apart) and each pending text file to its temporary file, starts
// the writeback of all of them and of the appended report and letter lines,
// syncs each, then renames the new versions into place and syncs the
// directory once when a name is new, renamed or removed; any refusal of the
// disk, a sync's too, fails the command. A scope left without Commit (the command failed)
// forgets the changes not yet written. FlushGameFiles does the write-back
// before an outside program runs.
#pragma once

#include "platform/game_dir.h"

namespace vardun {

class CommandFiles {
 public:
  explicit CommandFiles(const GameDir& dir);
  ~CommandFiles();
  CommandFiles(const CommandFiles&) = delete;
  CommandFiles& operator=(const CommandFiles&) = delete;

  // The command is done: its changed records and text files go to the disk
  // now. Throws GameFileError when the disk refuses.
  void Commit();

 private:
  const GameDir& dir_;
  bool committed_ = false;
};

// Everything the command holds reaches the disk and the listing is read
// again afterwards: called before an outside program (an editor) runs on the
// game files and after it returns. The storage layer's write log then tells
// nothing for the command (NoteOutsideProgram). Throws GameFileError when the
// disk refuses a write.
void FlushGameFiles(const GameDir& dir);

}  // namespace vardun
