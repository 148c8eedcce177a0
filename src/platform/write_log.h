// The names of the files the program changed through its file calls, by
// folder: what the history records at a command's end instead of listing and
// stat'ing the whole game. A write log knows only this process's own calls;
// an outside program run in between, or a write to a descriptor it did not
// see opened, makes it answer "unknown" until the next mark.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vardun {

// A moment of a write log; what changed after it is asked for with
// WriteLog::ChangedSince.
struct WriteMark {
  uint64_t epoch = 0;
};

class WriteLog {
 public:
  // A descriptor was opened on `path`; `changed` when the open itself made
  // or truncated the file.
  void Opened(int fd, const std::filesystem::path& path, bool changed);
  void Closed(int fd);
  // A write, truncation or permission change reached descriptor `fd`.
  void WroteTo(int fd);
  // The entry `path` was made, removed, renamed or had its permissions
  // changed.
  void Changed(const std::filesystem::path& path);
  // Something this log cannot see (an outside program) may have changed any
  // file.
  void Unknown();

  WriteMark Mark();
  // The names in folder `dir` changed since `mark`, each once, in no
  // particular order; false when the log cannot tell them all.
  bool ChangedSince(const WriteMark& mark, const std::filesystem::path& dir,
                    std::vector<std::string>& names);

 private:
  struct Descriptor {
    bool open = false;
    const std::string* folder = nullptr;  // a key of folderKeys_' values, stable
    std::string name;
    uint64_t loggedAt = 0;  // the epoch its last change was logged in
  };
  // Looks strings up without making one of a view.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <typename T>
  using ByName = std::unordered_map<std::string, T, Hash, std::equal_to<>>;

  // The folder spelt `spelling` (the part of a path before its last
  // separator) as one key for every spelling of it (absolute, symbolic links
  // resolved), kept for the process.
  const std::string& FolderOf(std::string_view spelling);
  // The folder key and the name of the entry `path`.
  std::pair<const std::string*, std::string_view> Split(const std::filesystem::path& path);
  void Log(const std::string& folder, std::string_view name);

  std::mutex mutex_;
  uint64_t epoch_ = 1;
  uint64_t unknownAt_ = 0;  // the epoch something unseen happened in last
  uint64_t floor_ = 0;      // marks before it are no longer answered
  std::size_t entries_ = 0;
  std::vector<Descriptor> fds_;
  ByName<std::string> folderKeys_;  // spelling -> key
  // key -> name -> the epoch of its last change
  ByName<ByName<uint64_t>> changed_;
};

}  // namespace vardun
