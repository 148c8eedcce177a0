// The game directory: every game file is opened by its bare name in it. Names
// are matched ignoring case, as on DOS, so that HEERE.A copied from a DOS disk
// and heere.A are one file; a new file gets the name as the program writes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardun {

class GameDir {
 public:
  GameDir() = default;
  explicit GameDir(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  // The path under which a game file is opened: the existing file whose name
  // matches ignoring case, else the name as given. Names holding a path
  // separator or naming "." or ".." are not game files and yield nullopt.
  std::optional<std::filesystem::path> PathFor(std::string_view name) const;

  // True when a regular file (read-only or not) of that name exists.
  bool Exists(std::string_view name) const;

  // Names of the regular files in the directory, sorted by byte value.
  std::vector<std::string> List() const;

  // A description of the first pair of names that differ only in case, or
  // nullopt when there is none.
  std::optional<std::string> FindCaseClash() const;

 private:
  std::filesystem::path root_;
};

// A bare file name that can be a game file: not empty, no '/', no NUL, not
// "." or "..".
bool IsBareFileName(std::string_view name);

// ASCII lower case, the comparison form of file names.
std::string LowerAscii(std::string_view s);

}  // namespace vardun
