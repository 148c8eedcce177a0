/*
 * Finds the files of one folder by name without regard to ASCII case and answers which exist.
 * While a command is active, the folder is read once and the listing is kept in the shared state,
 * by spelling and by lower-case name; otherwise each query reads the folder afresh. Pending text
 * files take precedence over what is on the disk. Whoever makes or removes a file during a command
 * has to report it through NoteCreated or NoteRemoved, or the kept listing goes stale.
 */
#include "platform/game_dir.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/game_file.h"

namespace vardun {

GameDir::GameDir(std::filesystem::path root, FileSystem* fs)
    : root_(std::move(root)), state_(std::make_shared<CommandState>()) {
  state_->fs = fs;
}

// Without a file system of its own, the directory asks for the program's at each call, so one
// installed later takes effect here too.
FileSystem& GameDir::fs() const {
  return state_->fs != nullptr ? *state_->fs : ProgramFileSystem();
}

namespace {

std::vector<std::string> ListOrThrow(const GameDir& dir) {
  std::vector<std::string> names;
  if (dir.fs().List(dir.root(), names) != 0) {
    // Saved at once, since building the message may itself change errno.
    const int err = errno;
    throw GameFileError(FileMessage(
        dir.root().string(), "Spielverzeichnis nicht lesbar ("_cp + std::strerror(err) + ")"));
  }
  return names;
}

}  // namespace

// Const, yet it fills the state behind the pointer. If reading the folder throws, `listed` stays
// false and the next call tries again.
void GameDir::KeepListing() const {
  CommandState& st = *state_;
  if (st.listed) return;
  st.names = ListOrThrow(*this);
  // The command's pending text files count as made or removed already.
  if (!st.texts.empty()) {
    // Every spelling on the disk gives way to the pending one: with "BRIEF.TXT" on the disk and
    // "brief.txt" pending, only "brief.txt" is listed, so the two don't look like a case clash.
    std::erase_if(st.names, [&](const std::string& n) { return st.texts.contains(LowerAscii(n)); });
    for (const auto& [lower, text] : st.texts)
      if (!text.removed) st.names.push_back(text.name);
  }
  st.lowerNames.clear();
  st.lowerNames.reserve(st.names.size());
  for (const std::string& n : st.names) st.lowerNames[LowerAscii(n)].push_back(n);
  st.listed = true;
}

std::vector<std::string> GameDir::Names() const {
  CommandState& st = *state_;
  if (!st.active()) return ListOrThrow(*this);
  KeepListing();
  return st.names;
}

// Null means that no text is pending under this name. A text pending as removed is still returned,
// so callers must check `removed`.
const GameDir::CommandState::PendingText* GameDir::PendingTextFor(std::string_view name) const {
  const CommandState& st = *state_;
  if (st.texts.empty()) return nullptr;
  auto it = st.texts.find(LowerAscii(name));
  return it == st.texts.end() ? nullptr : &it->second;
}

// Gives all spellings found, in listing order, and throws when the folder cannot be read.
std::vector<std::string> GameDir::NamesMatching(std::string_view name) const {
  const std::string want = LowerAscii(name);
  std::vector<std::string> matches;
  CommandState& st = *state_;
  if (st.active()) {
    KeepListing();
    if (auto it = st.lowerNames.find(want); it != st.lowerNames.end()) matches = it->second;
    return matches;
  }
  for (std::string& have : ListOrThrow(*this))
    if (LowerAscii(have) == want) matches.push_back(std::move(have));
  return matches;
}

void GameDir::NoteCreated(std::string_view name) const {
  CommandState& st = *state_;
  // Nothing to update yet: the first KeepListing will read the folder. Once listed, `names` and
  // `lowerNames` must hold the same names.
  if (!st.listed) return;
  std::vector<std::string>& same = st.lowerNames[LowerAscii(name)];
  if (std::find(same.begin(), same.end(), name) == same.end()) {
    st.names.emplace_back(name);
    same.emplace_back(name);
  }
}

void GameDir::NoteRemoved(std::string_view name) const {
  CommandState& st = *state_;
  const std::string lower = LowerAscii(name);
  if (auto it = st.appenders.find(lower); it != st.appenders.end()) {
    // The file is replaced or removed: what was appended to it needs no sync.
    fs().Close(it->second);
    st.appenders.erase(it);
  }
  // Appenders and records are dropped before the test of `listed`, because they can exist without
  // a listing.
  st.records.erase(lower);
  if (!st.listed) return;
  auto same = st.lowerNames.find(lower);
  if (same == st.lowerNames.end()) return;
  // Only the exact spelling leaves the listing; another spelling of the same name stays.
  auto it = std::find(same->second.begin(), same->second.end(), name);
  if (it == same->second.end()) return;
  same->second.erase(it);
  // An entry in `lowerNames` is never left empty. The erase from `names` below relies on both
  // holding the same names, as erasing at the end iterator is undefined.
  if (same->second.empty()) st.lowerNames.erase(same);
  st.names.erase(std::find(st.names.begin(), st.names.end(), name));
}

// Bytes outside A to Z stay as they are, so names that differ only in the case of an umlaut count
// as different.
std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Keeps a name from leading out of the folder: a slash could start another path, and a zero byte
// would end the name early in a system call.
bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

namespace {

// The names of the directory, or none when it cannot be read (the queries
// below answer "no such file" then, as before).
std::vector<std::string> NamesOrNone(const GameDir& dir) {
  try {
    return dir.Names();
  } catch (const GameError&) {
    return {};
  }
}

// The first name that differs from an earlier one only in case, with it.
std::optional<std::string> ClashIn(const std::vector<std::string>& names) {
  // Points into `names`, which must not change meanwhile. A failed emplace leaves the earlier name
  // in place for the message.
  std::unordered_map<std::string, const std::string*> seen;
  seen.reserve(names.size());
  for (const std::string& have : names) {
    auto [it, inserted] = seen.emplace(LowerAscii(have), &have);
    if (!inserted) return *it->second + " und " + have;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> GameDir::List() const {
  std::vector<std::string> names;
  for (std::string& name : NamesOrNone(*this)) {
    FileInfo info;
    // A pending text is judged by its entry alone, since the disk may not show its state yet.
    // Other names must be regular files, or links to such.
    if (const CommandState::PendingText* pending = PendingTextFor(name)) {
      if (!pending->removed) names.push_back(std::move(name));
    } else if (fs().StatPath(root_ / name, info) == 0 && info.regular) {
      names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An exact spelling wins, then the first one that differs in case, then the name as given, for a
// file still to be made. An unreadable folder counts as having no matches.
std::optional<std::filesystem::path> GameDir::PathFor(std::string_view name) const {
  if (!IsBareFileName(name)) return std::nullopt;
  std::vector<std::string> matches;
  try {
    matches = NamesMatching(name);
  } catch (const GameError&) {
  }
  for (const std::string& have : matches)
    if (have == name) return root_ / have;
  return root_ / (matches.empty() ? std::string(name) : matches.front());
}

bool GameDir::Exists(std::string_view name) const {
  // The pending state is asked first: a file pending as removed may still be on the disk.
  if (const CommandState::PendingText* pending = PendingTextFor(name))
    return IsBareFileName(name) && !pending->removed;
  auto p = PathFor(name);
  if (!p) return false;
  FileInfo info;
  return fs().StatPath(*p, info) == 0 && info.regular;
}

std::optional<std::string> GameDir::FindCaseClash() const {
  const CommandState& st = *state_;
  if (st.active()) {
    // The command's listing is kept by lower-case name: without a name held
    // twice there is no clash.
    try {
      KeepListing();
    } catch (const GameError&) {
      return std::nullopt;
    }
    if (std::none_of(st.lowerNames.begin(), st.lowerNames.end(),
                     [](const auto& entry) { return entry.second.size() > 1; }))
      return std::nullopt;
  }
  // Reached without an active command, or when a clash is certain and its two names are wanted for
  // the text. An unreadable folder gives no clash.
  return ClashIn(NamesOrNone(*this));
}

}  // namespace vardun
