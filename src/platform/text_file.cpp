#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "platform/leftovers.h"

namespace vardun {
namespace {

constexpr char kDosEndOfFile = 26;
// Far beyond any text file of a game; a larger file is no game file.
constexpr std::size_t kMaxTextBytes = 64u << 20;

[[noreturn]] void Fail(std::string_view name, std::string_view what, int err) {
  throw GameFileError(FileMessage(name, std::string(what) + " (" + std::strerror(err) + ")"));
}

void WriteAll(FileSystem& fs, int fd, std::string_view text, std::string_view name) {
  WriteAllOrThrow(fs, fd, text, name);
}

// Makes a finished rename or removal durable; throws when the disk refuses.
void SyncDirectory(const GameDir& dir) {
  SyncFolder(dir.fs(), dir.root());
}

bool IsRegularFile(const GameDir& dir, const std::filesystem::path& path) {
  FileInfo info;
  return dir.fs().StatPath(path, info) == 0 && info.regular;
}

// Reads a whole file; throws GameFileError on failure.
std::string ReadWholeFile(const GameDir& dir, const std::filesystem::path& path,
                          std::string_view name) {
  FileSystem& fs = dir.fs();
  int fd = fs.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
  if (fd < 0) Fail(name, "nicht zu öffnen"_cp, errno);
  FileInfo st;
  if (fs.Stat(fd, st) != 0 || !st.regular) {
    fs.Close(fd);
    throw GameFileError(FileMessage(name, "keine gewöhnliche Datei"_cp));
  }
  if (st.size > kMaxTextBytes) {
    fs.Close(fd);
    throw GameFileError(FileMessage(name, "viel zu groß für eine Spieldatei"_cp));
  }
  // The bytes are read straight into the text, its size as the file's
  // status gives it and one byte more, so that the end of the file is seen
  // without a copy; a file that grew meanwhile is read on in steps.
  std::string text(static_cast<std::size_t>(st.size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == text.size()) {
      if (text.size() > kMaxTextBytes) {
        fs.Close(fd);
        throw GameFileError(FileMessage(name, "viel zu groß für eine Spieldatei"_cp));
      }
      text.resize(text.size() + 65536);
    }
    long got = fs.Read(fd, text.data() + have, text.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int err = errno;
      fs.Close(fd);
      Fail(name, "Lesefehler", err);
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  fs.Close(fd);
  if (have > kMaxTextBytes)
    throw GameFileError(FileMessage(name, "viel zu groß für eine Spieldatei"_cp));
  text.resize(have);
  return text;
}

// A new version of game file `name` at `target`, written whole and
// renamed into place (platform/durable_file.h); the listing and the
// command's open files follow the rename.
void PutInPlace(const GameDir& dir, const std::filesystem::path& target, std::string_view text,
                bool fresh = false) {
  DurableFile version(dir.fs(), target);
  version.Write(text);
  version.Commit(fresh);
  // The name now holds another file: what the command had open of it goes.
  dir.NoteRemoved(target.filename().string());
  dir.NoteCreated(target.filename().string());
}

// Opens a file for appending. A file made by the open counts as a new name
// of the command (made durable when it ends), or is made durable at once
// outside a command.
int OpenForAppend(const GameDir& dir, const std::filesystem::path& path, const std::string& name) {
  FileSystem& fs = dir.fs();
  FileInfo before;
  const bool created = fs.StatLink(path, before) != 0 && errno == ENOENT;
  const int fd = fs.Open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) Fail(name, "nicht zu öffnen"_cp, errno);
  FileInfo st;
  if (fs.Stat(fd, st) != 0 || !st.regular) {
    fs.Close(fd);
    throw GameFileError(FileMessage(name, "keine gewöhnliche Datei"_cp));
  }
  dir.NoteCreated(name);
  if (created) {
    if (dir.state().active()) {
      dir.state().newNames = true;
    } else {
      try {
        SyncFolder(fs, dir.root());
      } catch (...) {
        fs.Close(fd);
        throw;
      }
    }
  }
  return fd;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return text;
}

// ---- the command's pending versions ----
//
// While a command runs, a text file it replaces or removes keeps its new
// state in the command (GameDir::CommandState::texts) and every read and
// query of the command sees that state; CommandFiles writes it when the
// command ends. Intermediate versions never reach the disk: a command that
// fails is taken back as a whole anyway.

using PendingText = GameDir::CommandState::PendingText;

PendingText* FindPending(const GameDir& dir, std::string_view name) {
  return const_cast<PendingText*>(dir.PendingTextFor(name));
}

// The time of the new version, which the listings show.
void Stamp(PendingText& p) {
  p.modified = static_cast<long long>(std::time(nullptr));
}

// The pending entry of file `name`, made on the first change: it remembers
// which file of the disk the command's version replaces. `shown` is the name
// the file has now (the existing file's, matched ignoring case, or `name`).
PendingText& PendingEntry(const GameDir& dir, std::string_view name, std::string& shown) {
  const std::filesystem::path path = ResolveGameFile(dir, name);
  shown = path.filename().string();
  auto [it, made] = dir.state().texts.try_emplace(LowerAscii(shown));
  if (made) it->second.replaces = IsRegularFile(dir, path) ? shown : std::string();
  return it->second;
}

// The command's new version of `name`.
void DeferWrite(const GameDir& dir, std::string_view name, std::string content) {
  std::string shown;
  PendingText& p = PendingEntry(dir, name, shown);
  if (p.removed) p.fresh = true;
  p.removed = false;
  p.name = shown;
  p.content = std::move(content);
  Stamp(p);
  // The name holds another file now: what the command had open of it goes.
  dir.NoteRemoved(shown);
  dir.NoteCreated(shown);
}

// The command's removal of `name`; false when there is no such file.
bool DeferRemove(const GameDir& dir, std::string_view name) {
  if (const PendingText* p = dir.PendingTextFor(name)) {
    if (p->removed) return false;
  } else if (!IsRegularFile(dir, ResolveGameFile(dir, name))) {
    return false;
  }
  std::string shown;
  PendingText& p = PendingEntry(dir, name, shown);
  p.removed = true;
  p.fresh = false;
  p.name = shown;
  p.content.clear();
  Stamp(p);
  dir.NoteRemoved(shown);
  return true;
}

// The file's text as the command sees it; nullopt when there is no file.
std::optional<std::string> PresentText(const GameDir& dir, std::string_view name) {
  if (const PendingText* p = dir.PendingTextFor(name)) {
    if (p->removed) return std::nullopt;
    return p->content;
  }
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(dir, path)) return std::nullopt;
  return ReadWholeFile(dir, path, path.filename().string());
}

// Puts a pending state on the disk (without the directory sync): the new
// version through a synced temporary file renamed into place, then the
// removal of the file it replaces when that had another name or is removed.
void WriteOut(const GameDir& dir, const PendingText& p) {
  if (!p.removed) PutInPlace(dir, dir.root() / p.name, p.content, p.fresh);
  if (!p.replaces.empty() && (p.removed || p.replaces != p.name)) {
    if (dir.fs().Remove(dir.root() / p.replaces) != 0 && errno != ENOENT)
      Fail(p.replaces, "nicht zu löschen"_cp, errno);
    dir.NoteRemoved(p.replaces);
  }
}

}  // namespace

void WritePendingText(const GameDir& dir, std::string_view name) {
  auto& texts = dir.state().texts;
  auto it = texts.find(LowerAscii(name));
  if (it == texts.end()) return;
  WriteOut(dir, it->second);
  texts.erase(it);
  // The rename lasts with the directory's sync when the command ends (a
  // command cut short before is taken back anyway).
  if (dir.state().active())
    dir.state().newNames = true;
  else
    SyncDirectory(dir);
}

StagedTexts::StagedTexts() = default;
StagedTexts::~StagedTexts() = default;
StagedTexts::StagedTexts(StagedTexts&&) noexcept = default;

StagedTexts StageTextFiles(const GameDir& dir, SyncBatch& batch) {
  StagedTexts staged;
  for (const auto& [key, p] : dir.state().texts) {
    if (p.removed) continue;
    auto version = std::make_unique<DurableFile>(dir.fs(), dir.root() / p.name);
    version->Write(p.content);
    version->Seal(batch, p.fresh);
    staged.versions.emplace(key, std::move(version));
  }
  return staged;
}

void PlaceTextFiles(const GameDir& dir, StagedTexts& staged) {
  GameDir::CommandState& command = dir.state();
  auto& texts = command.texts;
  if (texts.empty() && !command.newNames) return;
  // In the order of the names; what could not be placed stays pending.
  while (!texts.empty()) {
    const PendingText& p = texts.begin()->second;
    if (!p.removed) {
      const auto v = staged.versions.find(texts.begin()->first);
      if (v == staged.versions.end()) throw GameFileError(FileMessage(p.name, "nicht vorbereitet"));
      v->second->Place();
      dir.NoteRemoved(p.name);
      dir.NoteCreated(p.name);
    }
    if (!p.replaces.empty() && (p.removed || p.replaces != p.name)) {
      if (dir.fs().Remove(dir.root() / p.replaces) != 0 && errno != ENOENT)
        Fail(p.replaces, "nicht zu löschen"_cp, errno);
      dir.NoteRemoved(p.replaces);
    }
    texts.erase(texts.begin());
  }
  // One sync of the directory makes the renames, removals and the names
  // the command's appends and record files made last.
  SyncDirectory(dir);
  command.newNames = false;
}

void AddAppendedText(const GameDir& dir, SyncBatch& batch) {
  for (const auto& [name, fd] : dir.state().appenders) batch.Add(fd, name);
}

// ---- reading ----

TextReader::TextReader(std::string text) : text_(std::move(text)) {
  while (!text_.empty() && text_.back() == kDosEndOfFile) text_.pop_back();
}

std::optional<TextReader> TextReader::Open(const GameDir& dir, std::string_view name) {
  auto text = PresentText(dir, name);
  if (!text) return std::nullopt;
  return TextReader(std::move(*text));
}

void TextReader::SkipLineEnd() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

std::size_t TextReader::LineEnd() {
  const std::size_t size = text_.size();
  auto next = [&](char c) {
    const void* hit = std::memchr(text_.data() + pos_, c, size - pos_);
    return hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data())
                          : size;
  };
  if (!searched_ || nextCr_ < pos_) nextCr_ = next('\r');
  if (!searched_ || nextLf_ < pos_) nextLf_ = next('\n');
  searched_ = true;
  return std::min(nextCr_, nextLf_);
}

bool TextReader::ReadLineView(std::string_view& line) {
  if (AtEnd()) return false;
  const std::size_t end = LineEnd();
  line = std::string_view(text_).substr(pos_, end - pos_);
  pos_ = end;
  SkipLineEnd();
  return true;
}

namespace {

// True when the text is lines each ended by CR LF and holds no other CR or
// LF: then it reads as itself line by line.
bool IsCrLfText(std::string_view t) {
  if (t.empty()) return true;
  if (t.size() < 2 || t[t.size() - 2] != '\r' || t.back() != '\n') return false;
  const char* const begin = t.data();
  const char* const end = begin + t.size();
  const auto next = [end](const char* p, char c) {
    return static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
  };
  for (const char* p = begin; (p = next(p, '\n')) != nullptr; ++p)
    if (p == begin || p[-1] != '\r') return false;
  for (const char* p = begin; (p = next(p, '\r')) != nullptr; ++p)
    if (p + 1 == end || p[1] != '\n') return false;
  return true;
}

}  // namespace

void TextReader::AppendRestAsCrLfLines(std::string& out) {
  const std::string_view rest = std::string_view(text_).substr(std::min(pos_, text_.size()));
  if (IsCrLfText(rest)) {
    out.append(rest);
    pos_ = text_.size();
    return;
  }
  std::string_view line;
  while (ReadLineView(line)) {
    out.append(line);
    out.append("\r\n");
  }
}

bool TextReader::ReadLine(std::string& line) {
  std::string_view view;
  if (!ReadLineView(view)) return false;
  line.assign(view);
  return true;
}

bool TextReader::ReadItem(std::string& item) {
  if (AtEnd()) return false;
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  // The item ends at the first comma before the line's end.
  const std::size_t lineEnd = LineEnd();
  const void* comma = std::memchr(text_.data() + pos_, ',', lineEnd - pos_);
  const std::size_t end =
      comma != nullptr ? static_cast<std::size_t>(static_cast<const char*>(comma) - text_.data())
                       : lineEnd;
  item.assign(text_, pos_, end - pos_);
  pos_ = end;
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  else
    SkipLineEnd();
  return true;
}

std::optional<std::vector<std::string>> ReadTextLines(const GameDir& dir, std::string_view name) {
  auto reader = TextReader::Open(dir, name);
  if (!reader) return std::nullopt;
  std::vector<std::string> lines;
  std::string_view line;
  while (reader->ReadLineView(line)) lines.emplace_back(line);
  return lines;
}

// ---- appending ----

TextAppender::TextAppender(const GameDir& dir, std::string_view name)
    : fs_(&dir.fs()), command_(dir.sharedState()) {
  // The open file is the one on the disk: the command's version goes there
  // first.
  WritePendingText(dir, name);
  const auto path = ResolveGameFile(dir, name);
  name_ = path.filename().string();
  fd_ = OpenForAppend(dir, path, name_);
}

TextAppender::~TextAppender() {
  Release();
}

TextAppender::TextAppender(TextAppender&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      name_(std::move(other.name_)),
      fs_(other.fs_),
      command_(std::move(other.command_)) {}

TextAppender& TextAppender::operator=(TextAppender&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    fs_ = other.fs_;
    command_ = std::move(other.command_);
  }
  return *this;
}

void TextAppender::Write(std::string_view text) {
  if (fd_ < 0) throw GameFileError(FileMessage(name_, "nicht geöffnet"_cp));
  WriteAll(*fs_, fd_, text, name_);
}

void TextAppender::WriteLine(std::string_view line) {
  std::string text(line);
  text += "\r\n";
  Write(text);
}

// While a command runs the descriptor goes to the command's appenders,
// which sync the file when it ends (one descriptor of a file is enough: a
// sync writes the file, whichever descriptor wrote it).
void TextAppender::Release() noexcept {
  if (fd_ < 0) return;
  if (command_ && command_->active()) {
    const std::string key = LowerAscii(name_);
    if (!command_->appenders.contains(key)) {
      command_->appenders.emplace(key, std::exchange(fd_, -1));
      return;
    }
  }
  fs_->Close(std::exchange(fd_, -1));
}

void TextAppender::Close() {
  if (fd_ < 0) return;
  if (!(command_ && command_->active())) {
    const int fd = std::exchange(fd_, -1);
    const int synced = fs_->Sync(fd);
    const int err = errno;
    fs_->Close(fd);
    if (synced != 0) ThrowWriteError(name_, err);
    return;
  }
  Release();
}

void AppendTextLines(const GameDir& dir, std::string_view name,
                     const std::vector<std::string>& lines) {
  GameDir::CommandState& command = dir.state();
  if (!command.active()) {
    TextAppender out(dir, name);
    out.Write(JoinLines(lines));
    out.Close();
    return;
  }
  // A file the command replaced or removed: the lines go to its version.
  if (PendingText* p = FindPending(dir, name)) {
    if (p->removed) {
      DeferWrite(dir, name, JoinLines(lines));
    } else {
      p->content += JoinLines(lines);
      Stamp(*p);
    }
    return;
  }
  // While a command runs the file stays open for its next lines.
  const std::string key = LowerAscii(name);
  auto it = command.appenders.find(key);
  std::string shown(name);
  if (it == command.appenders.end()) {
    const auto path = ResolveGameFile(dir, name);
    shown = path.filename().string();
    it = command.appenders.emplace(key, OpenForAppend(dir, path, shown)).first;
  }
  WriteAll(dir.fs(), it->second, JoinLines(lines), shown);
}

// ---- replacing ----

TextFileWriter::TextFileWriter(const GameDir& dir, std::string_view name)
    : dir_(&dir), name_(name) {
  ResolveGameFile(dir, name);  // refuses bad names and a broken directory early
}

TextFileWriter::~TextFileWriter() {
  Discard();
}

void TextFileWriter::Discard() {
  open_ = false;
  text_.clear();
}

void TextFileWriter::Write(std::string_view text) {
  if (!open_) throw GameFileError(FileMessage(name_, "bereits abgeschlossen"));
  text_ += text;
}

void TextFileWriter::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void TextFileWriter::Commit() {
  if (!open_) throw GameFileError(FileMessage(name_, "bereits abgeschlossen"));
  open_ = false;
  std::string text = std::move(text_);
  text_.clear();
  if (dir_->state().active()) return DeferWrite(*dir_, name_, std::move(text));
  PutInPlace(*dir_, ResolveGameFile(*dir_, name_), text);
  SyncDirectory(*dir_);
}

void WriteTextFile(const GameDir& dir, std::string_view name,
                   const std::vector<std::string>& lines) {
  if (dir.state().active()) return DeferWrite(dir, name, JoinLines(lines));
  TextFileWriter out(dir, name);
  out.Write(JoinLines(lines));
  out.Commit();
}

namespace {

// The rewrite with backup of a new version already joined into its text;
// `present` is the version the command sees now, when known.
void RewriteTextWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                           std::string text, std::optional<std::string> present) {
  if (dir.state().active()) {
    // In the command's memory: the backup takes the version the command
    // sees now, the file the new one.
    if (!present) present = PresentText(dir, name);
    if (present) DeferWrite(dir, backupName, std::move(*present));
    DeferWrite(dir, name, std::move(text));
    return;
  }
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(dir, path)) {
    TextFileWriter out(dir, name);
    out.Write(text);
    out.Commit();
    return;
  }
  const auto backupPath = ResolveGameFile(dir, backupName);
  // The old version is copied to the backup name in one rename, replacing
  // an older backup; the file itself keeps the old version until the new
  // one is renamed over it.
  const std::string old = ReadWholeFile(dir, path, name);
  PutInPlace(dir, backupPath, old);
  PutInPlace(dir, path, text);
  SyncDirectory(dir);
}

}  // namespace

void RewriteWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                       const std::vector<std::string>& lines) {
  RewriteTextWithBackup(dir, name, backupName, JoinLines(lines), std::nullopt);
}

bool EditWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                    const std::function<void(std::size_t, std::string_view, std::string&)>& edit) {
  std::optional<std::string> present = PresentText(dir, name);
  if (!present) return false;
  // The lines as TextReader reads them: ended by CR LF, LF or CR, the DOS
  // end-of-file marks at the very end not part of the text.
  std::string_view text(*present);
  while (!text.empty() && text.back() == kDosEndOfFile) text.remove_suffix(1);
  std::string out;
  out.reserve(present->size() + 64);
  std::size_t pos = 0, number = 0;
  // The next CR and the next LF, each found once with memchr and kept until
  // the reading passes it.
  const auto next = [&text](std::size_t from, char c) {
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
                          : text.size();
  };
  std::size_t nextCr = next(0, '\r'), nextLf = next(0, '\n');
  while (pos < text.size()) {
    if (nextCr < pos) nextCr = next(pos, '\r');
    if (nextLf < pos) nextLf = next(pos, '\n');
    const std::size_t end = std::min(nextCr, nextLf);
    edit(number++, text.substr(pos, end - pos), out);
    pos = end;
    if (pos < text.size() && text[pos] == '\r') {
      ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    } else if (pos < text.size() && text[pos] == '\n') {
      ++pos;
    }
  }
  RewriteTextWithBackup(dir, name, backupName, std::move(out), std::move(present));
  return true;
}

bool RemoveGameFile(const GameDir& dir, std::string_view name) {
  if (dir.state().active()) return DeferRemove(dir, name);
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(dir, path)) return false;
  if (dir.fs().Remove(path) != 0) Fail(name, "nicht zu löschen"_cp, errno);
  dir.NoteRemoved(path.filename().string());
  SyncDirectory(dir);
  return true;
}

}  // namespace vardun
