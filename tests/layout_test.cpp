// The floors of src/ only look down: every include of a source file names a
// header of its own folder or of a folder on a lower floor, and the command
// folders never include each other. The build links each folder only to the
// floors below it; this test names the file and line of an include that
// breaks the order before the linker trips over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The floor of every folder of src/. Folders on one floor never include each
// other (the command folders, and console beside gamefiles).
const std::map<std::string, int>& Floors() {
  static const std::map<std::string, int> floors = {
      {"platform", 0}, {"console", 1},  {"gamefiles", 1}, {"devices", 2},
      {"rules", 3},    {"map", 4},      {"records", 4},   {"economy", 4},
      {"movement", 4}, {"worldgen", 4}, {"turn", 5},      {"shell", 6},
  };
  return floors;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "map/field_editor.cpp:7: includes economy/report_file.h (map and economy
// are on one floor)" for every include of the tree below `src` that does not
// look down. A folder that has no floor yet is reported too, so that a new
// folder gets its place in the table above.
std::vector<std::string> LayoutViolations(const fs::path& src) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const std::string from = FolderOf(file);
    if (from.empty()) continue;  // main.cpp stands above every floor
    const auto fromFloor = Floors().find(from);
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string header = m[1].str();
      const std::string to = FolderOf(header);
      if (to.empty() || to == from) continue;
      const auto toFloor = Floors().find(to);
      const std::string where = file + ":" + std::to_string(number) + ": includes " + header;
      if (fromFloor == Floors().end()) {
        found.push_back(where + " (" + from + " has no floor)");
      } else if (toFloor == Floors().end()) {
        found.push_back(where + " (" + to + " has no floor)");
      } else if (toFloor->second > fromFloor->second) {
        found.push_back(where + " (" + to + " is above " + from + ")");
      } else if (toFloor->second == fromFloor->second) {
        found.push_back(where + " (" + from + " and " + to + " are on one floor)");
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

}  // namespace

TEST(Layout, EveryIncludeOfTheSourcesLooksDown) {
  const std::vector<std::string> found = LayoutViolations(fs::path(VARDUN_SOURCE_DIR) / "src");
  EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(Layout, UpwardAndSidewaysIncludesAreNamedByFileAndLine) {
  vardun::test::TempDir dir;
  fs::create_directories(dir / "platform");
  fs::create_directories(dir / "map");
  fs::create_directories(dir / "extras");
  dir.Write("platform/cp437.h", "#pragma once\n#include \"platform/numbers.h\"\n");
  dir.Write("platform/numbers.cpp", "// x\n\n#include \"console/console.h\"\n");
  dir.Write("map/field_editor.cpp",
            "#include \"gamefiles/map_store.h\"\n#include \"economy/report_file.h\"\n"
            "  #  include \"shell/menu.h\"\n#include <vector>\n");
  dir.Write("extras/tool.cpp", "#include \"platform/cp437.h\"\n");
  dir.Write("main.cpp", "#include \"shell/command_line.h\"\n");

  std::vector<std::string> found = LayoutViolations(dir.path());
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected = {
      "extras/tool.cpp:1: includes platform/cp437.h (extras has no floor)",
      "map/field_editor.cpp:2: includes economy/report_file.h (map and economy are on one floor)",
      "map/field_editor.cpp:3: includes shell/menu.h (shell is above map)",
      "platform/numbers.cpp:3: includes console/console.h (console is above platform)",
  };
  EXPECT_EQ(found, expected) << Joined(found);
}
