// The game directory: every game file is opened by its bare name in it. Names
// are matched ignoring case, as on DOS, so that HEERE.A copied from a DOS disk
// and heere.A are one file; a new file gets the name as the program writes it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vardun {

class FileSystem;

class GameDir {
 public:
  GameDir() : GameDir(std::filesystem::path()) {}
  // The game directory at `root`; its files are reached through `fs` (the
  // system's file calls when null; a test passes a FaultyFileSystem).
  explicit GameDir(std::filesystem::path root, FileSystem* fs = nullptr);

  const std::filesystem::path& root() const { return root_; }
  FileSystem& fs() const;

  // What the data layer keeps for the command that runs (CommandFiles,
  // platform/command_files.h): one listing of the directory, kept current by
  // the program's own creates, renames and removals and by the command's
  // pending text files; the appenders of report and letter files, open until
  // the command ends; the record files the command opened, so that a second
  // open finds their bytes; the text files the command replaced or removed,
  // in memory until it ends. Copies of a GameDir share it. Outside a command
  // nothing is kept.
  struct CommandState {
    FileSystem* fs = nullptr;
    int depth = 0;  // CommandFiles scopes open on this directory
    bool listed = false;
    std::vector<std::string> names;  // the listing, when `listed`
    // The listing by lower-case name: the names of each, in listing order
    // (more than one only where names clash in case).
    std::unordered_map<std::string, std::vector<std::string>> lowerNames;
    std::map<std::string, int> appenders;  // lower-case name -> descriptor
    // The command made a file by opening it (an append, a record file): its
    // name is made durable by a sync of the directory when the command ends.
    bool newNames = false;
    // lower-case name -> the shared bytes of an open record file, and
    // whether it was opened for writing.
    std::map<std::string, std::pair<std::shared_ptr<void>, bool>> records;
    // Record files with changes not yet on the disk (written back when the
    // command ends: platform/record_file.h, WriteBackRecordFiles).
    std::map<void*, std::shared_ptr<void>> pending;
    // A whole-file text version (or the removal of a file) the command made
    // and that reaches the disk when it ends (platform/text_file.h).
    struct PendingText {
      std::string name;      // the name it is written under
      std::string replaces;  // the file of this name on the disk before, if any
      bool removed = false;  // the command removed the file
      bool fresh = false;    // removed, then made anew: new permissions
      std::string content;
      long long modified = 0;  // when the version was made (seconds)
    };
    // lower-case name -> the file's pending version
    std::map<std::string, PendingText> texts;

    bool active() const { return depth > 0; }
  };
  // The file's version not yet on the disk while a command runs, or null.
  const CommandState::PendingText* PendingTextFor(std::string_view name) const;
  CommandState& state() const { return *state_; }
  std::shared_ptr<CommandState> sharedState() const { return state_; }

  // The names in the directory: the command's listing while a command runs,
  // else a fresh one. Throws GameFileError when the directory cannot be read.
  std::vector<std::string> Names() const;
  // The names that match `name` ignoring case (two or more: a case clash).
  std::vector<std::string> NamesMatching(std::string_view name) const;
  // The program created, replaced or removed file `name`: the listing and
  // the command's open files follow.
  void NoteCreated(std::string_view name) const;
  void NoteRemoved(std::string_view name) const;

  // The path under which a game file is opened: the existing file whose name
  // matches ignoring case, else the name as given. Names holding a path
  // separator or naming "." or ".." are not game files and yield nullopt.
  std::optional<std::filesystem::path> PathFor(std::string_view name) const;

  // True when a regular file (read-only or not) of that name exists (as the
  // running command sees it: its pending text versions count).
  bool Exists(std::string_view name) const;

  // Names of the regular files in the directory, sorted by byte value.
  std::vector<std::string> List() const;

  // A description of the first pair of names that differ only in case, or
  // nullopt when there is none.
  std::optional<std::string> FindCaseClash() const;

 private:
  // Lists the directory into the command's state unless it is listed.
  void KeepListing() const;

  std::filesystem::path root_;
  std::shared_ptr<CommandState> state_;
};

// A bare file name that can be a game file: not empty, no '/', no NUL, not
// "." or "..".
bool IsBareFileName(std::string_view name);

// ASCII lower case, the comparison form of file names.
std::string LowerAscii(std::string_view s);

}  // namespace vardun
