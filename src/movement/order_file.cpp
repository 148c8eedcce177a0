#include "movement/order_file.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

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
// For the route "30x" step 1 gives 3, while steps 2, 3 and 4 all give 0: a written 0, a non-digit
// and the route's end look alike to the caller.
int OrderLine::RouteDigit(int s) const {
  const std::string& r = route();
  if (s < 1 || static_cast<std::size_t>(s) > r.size()) return 0;
  const char c = r[static_cast<std::size_t>(s - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

char OrderLine::ActionAt(int s) const {
  const std::string a = actions();
  // Tested before the range, so "k" gives K for any step; "ab" gives B for step 2 and a blank for
  // step 3.
  if (a.size() == 1) return a[0];
  if (s < 1 || static_cast<std::size_t>(s) > a.size()) return ' ';
  return a[static_cast<std::size_t>(s - 1)];
}

double OrderLine::carrier() const {
  return WordValue(words[8]);
}

bool IsOrderLine(std::string_view line) {
  // Without the cast, characters above code 127 would be negative where char is signed, and such a
  // line would be passed over.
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

namespace {

// What identifies one version of a file: a rewrite (a new file renamed into
// place) or any write changes it. A version the running command holds in
// memory is told by its number.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long seconds = 0;
  long nanoseconds = 0;
  uint64_t pendingVersion = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> IdentityOf(const GameDir& dir, const std::filesystem::path& path) {
  if (const auto* pending = dir.PendingTextFor(path.filename().string())) {
    if (pending->removed || pending->name != path.filename().string()) return std::nullopt;
    FileIdentity identity;
    identity.pendingVersion = pending->version;
    return identity;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{st.st_dev,          st.st_ino,
                      st.st_size,         static_cast<long long>(st.st_mtim.tv_sec),
                      st.st_mtim.tv_nsec, 0};
}

// The lines of one version of an order file and, per army number, its first
// line whose word 1 has that value.
struct OrderLookup {
  FileIdentity identity;
  std::vector<std::string> lines;
  std::unordered_map<int, std::size_t> firstLine;
};

OrderLookup MakeLookup(const FileIdentity& identity, std::vector<std::string> lines) {
  OrderLookup lookup{identity, std::move(lines), {}};
  for (std::size_t i = 0; i < lookup.lines.size(); ++i) {
    const double v = WordValue(SplitLine(lookup.lines[i])[1]);
    if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) continue;
    lookup.firstLine.emplace(static_cast<int>(v), i);
  }
  return lookup;
}

// The order files read during this process, by path; an entry is used only
// while the file is unchanged. The battle check looks up two order lines for
// every meeting of armies, thousands in a week of a large game.
std::map<std::string, OrderLookup>& Lookups() {
  static std::map<std::string, OrderLookup> lookups;
  return lookups;
}

const OrderLookup* CachedLookup(const GameDir& dir, RealmLetter realm) {
  const std::filesystem::path exact = dir.root() / OrderFileName(realm);
  const auto identity = IdentityOf(dir, exact);
  if (!identity) return nullptr;  // no file of exactly this name: read as usual
  auto& lookups = Lookups();
  auto it = lookups.find(exact.string());
  if (it != lookups.end() && it->second.identity == *identity) return &it->second;
  auto lines = ReadTextLines(dir, OrderFileName(realm));
  if (!lines) return nullptr;
  if (lookups.size() > 64) lookups.clear();
  return &(lookups[exact.string()] = MakeLookup(*identity, std::move(*lines)));
}

}  // namespace

FoundOrder FindOrderLine(const GameDir& dir, RealmLetter realm, int armyNumber) {
  FoundOrder found;
  std::optional<std::vector<std::string>> read;
  const std::vector<std::string>* lines = nullptr;
  std::optional<std::size_t> at;
  if (const OrderLookup* lookup = CachedLookup(dir, realm)) {
    lines = &lookup->lines;
    if (auto it = lookup->firstLine.find(armyNumber); it != lookup->firstLine.end())
      at = it->second;
  } else {
    read = ReadTextLines(dir, OrderFileName(realm));
    if (read) {
      lines = &*read;
      for (std::size_t i = 0; i < read->size() && !at; ++i)
        if (WordValue(SplitLine((*read)[i])[1]) == armyNumber) at = i;
    }
  }
  if (!lines) {
    found.outcome = OrderOutcome::kNoOrderFile;
    found.line = NumText(armyNumber) + "      kein Spielzug";
    return found;
  }
  if (!at) {
    found.outcome = OrderOutcome::kNotFound;
    found.line = NumText(armyNumber) + "      keine Bewegung notiert";
    return found;
  }
  const std::string& line = (*lines)[*at];
  const Words words = SplitLine(line);
  found.outcome = OrderOutcome::kFound;
  found.line = line;
  found.kindWord = words[5];
  found.actionWord = UpperAscii(words[7]);
  found.targetWord = UpperAscii(words[9]);
  return found;
}

}  // namespace vardun
