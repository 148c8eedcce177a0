#include "gamefiles/building_orders.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "gamefiles/building_file.h"
#include "platform/ascii.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

std::string DefaultBuildingName(const Words& words) {
  std::string name = words[5];
  for (int k = 6; k <= 10; ++k) {
    if (words[k] == "-") continue;
    name += ' ';
    name += words[k];
  }
  if (name.size() > BuildingRecord::kNameWidth) name.resize(BuildingRecord::kNameWidth);
  return name;
}

BuildingOrderFile ParseBuildingOrders(const std::vector<std::string>& lines) {
  BuildingOrderFile file;
  if (lines.empty()) return file;
  file.heading = lines[0];
  std::optional<RealmLetter> realm;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    file.lines.push_back(line);
    if (IsRealmMarker(line)) {
      realm = RealmLetter::Parse(line);
      continue;
    }
    Words words = SplitLine(line);
    const int field = WordInt32(words[2]);
    if (field <= 0) continue;
    BuildingOrder order;
    order.lineNumber = static_cast<int>(i) + 1;
    order.line = line;
    order.realm = realm;
    order.kind = UpperAscii(words[1]);
    order.fieldNumber = field;
    order.value = WordInt32(words[3]);
    order.defaultKind = words[4].empty() ? '-' : words[4][0];
    order.defaultName = DefaultBuildingName(words);
    order.words = std::move(words);
    file.orders.push_back(std::move(order));
  }
  return file;
}

std::optional<BuildingOrderFile> ReadBuildingOrderFile(const GameDir& dir, std::string_view name) {
  auto lines = ReadTextLines(dir, name);
  if (!lines) return std::nullopt;
  return ParseBuildingOrders(*lines);
}

namespace {

// Line i of bau.dat is an order for one of the fields: only orders are left
// out; the heading, the realm markers and the lines whose second word is no
// number above 0 stay, whatever field is named.
bool IsOrderFor(std::size_t i, std::string_view line, const std::set<int>& fieldNumbers) {
  if (i == 0 || IsRealmMarker(line)) return false;
  const int field = WordInt32(LineWord(line, 2));
  return field > 0 && fieldNumbers.count(field) != 0;
}

// The next line end of `text` at or after `from`, or its size.
std::size_t NextLineEnd(std::string_view text, std::size_t from) {
  const void* cr = std::memchr(text.data() + from, '\r', text.size() - from);
  const void* lf = std::memchr(text.data() + from, '\n', text.size() - from);
  const auto at = [&text](const void* p) {
    return p != nullptr ? static_cast<std::size_t>(static_cast<const char*>(p) - text.data())
                        : text.size();
  };
  return std::min(at(cr), at(lf));
}

// True when the removal would leave both files as they are: bau.dat and
// bau.bak are the running command's versions and the same text, in the form
// the rewrite writes (every line ended by CR LF, no other CR or LF), and no
// order names one of the fields. A rewrite would then put the same text into
// both again. (The battles of a turn remove the orders of every battle field
// one field at a time; most fields have none.)
bool RemovalChangesNothing(const GameDir& dir, const std::set<int>& fieldNumbers) {
  const auto* orders = dir.PendingTextFor(kBuildingOrderFile);
  const auto* backup = dir.PendingTextFor(kBuildingOrderBackup);
  if (orders == nullptr || backup == nullptr || orders->removed || backup->removed) return false;
  const std::string_view text = orders->content;
  if (text != backup->content) return false;
  std::size_t i = 0;
  for (std::size_t pos = 0; pos < text.size(); ++i) {
    const std::size_t end = NextLineEnd(text, pos);
    // Every line ends with CR LF; a CR or LF alone (or no end) would be
    // written otherwise.
    if (end + 1 >= text.size() || text[end] != '\r' || text[end + 1] != '\n') return false;
    if (IsOrderFor(i, text.substr(pos, end - pos), fieldNumbers)) return false;
    pos = end + 2;
  }
  return true;
}

}  // namespace

int RemoveBuildingOrdersForField(const GameDir& dir, int fieldNumber) {
  return RemoveBuildingOrdersForFields(dir, {fieldNumber});
}

int RemoveBuildingOrdersForFields(const GameDir& dir, const std::set<int>& fieldNumbers) {
  if (RemovalChangesNothing(dir, fieldNumbers)) return 0;
  int removed = 0;
  EditWithBackup(dir, kBuildingOrderFile, kBuildingOrderBackup,
                 [&](std::size_t i, std::string_view line, std::string& out) {
                   if (IsOrderFor(i, line, fieldNumbers)) {
                     ++removed;
                     return;
                   }
                   out += line;
                   out += "\r\n";
                 });
  return removed;
}

}  // namespace vardun
