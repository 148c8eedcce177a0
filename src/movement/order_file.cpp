#include "movement/order_file.h"

#include "platform/ascii.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

double OrderLine::armyNumber() const {
  return WordValue(words[1]);
}
double OrderLine::startField() const {
  return WordValue(words[2]);
}
double OrderLine::count() const {
  return WordValue(words[4]);
}
double OrderLine::leaders() const {
  return WordValue(words[6]);
}
std::string OrderLine::actions() const {
  return UpperAscii(words[7]);
}
int OrderLine::RouteDigit(int s) const {
  const std::string& r = route();
  if (s < 1 || static_cast<std::size_t>(s) > r.size()) return 0;
  const char c = r[static_cast<std::size_t>(s - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

char OrderLine::ActionAt(int s) const {
  const std::string a = actions();
  if (a.size() == 1) return a[0];
  if (s < 1 || static_cast<std::size_t>(s) > a.size()) return ' ';
  return a[static_cast<std::size_t>(s - 1)];
}

double OrderLine::carrier() const {
  return WordValue(words[8]);
}

bool IsOrderLine(std::string_view line) {
  return !line.empty() && static_cast<unsigned char>(line[0]) >= 32;
}

OrderLine ParseOrderLine(std::string_view line) {
  return OrderLine{std::string(line), SplitLine(line)};
}

std::vector<OrderLine> OrderFile::OrderLines() const {
  std::vector<OrderLine> out;
  for (const auto& l : lines)
    if (IsOrderLine(l)) out.push_back(ParseOrderLine(l));
  return out;
}

std::optional<OrderFile> ReadOrderFile(const GameDir& dir, std::string_view name) {
  auto reader = TextReader::Open(dir, name);
  if (!reader) return std::nullopt;
  OrderFile file;
  reader->ReadItem(file.heading1);
  reader->ReadItem(file.heading2);
  std::string line;
  while (reader->ReadLine(line)) file.lines.push_back(line);
  return file;
}

FoundOrder FindOrderLine(const GameDir& dir, RealmLetter realm, int armyNumber) {
  FoundOrder found;
  auto lines = ReadTextLines(dir, OrderFileName(realm));
  if (!lines) {
    found.outcome = OrderOutcome::kNoOrderFile;
    found.line = NumText(armyNumber) + "      kein Spielzug";
    return found;
  }
  for (const auto& line : *lines) {
    Words words = SplitLine(line);
    if (WordValue(words[1]) != armyNumber) continue;
    found.outcome = OrderOutcome::kFound;
    found.line = line;
    found.kindWord = words[5];
    found.actionWord = UpperAscii(words[7]);
    found.targetWord = UpperAscii(words[9]);
    return found;
  }
  found.outcome = OrderOutcome::kNotFound;
  found.line = NumText(armyNumber) + "      keine Bewegung notiert";
  return found;
}

}  // namespace vardun
