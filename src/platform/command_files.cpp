#include "platform/command_files.h"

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

void CommandFiles::Commit() {
  committed_ = true;
  if (dir_.state().depth == 1) {
    // Appended lines, changed records, whole text files, then the directory
    // once: when Commit returns, everything the command did lasts.
    SyncAppendedText(dir_);
    FlushRecordFiles(dir_);
    FlushTextFiles(dir_);
  }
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
  SyncAppendedText(dir);
  FlushRecordFiles(dir);
  FlushTextFiles(dir);
  Release(dir);
}

}  // namespace vardun
