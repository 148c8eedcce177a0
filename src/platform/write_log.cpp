#include "platform/write_log.h"

#include <stdlib.h>

#include <memory>

namespace vardun {
namespace fs = std::filesystem;
namespace {

// More names than a long session's commands write between two marks: the
// temporary names of the durable writes pile up otherwise.
constexpr std::size_t kMostEntries = 4096;

// `dir` absolute, its symbolic links resolved where it exists.
std::string FolderKey(const fs::path& absolute) {
  struct Freed {
    void operator()(char* p) const { ::free(p); }
  };
  const std::unique_ptr<char, Freed> real(::realpath(absolute.c_str(), nullptr));
  if (real) return real.get();
  std::string normal = absolute.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace

const std::string& WriteLog::FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (folder.is_relative()) folder = fs::absolute(folder, ec);
  const auto known = folderKeys_.find(folder.native());
  if (known != folderKeys_.end()) return known->second;
  return folderKeys_.emplace(folder.native(), FolderKey(folder)).first->second;
}

void WriteLog::Log(const std::string& folder, const std::string& name) {
  auto& names = changed_[folder];
  const auto [it, added] = names.try_emplace(name, epoch_);
  if (added)
    ++entries_;
  else
    it->second = epoch_;
}

void WriteLog::Opened(int fd, const fs::path& path, bool changed) {
  if (fd < 0) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (static_cast<std::size_t>(fd) >= fds_.size()) fds_.resize(static_cast<std::size_t>(fd) + 16);
  Descriptor& d = fds_[static_cast<std::size_t>(fd)];
  d.open = true;
  d.folder = &FolderOf(path);
  d.name = path.filename().string();
  d.loggedAt = 0;
  if (changed) {
    Log(*d.folder, d.name);
    d.loggedAt = epoch_;
  }
}

void WriteLog::Closed(int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fd >= 0 && static_cast<std::size_t>(fd) < fds_.size())
    fds_[static_cast<std::size_t>(fd)].open = false;
}

void WriteLog::WroteTo(int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fd < 0 || static_cast<std::size_t>(fd) >= fds_.size() ||
      !fds_[static_cast<std::size_t>(fd)].open) {
    // Whose file it is is not known: any might have changed.
    unknownAt_ = epoch_;
    return;
  }
  Descriptor& d = fds_[static_cast<std::size_t>(fd)];
  if (d.loggedAt == epoch_) return;
  Log(*d.folder, d.name);
  d.loggedAt = epoch_;
}

void WriteLog::Changed(const fs::path& path) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Log(FolderOf(path), path.filename().string());
}

void WriteLog::Unknown() {
  const std::lock_guard<std::mutex> lock(mutex_);
  unknownAt_ = epoch_;
}

WriteMark WriteLog::Mark() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (entries_ > kMostEntries) {
    // Forgotten: an older mark is no longer answered, this one is.
    changed_.clear();
    entries_ = 0;
    floor_ = epoch_;
  }
  // What changes from now on gets a later epoch than the mark.
  const WriteMark mark{epoch_};
  ++epoch_;
  return mark;
}

bool WriteLog::ChangedSince(const WriteMark& mark, const fs::path& dir,
                            std::vector<std::string>& names) {
  const std::lock_guard<std::mutex> lock(mutex_);
  names.clear();
  if (mark.epoch < floor_ || unknownAt_ > mark.epoch || mark.epoch >= epoch_) return false;
  const auto folder = changed_.find(FolderOf(dir / "."));
  if (folder == changed_.end()) return true;
  for (const auto& [name, at] : folder->second)
    if (at > mark.epoch) names.push_back(name);
  return true;
}

}  // namespace vardun
