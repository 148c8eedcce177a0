// Text files of the game directory: code page 437 bytes, lines ended by CR LF
// when written. Reading takes lines or "items" (the heading rule of the order,
// armament and teleport files); files are appended to, or replaced as a whole
// so that a crash never leaves a half-written file.
//
// While a command runs (CommandFiles), a file replaced as a whole or removed
// changes in the command's memory only: every read, listing and query of the
// command sees the new state, and the command's end writes each such file
// once (StageTextFiles and PlaceTextFiles, through CommandFiles::Commit). Outside a command every
// change goes to the disk at once.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"

namespace vardun {

class FileSystem;
class DurableFile;
class SyncBatch;

// A text file read from start to end. The whole file is read when it is
// opened. A line ends at CR LF, a bare LF or a bare CR; the last line may
// lack its line end; a DOS end-of-file mark (code 26) at the very end of the
// file is not part of the text.
class TextReader {
 public:
  // The file's text, or nullopt when the file does not exist. Throws
  // GameFileError when it exists but cannot be read.
  static std::optional<TextReader> Open(const GameDir& dir, std::string_view name);
  // A reader over text already in memory (also used by the tests).
  explicit TextReader(std::string text);

  // The rest of the current line; false at the end of the file.
  bool ReadLine(std::string& line);
  // The same as a view into the reader's text, valid while the reader lives
  // (no copy of the line).
  bool ReadLineView(std::string_view& line);
  // Appends the rest of the text to `out` as the lines ReadLine gives, each
  // ended by CR LF; a text already in that form is appended as it is.
  void AppendRestAsCrLfLines(std::string& out);
  // One item: leading blanks are dropped, the item ends at a comma (which is
  // consumed) or at the end of its line (the line end is consumed too). An
  // empty line is an empty item. False at the end of the file.
  bool ReadItem(std::string& item);
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  // Consumes a line end at pos_, if there is one.
  void SkipLineEnd();
  // Where the line that starts at pos_ ends: the next CR or LF, or the end.
  std::size_t LineEnd();

  std::string text_;
  std::size_t pos_ = 0;
  // The next CR and LF found at or after an earlier position (the text's
  // size when there is none); searched again only once pos_ has passed
  // them, so that a file is scanned once whatever its line ends.
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
  bool searched_ = false;
};

// Every line of a text file; nullopt when the file does not exist.
std::optional<std::vector<std::string>> ReadTextLines(const GameDir& dir, std::string_view name);

// Appends lines (each ended by CR LF) to a text file; a missing file is
// created. The file stays open until Close or destruction. A pending version
// of the file (see above) is written to the disk first. The lines are synced
// before the running command counts as done (its files keep the descriptor
// until then); outside a command Close syncs them.
class TextAppender {
 public:
  // Throws GameFileError when the file cannot be opened.
  TextAppender(const GameDir& dir, std::string_view name);
  ~TextAppender();
  TextAppender(TextAppender&&) noexcept;
  TextAppender& operator=(TextAppender&&) noexcept;
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;

  void WriteLine(std::string_view line);
  // Text without a line end.
  void Write(std::string_view text);
  // Throws GameFileError when the lines cannot be synced (outside a
  // command); the destructor closes without a word.
  void Close();

 private:
  void Release() noexcept;

  int fd_ = -1;
  std::string name_;
  FileSystem* fs_ = nullptr;
  std::shared_ptr<GameDir::CommandState> command_;
};

// Appends lines to a text file. While a command runs (CommandFiles) the file
// stays open for the command's next lines and is synced when it ends (lines
// for a file with a pending version go to that version); otherwise it is
// opened and closed again.
void AppendTextLines(const GameDir& dir, std::string_view name,
                     const std::vector<std::string>& lines);

// A new version of a text file, gathered in memory. Commit writes it through
// the durable write (a synced temporary file renamed over the file, the
// directory synced: platform/durable_file.h), so the file is at every moment
// either the old or the new version. Without Commit nothing changes. While a
// command runs Commit makes it the command's pending version of the file.
class TextFileWriter {
 public:
  // Throws GameFileError when the temporary file cannot be created.
  TextFileWriter(const GameDir& dir, std::string_view name);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void WriteLine(std::string_view line);
  void Write(std::string_view text);
  // Puts the new version in place (under the existing file's name, matched
  // ignoring case, or under the name as given).
  void Commit();

 private:
  void Discard();

  const GameDir* dir_;
  std::string name_;
  bool open_ = true;  // not yet committed or discarded
  std::string text_;
};

// Replaces a text file by `lines` (each ended by CR LF), crash-safe as above.
void WriteTextFile(const GameDir& dir, std::string_view name,
                   const std::vector<std::string>& lines);

// The rewrite with backup: an older backup is deleted, the file's present
// version becomes the backup, the new version is written under the file's
// name. At every moment the file holds the old or the new version and the
// backup holds the older backup or the old version; never is a file half
// written. When the file does not exist, the backup is left alone and only
// the new version is written.
void RewriteWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                       const std::vector<std::string>& lines);

// The rewrite with backup line by line: `edit` is given each line of the
// file's present version (with its number, from 0) and appends to `out`
// what stands for it in the new version, lines ended by CR LF (nothing
// leaves it out). False, and nothing written, when the file does not exist.
bool EditWithBackup(const GameDir& dir, std::string_view name, std::string_view backupName,
                    const std::function<void(std::size_t, std::string_view, std::string&)>& edit);

// Removes a game file if it exists (matched ignoring case); true when one was
// removed.
bool RemoveGameFile(const GameDir& dir, std::string_view name);

// Writes the running command's pending version of `name` (or its removal) to
// the disk now: before the file is opened otherwise than as a whole text
// (appended to through a TextAppender, opened as a record file). Nothing
// happens when there is none. Throws GameFileError when the disk refuses.
void WritePendingText(const GameDir& dir, std::string_view name);

// A command's end, whose files are made durable together
// (platform/command_files.h): AddAppendedText adds the appended files to the
// batch; StageTextFiles writes every pending version to its
// temporary file and adds it; once the batch is synced, PlaceTextFiles
// renames them into place, removes what the command removed and syncs the
// directory once. Each throws GameFileError when the disk refuses; what was
// not placed stays pending.
void AddAppendedText(const GameDir& dir, SyncBatch& batch);
struct StagedTexts {
  StagedTexts();
  ~StagedTexts();
  StagedTexts(StagedTexts&&) noexcept;
  std::map<std::string, std::unique_ptr<DurableFile>> versions;  // by lower-case name
};
StagedTexts StageTextFiles(const GameDir& dir, SyncBatch& batch);
void PlaceTextFiles(const GameDir& dir, StagedTexts& staged);

}  // namespace vardun
