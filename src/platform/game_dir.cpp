#include "platform/game_dir.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace vardun {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::vector<std::string> GameDir::List() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    std::error_code ec2;
    if (entry.is_regular_file(ec2)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::filesystem::path> GameDir::PathFor(std::string_view name) const {
  if (!IsBareFileName(name)) return std::nullopt;
  std::filesystem::path exact = root_ / std::string(name);
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  std::string want = LowerAscii(name);
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    std::string have = entry.path().filename().string();
    if (LowerAscii(have) == want) return entry.path();
  }
  return exact;
}

bool GameDir::Exists(std::string_view name) const {
  auto p = PathFor(name);
  if (!p) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> GameDir::FindCaseClash() const {
  std::map<std::string, std::string> seen;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    std::string have = entry.path().filename().string();
    auto [it, inserted] = seen.emplace(LowerAscii(have), have);
    if (!inserted) return it->second + " und " + have;
  }
  return std::nullopt;
}

}  // namespace vardun
