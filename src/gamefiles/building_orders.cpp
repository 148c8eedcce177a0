#include "gamefiles/building_orders.h"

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

int RemoveBuildingOrdersForField(const GameDir& dir, int fieldNumber) {
  return RemoveBuildingOrdersForFields(dir, {fieldNumber});
}

int RemoveBuildingOrdersForFields(const GameDir& dir, const std::set<int>& fieldNumbers) {
  int removed = 0;
  EditWithBackup(dir, kBuildingOrderFile, kBuildingOrderBackup,
                 [&](std::size_t i, std::string_view line, std::string& out) {
                   // Only orders are left out: the heading, the realm markers
                   // and the lines whose second word is no number above 0
                   // stay, whatever field is named.
                   const int field = WordInt32(LineWord(line, 2));
                   if (i > 0 && !IsRealmMarker(line) && field > 0 && fieldNumbers.count(field)) {
                     ++removed;
                     return;
                   }
                   out += line;
                   out += "\r\n";
                 });
  return removed;
}

}  // namespace vardun
