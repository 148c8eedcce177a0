// Game files written as a command writes them: through the system's file
// calls, so that the storage layer's write log knows them. A file written
// with std::ofstream or a raw system call stands for another program's edit,
// which the history sees only at the next command's scan.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "platform/file_system.h"

namespace vardun::testing {

// `bytes` replace the file's content (a new file when there is none), or are
// appended to it.
inline void WriteAsCommand(const std::filesystem::path& path, std::string_view bytes,
                           bool append = false) {
  FileSystem& fs = SystemFileSystem();
  const int fd = fs.Open(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
  if (fd < 0) {
    ADD_FAILURE() << path << " cannot be written";
    return;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long put = fs.Write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) {
      ADD_FAILURE() << path << " cannot be written";
      break;
    }
    done += static_cast<std::size_t>(put);
  }
  fs.Close(fd);
}

inline void AppendAsCommand(const std::filesystem::path& path, std::string_view bytes) {
  WriteAsCommand(path, bytes, true);
}

inline void RemoveAsCommand(const std::filesystem::path& path) {
  if (SystemFileSystem().Remove(path) != 0 && errno != ENOENT)
    ADD_FAILURE() << path << " cannot be removed";
}

}  // namespace vardun::testing
