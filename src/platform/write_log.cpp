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

const std::string& WriteLog::FolderOf(std::string_view spelling) {
  if (spelling.empty()) spelling = ".";
  const auto known = folderKeys_.find(spelling);
  if (known != folderKeys_.end()) return known->second;
  fs::path folder(spelling);
  std::error_code ec;
  // A relative spelling is looked up anew each time: it names another folder
  // after the working directory changed.
  if (folder.is_relative()) {
    const fs::path absolute = fs::absolute(folder, ec);
    const auto seen = folderKeys_.find(absolute.native());
    if (seen != folderKeys_.end()) return seen->second;
    return folderKeys_.emplace(absolute.native(), FolderKey(absolute)).first->second;
  }
  return folderKeys_.emplace(std::string(spelling), FolderKey(folder)).first->second;
}

std::pair<const std::string*, std::string_view> WriteLog::Split(const fs::path& path) {
  std::string_view p = path.native();
  // "ordner/" names the folder "ordner" itself.
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  if (slash == std::string::npos) return {&FolderOf("."), p};
  return {&FolderOf(slash == 0 ? std::string_view("/") : p.substr(0, slash)), p.substr(slash + 1)};
}

void WriteLog::Log(const std::string& folder, std::string_view name) {
  auto here = changed_.find(folder);
  if (here == changed_.end()) here = changed_.emplace(folder, ByName<uint64_t>()).first;
  const auto it = here->second.find(name);
  if (it != here->second.end()) {
    it->second = epoch_;
    return;
  }
  here->second.emplace(std::string(name), epoch_);
  ++entries_;
}

void WriteLog::Opened(int fd, const fs::path& path, bool changed) {
  if (fd < 0) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (static_cast<std::size_t>(fd) >= fds_.size()) fds_.resize(static_cast<std::size_t>(fd) + 16);
  Descriptor& d = fds_[static_cast<std::size_t>(fd)];
  d.open = true;
  const auto [folder, name] = Split(path);
  d.folder = folder;
  d.name.assign(name);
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
  const auto [folder, name] = Split(path);
  Log(*folder, name);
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
  const auto folder = changed_.find(FolderOf(dir.native()));
  if (folder == changed_.end()) return true;
  for (const auto& [name, at] : folder->second)
    if (at > mark.epoch) names.push_back(name);
  return true;
}

}  // namespace vardun
