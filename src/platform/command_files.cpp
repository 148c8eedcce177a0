#include "platform/command_files.h"

#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/text_file.h"

namespace vardun {
namespace {

// Closes the appenders (synced by Commit already, or the command failed and
// is taken back) and forgets the listing, the loaded files and the text
// versions not written; never throws.
void Release(const GameDir& dir) {
  GameDir::CommandState& st = dir.state();
  for (const auto& [name, fd] : st.appenders) dir.fs().Close(fd);
  st.appenders.clear();
  st.records.clear();
  st.texts.clear();
  st.newNames = false;
  st.listed = false;
  st.names.clear();
  st.lowerNames.clear();
}

}  // namespace

CommandFiles::CommandFiles(const GameDir& dir) : dir_(dir) {
  GameDir::CommandState& st = dir.state();
  if (st.depth++ == 0) st.listed = false;
}

namespace {

// Everything the command holds reaches the disk as one durability point:
// the changed records are written in place and the new text versions to
// their temporary files, the writeback of all of them (and of the appended
// lines) is started, then each is synced; only then are the new versions
// renamed into place and the directory synced once. When it returns,
// everything the command did lasts; when it throws, no new version has
// replaced a file before every file was on the disk.
void WriteGameFiles(const GameDir& dir) {
  SyncBatch batch(dir.fs());
  AddAppendedText(dir, batch);
  WriteBackRecordFiles(dir, batch);
  StagedTexts staged = StageTextFiles(dir, batch);
  batch.SyncAll();
  dir.state().pending.clear();
  PlaceTextFiles(dir, staged);
}

}  // namespace

void CommandFiles::Commit() {
  committed_ = true;
  if (dir_.state().depth == 1) WriteGameFiles(dir_);
}

CommandFiles::~CommandFiles() {
  GameDir::CommandState& st = dir_.state();
  if (st.depth > 1) {
    --st.depth;
    return;
  }
  if (!committed_ || !st.pending.empty()) DiscardRecordFiles(dir_);
  Release(dir_);
  --st.depth;
}

void FlushGameFiles(const GameDir& dir) {
  WriteGameFiles(dir);
  Release(dir);
  // An outside program works on the game files: the program's own file
  // calls no longer tell everything that changed.
  NoteOutsideProgram();
}

}  // namespace vardun
