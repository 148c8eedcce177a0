// A game directory of its own for one test, removed afterwards, with helpers
// to put exact bytes into files and read them back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/game_dir.h"
#include "support/command_writes.h"

namespace vardun::testing {

class TempGameDir {
 public:
  TempGameDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
    root_ = buf.data();
    dir_ = GameDir(root_);
  }
  ~TempGameDir() {
    std::error_code ec;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(root_, ec);
  }
  TempGameDir(const TempGameDir&) = delete;
  TempGameDir& operator=(const TempGameDir&) = delete;

  const GameDir& dir() const { return dir_; }
  // From now on the directory's files are reached through `fs` (a
  // FaultyFileSystem that outlives every file opened through it).
  void UseFileSystem(FileSystem& fs) { dir_ = GameDir(root_, &fs); }
  std::filesystem::path Path(const std::string& name) const { return root_ / name; }
  bool Has(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  // The fixture's writes are the system's file calls, as the program's are:
  // written inside a command, the history's write log knows them.
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    Put(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  std::vector<uint8_t> ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteText(const std::string& name, const std::string& text) const { Put(name, text); }
  std::string ReadText(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Names of the files in the directory, sorted.
  std::vector<std::string> Files() const { return dir_.List(); }

 private:
  void Put(const std::string& name, std::string_view bytes) const {
    WriteAsCommand(Path(name), bytes);
  }

  std::filesystem::path root_;
  GameDir dir_;
};

// Concatenates byte pieces into one fixture.
inline std::vector<uint8_t> Bytes(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The bytes of a text (for text fields of fixtures).
inline std::vector<uint8_t> TextBytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace vardun::testing
