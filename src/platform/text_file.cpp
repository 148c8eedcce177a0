#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/cp437.h"
#include "platform/game_file.h"
#include "platform/leftovers.h"

namespace vardun {
namespace {

constexpr char kDosEndOfFile = 26;
// Far beyond any text file of a game; a larger file is no game file.
constexpr std::size_t kMaxTextBytes = 64u << 20;

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

[[noreturn]] void Fail(std::string_view name, std::string_view what, int err) {
  throw GameFileError(FileMessage(name, std::string(what) + " (" + std::strerror(err) + ")"));
}

void WriteAll(int fd, std::string_view text, std::string_view name) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) Fail(name, "Schreibfehler", errno);
    done += static_cast<std::size_t>(put);
  }
}

// Makes a finished rename durable.
void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Reads a whole file; throws GameFileError on failure.
std::string ReadWholeFile(const std::filesystem::path& path, std::string_view name) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(name, "nicht zu öffnen"_cp, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw GameFileError(FileMessage(name, "keine gewöhnliche Datei"_cp));
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxTextBytes) {
    ::close(fd);
    throw GameFileError(FileMessage(name, "viel zu groß für eine Spieldatei"_cp));
  }
  std::string text;
  char buf[65536];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int err = errno;
      ::close(fd);
      Fail(name, "Lesefehler", err);
    }
    if (got == 0) break;
    text.append(buf, static_cast<std::size_t>(got));
    if (text.size() > kMaxTextBytes) {
      ::close(fd);
      throw GameFileError(FileMessage(name, "viel zu groß für eine Spieldatei"_cp));
    }
  }
  ::close(fd);
  return text;
}

// Removes a temporary file the program made (and no longer needs).
void DropTemp(const std::string& path) {
  ::unlink(path.c_str());
  leftovers::ForgetTempFile(path);
}

// A temporary file beside the game files, created exclusively; an ending
// signal removes it while it exists.
int MakeTempFile(const GameDir& dir, std::string_view name, std::string& path) {
  std::string pattern = leftovers::TempFilePattern(dir.root(), std::string(name));
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd < 0) Fail(name, "Zwischendatei nicht anzulegen", errno);
  path.assign(buf.data());
  leftovers::RegisterTempFile(path);
  return fd;
}

// Writes `text` to a new temporary file, flushed to the disk; returns its path.
std::string WriteTemp(const GameDir& dir, std::string_view name, std::string_view text) {
  std::string path;
  int fd = MakeTempFile(dir, name, path);
  try {
    WriteAll(fd, text, name);
    if (::fsync(fd) != 0) Fail(name, "Schreibfehler", errno);
  } catch (...) {
    ::close(fd);
    DropTemp(path);
    throw;
  }
  ::close(fd);
  return path;
}

// Gives the new version the permissions of the file it replaces (a new file
// gets the usual rw-r--r--), then renames it into place.
void RenameInto(const std::string& from, const std::filesystem::path& to, std::string_view name) {
  struct stat st {};
  mode_t mode = ::stat(to.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::chmod(from.c_str(), mode);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    int err = errno;
    DropTemp(from);
    Fail(name, "nicht umzubenennen", err);
  }
  leftovers::ForgetTempFile(from);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return text;
}

}  // namespace

// ---- reading ----

TextReader::TextReader(std::string text) : text_(std::move(text)) {
  while (!text_.empty() && text_.back() == kDosEndOfFile) text_.pop_back();
}

std::optional<TextReader> TextReader::Open(const GameDir& dir, std::string_view name) {
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(path)) return std::nullopt;
  return TextReader(ReadWholeFile(path, path.filename().string()));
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

bool TextReader::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  std::size_t end = pos_;
  while (end < text_.size() && !IsLineEnd(text_[end])) ++end;
  line.assign(text_, pos_, end - pos_);
  pos_ = end;
  SkipLineEnd();
  return true;
}

bool TextReader::ReadItem(std::string& item) {
  if (AtEnd()) return false;
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  std::size_t end = pos_;
  while (end < text_.size() && text_[end] != ',' && !IsLineEnd(text_[end])) ++end;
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
  std::string line;
  while (reader->ReadLine(line)) lines.push_back(line);
  return lines;
}

// ---- appending ----

TextAppender::TextAppender(const GameDir& dir, std::string_view name) {
  const auto path = ResolveGameFile(dir, name);
  name_ = path.filename().string();
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               0644);
  if (fd_ < 0) Fail(name_, "nicht zu öffnen"_cp, errno);
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    throw GameFileError(FileMessage(name_, "keine gewöhnliche Datei"_cp));
  }
}

TextAppender::~TextAppender() {
  Close();
}

TextAppender::TextAppender(TextAppender&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

TextAppender& TextAppender::operator=(TextAppender&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
  }
  return *this;
}

void TextAppender::Write(std::string_view text) {
  if (fd_ < 0) throw GameFileError(FileMessage(name_, "nicht geöffnet"_cp));
  WriteAll(fd_, text, name_);
}

void TextAppender::WriteLine(std::string_view line) {
  std::string text(line);
  text += "\r\n";
  Write(text);
}

void TextAppender::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void AppendTextLines(const GameDir& dir, std::string_view name,
                     const std::vector<std::string>& lines) {
  TextAppender out(dir, name);
  out.Write(JoinLines(lines));
}

// ---- replacing ----

TextFileWriter::TextFileWriter(const GameDir& dir, std::string_view name)
    : dir_(&dir), name_(name) {
  ResolveGameFile(dir, name);  // refuses bad names and a broken directory early
  fd_ = MakeTempFile(dir, name, tempPath_);
}

TextFileWriter::~TextFileWriter() {
  Discard();
}

void TextFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    DropTemp(tempPath_);
  }
  fd_ = -1;
}

void TextFileWriter::Write(std::string_view text) {
  if (fd_ < 0) throw GameFileError(FileMessage(name_, "bereits abgeschlossen"));
  try {
    WriteAll(fd_, text, name_);
  } catch (...) {
    Discard();
    throw;
  }
}

void TextFileWriter::WriteLine(std::string_view line) {
  std::string text(line);
  text += "\r\n";
  Write(text);
}

void TextFileWriter::Commit() {
  if (fd_ < 0) throw GameFileError(FileMessage(name_, "bereits abgeschlossen"));
  if (::fsync(fd_) != 0) {
    int err = errno;
    Discard();
    Fail(name_, "Schreibfehler", err);
  }
  ::close(fd_);
  fd_ = -1;
  std::filesystem::path target;
  try {
    target = ResolveGameFile(*dir_, name_);
  } catch (...) {
    DropTemp(tempPath_);
    throw;
  }
  RenameInto(tempPath_, target, name_);
  SyncDirectory(dir_->root());
}

void WriteTextFile(const GameDir& dir, std::string_view name,
                   const std::vector<std::string>& lines) {
  TextFileWriter out(dir, name);
  out.Write(JoinLines(lines));
  out.Commit();
}

void RewriteWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                       const std::vector<std::string>& lines) {
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(path)) {
    WriteTextFile(dir, name, lines);
    return;
  }
  const auto backupPath = ResolveGameFile(dir, backupName);
  const std::string newVersion = WriteTemp(dir, name, JoinLines(lines));
  try {
    // The old version is copied to the backup name in one rename, replacing
    // an older backup; the file itself keeps the old version until the new
    // one is renamed over it.
    const std::string old = ReadWholeFile(path, name);
    const std::string backupTemp = WriteTemp(dir, backupName, old);
    RenameInto(backupTemp, backupPath, backupName);
  } catch (...) {
    DropTemp(newVersion);
    throw;
  }
  RenameInto(newVersion, path, name);
  SyncDirectory(dir.root());
}

bool RemoveGameFile(const GameDir& dir, std::string_view name) {
  const auto path = ResolveGameFile(dir, name);
  if (!IsRegularFile(path)) return false;
  if (::unlink(path.c_str()) != 0) Fail(name, "nicht zu löschen"_cp, errno);
  SyncDirectory(dir.root());
  return true;
}

}  // namespace vardun
