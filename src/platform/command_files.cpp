#include "platform/command_files.h"

#include "platform/file_system.h"

namespace vardun {

CommandFiles::CommandFiles(const GameDir& dir) : dir_(dir) {
  GameDir::CommandState& st = dir.state();
  if (st.depth++ == 0) st.listed = false;
}

CommandFiles::~CommandFiles() {
  GameDir::CommandState& st = dir_.state();
  if (--st.depth > 0) return;
  FlushGameFiles(dir_);
}

void FlushGameFiles(const GameDir& dir) {
  GameDir::CommandState& st = dir.state();
  for (const auto& [name, fd] : st.appenders) {
    dir.fs().Sync(fd);
    dir.fs().Close(fd);
  }
  st.appenders.clear();
  st.records.clear();
  st.listed = false;
  st.names.clear();
  st.lowerNames.clear();
}

}  // namespace vardun
