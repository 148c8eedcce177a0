/*
 * Moves a history kept as plain files into the database. The journal is parsed into commands,
 * these lead to state files, and the states lead to contents, which FormerContents gives out only
 * when their bytes hash back to the name they were asked for by. All reading and checking is
 * finished before the first write, so a refusal leaves both the database and the folder as they
 * were. One transaction then stores contents, states and commands, and the former files go only
 * after it has committed.
 */
#include "platform/history_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/history_database.h"
#include "platform/history_rows.h"
#include "platform/sha256.h"

namespace vardun {
namespace fs = std::filesystem;
namespace {

constexpr const char* kJournal = "journal";
constexpr const char* kData = "daten";
constexpr const char* kIndex = "verzeichnis";

// The message says that nothing was changed, so this may be called only before the transaction
// starts or a file is removed. The text is put together in UTF-8 and converted whole to code page
// 437.
[[noreturn]] void Refuse(const fs::path& folder, const std::string& why) {
  throw GameError(Utf8ToCp437(
      "Der Verlauf in " + folder.string() +
      " stammt von einer früheren Fassung des Programms und kann nicht ganz übernommen werden (" +
      why +
      "). Es wurde nichts verändert. Um ihn aufzuheben und ohne ihn weiterzuspielen, den Ordner "
      "umbenennen (mv .verlauf .verlauf-alt); das Programm legt dann einen neuen Verlauf an."));
}

// The whole of a plain file; nullopt when it is missing, not a plain file
// (never a link followed or a FIFO waited on) or unreadable.
std::optional<std::string> ReadPlain(const fs::path& path) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a link. O_NONBLOCK lets a
  // FIFO open at once, so that the S_ISREG test can turn it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    // A read may give fewer bytes than asked for, so the loop goes on until the size from fstat is
    // reached. If the file ends earlier, got stays short and the result is nullopt; an empty file
    // gives an empty string.
    while (got < bytes.size()) {
      const ssize_t r =
          ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    if (got == bytes.size()) out = std::move(bytes);
  }
  ::close(fd);
  return out;
}

// At most 19 digits are taken: the largest such number, 9999999999999999999, still fits in 64
// bits, so the conversion cannot overflow. Signs and blanks are turned down, leading zeros are
// not.
bool ParseNumber(std::string_view text, uint64_t& out) {
  if (text.empty() || text.size() > 19) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc();
}

// The fields are views into the line, whose text must outlive them. There is always at least one:
// an empty line gives one empty field, and "a" followed by a tab gives "a" and an empty one.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto tab = line.find('\t');
    out.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return out;
    line.remove_prefix(tab + 1);
  }
}

// The complete lines of a text (a last line without its end is torn, left
// out when `tornTail` may be ignored).
std::vector<std::string_view> Lines(std::string_view text, bool& torn) {
  std::vector<std::string_view> lines;
  torn = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
      torn = true;
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The former hash of a content (64 bits over little-endian words), only to
// check the contents being taken over against their former names.
uint64_t Byte(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]);
}
// The byte at i ends up lowest, whatever the machine's byte order: 01 02 and six zero bytes give
// 0x0201. The caller sees to it that eight bytes are there.
uint64_t Load64(std::string_view s, std::size_t i) {
  uint64_t v = 0;
  for (int b = 7; b >= 0; --b) v = v << 8 | Byte(s, i + static_cast<std::size_t>(b));
  return v;
}
// r must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int r) {
  return x << r | x >> (64 - r);
}
// These constants, the shifts and the order of the steps decide the names; after a change to one
// of them, stored contents would no longer match theirs.
constexpr uint64_t kMulA = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kMulB = 0xbf58476d1ce4e5b9ull;
constexpr uint64_t kMulC = 0x94d049bb133111ebull;
uint64_t Scramble(uint64_t x) {
  x ^= x >> 30;
  x *= kMulB;
  x ^= x >> 27;
  x *= kMulC;
  x ^= x >> 31;
  return x;
}
uint64_t FormerHash(std::string_view bytes) {
  const std::size_t n = bytes.size();
  uint64_t h = kMulA ^ n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t k = Load64(bytes, i) * kMulB;
    k ^= k >> 29;
    k *= kMulC;
    h = Rotl(h ^ k, 31) * kMulA;
  }
  uint64_t tail = 0;
  for (std::size_t j = 0; i + j < n; ++j) tail |= Byte(bytes, i + j) << (8 * j);
  // The up to seven leftover bytes fill at most bits 0 to 55, and their count goes in from bit 59
  // on, so the two do not overlap. Ten bytes make one full word and a tail of two, with 2 << 59
  // mixed in. This step also runs when nothing is left over.
  h = Rotl(h ^ Scramble(tail ^ (uint64_t{n - i} << 59)), 31) * kMulA;
  return Scramble(h ^ n);
}
}  // namespace

// Sixteen hex digits, a dash and at most twenty digits fit the buffer with room to spare. A
// content of ten bytes gets a name of 19 characters ending in "-10".
std::string FormerContentName(std::string_view bytes) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%016llx-%zu", static_cast<unsigned long long>(FormerHash(bytes)),
                bytes.size());
  return buf;
}

namespace {

// An empty time means that no "laeuft" line was read for the command; such an entry is not
// imported.
struct FormerCommand {
  std::string time, label, status;
  int turn = 0;
};

// The former contents: the index of the packs, and the single files.
class FormerContents {
 public:
  // A line of the index holds a content name, a pack file and an offset. A missing index counts as
  // empty and lines of another form are skipped, because Read then tries the single file and
  // refuses bytes that do not match.
  explicit FormerContents(fs::path data) : data_(std::move(data)) {
    bool torn = false;
    const std::string text = ReadPlain(data_ / kIndex).value_or("");
    for (std::string_view line : Lines(text, torn)) {
      const auto f = Fields(line);
      uint64_t offset = 0;
      if (f.size() == 3 && ParseNumber(f[2], offset))
        index_[std::string(f[0])] = {std::string(f[1]), offset};
    }
  }

  // The bytes of a former content, checked against its name; nullopt when
  // missing or damaged.
  std::optional<std::string> Read(const std::string& name) {
    // The shortest name in form has 18 characters: 16 for the hash, the dash at position 16 and
    // one digit of the size.
    const auto dash = name.find('-');
    uint64_t size = 0;
    if (name.size() < 18 || dash != 16 || !ParseNumber(std::string_view(name).substr(17), size))
      return std::nullopt;
    std::optional<std::string> bytes;
    const auto it = index_.find(name);
    // The pack's name comes from the index file, so it must begin with "paket-" and hold no slash,
    // which keeps the path directly in the data folder.
    if (it != index_.end() && it->second.first.rfind("paket-", 0) == 0 &&
        it->second.first.find('/') == std::string::npos) {
      // A pack is read whole once and kept for the other contents in it. One that could not be
      // read stays nullopt and is tried again next time.
      std::optional<std::string>& pack = packs_[it->second.first];
      if (!pack) pack = ReadPlain(data_ / it->second.first);
      const std::string head = name + "\n";
      const uint64_t offset = it->second.second;
      // The offset points at the bytes just behind a heading of the name and a line end. With a
      // name of 19 characters the heading takes 20 bytes, so a content at the start of a pack has
      // offset 20. Testing offset against the pack's size first keeps the subtraction from
      // wrapping.
      if (pack && offset >= head.size() && offset <= pack->size() &&
          size <= pack->size() - offset &&
          pack->compare(offset - head.size(), head.size(), head) == 0)
        bytes = pack->substr(offset, size);
    }
    // A pack entry that is missing or does not match its name is no failure yet; a single file of
    // that name may still hold the content.
    if (!bytes || FormerContentName(*bytes) != name) bytes = ReadPlain(data_ / name);
    if (!bytes || FormerContentName(*bytes) != name) return std::nullopt;
    return bytes;
  }

 private:
  fs::path data_;
  std::map<std::string, std::pair<std::string, uint64_t>> index_;
  std::map<std::string, std::optional<std::string>> packs_;
};

// Removes the former history's files (not the lock, the clock, the
// database or anything else of the folder).
void RemoveFormerFiles(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> gone;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == kJournal || name == "stempel" || name.rfind("vor-", 0) == 0 ||
        name.rfind("nach-", 0) == 0 ||
        (name.size() > 4 && name.compare(name.size() - 4, 4, ".neu") == 0))
      gone.push_back(it->path());
  }
  // The paths are gathered first, so the folder does not change while it is being listed.
  for (const auto& p : gone) ::unlink(p.c_str());
  struct stat st {};
  // lstat looks at the entry itself: a link in this place is unlinked and its target left alone.
  if (::lstat((folder / kData).c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      fs::remove_all(folder / kData, ec);
    else
      ::unlink((folder / kData).c_str());
  }
  // Syncing the folder makes the removals last through a power cut.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

// Anything of this name counts, even a link or a FIFO; the import then refuses it as unreadable
// instead of passing over it.
bool HasFormerHistory(const fs::path& folder) {
  struct stat st {};
  return ::lstat((folder / kJournal).c_str(), &st) == 0;
}

void ImportFormerHistory(HistoryDatabase& db, const fs::path& folder) {
  if (!HasFormerHistory(folder)) return;
  {
    // The block finalizes the statement, which still stands on its row, before the transaction
    // below begins.
    HistoryDatabase::Statement any(db, "SELECT count(*) FROM commands");
    any.Step();
    if (any.Int(0) > 0) {
      RemoveFormerFiles(folder);
      return;
    }
  }
  const std::optional<std::string> journal = ReadPlain(folder / kJournal);
  if (!journal) Refuse(folder, "das Journal ist keine lesbare Datei");
  // A last line without its end was being appended when the program was
  // stopped: its command had not begun (a running mark is written whole
  // before the command runs) or its end mark is lost (then it counts as
  // running and is taken back). Any other line out of form is damage.
  bool torn = false;
  std::map<int, FormerCommand> commands;
  int lineNo = 0;
  for (std::string_view line : Lines(*journal, torn)) {
    ++lineNo;
    const auto f = Fields(line);
    uint64_t number = 0, turn = 0;
    // The field count is tested before the fields are used, and the bounds keep number and turn
    // within an int.
    const bool ok =
        f.size() >= 2 && ParseNumber(f[0], number) && number < 1u << 30 &&
        ((f[1] == "laeuft" && f.size() == 5 && ParseNumber(f[3], turn) && turn < 100000) ||
         ((f[1] == "fertig" || f[1] == "leer" || f[1] == "abgebrochen") && f.size() == 2));
    if (!ok) Refuse(folder, "Zeile " + std::to_string(lineNo) + " des Journals ist unlesbar");
    // Lines of the same number fold into one entry, and the last one sets the status. A "laeuft"
    // line with turn 3 followed by "fertig" gives a finished command that keeps its time, label
    // and turn 3.
    FormerCommand& c = commands[static_cast<int>(number)];
    if (f[1] == "laeuft") {
      c.time = f[2];
      c.label = f[4];
      c.turn = static_cast<int>(turn);
    }
    c.status = f[1];
  }

  FormerContents contents(folder / kData);
  std::map<std::string, std::string> bytesOf;  // former name -> bytes
  // A former state: name -> former content name; nullopt when its file is
  // missing. A state file out of form is damage.
  auto readState = [&](const std::string& file,
                       bool needed) -> std::optional<std::map<std::string, std::string>> {
    const std::optional<std::string> text = ReadPlain(folder / file);
    if (!text) {
      if (needed) Refuse(folder, file + " fehlt");
      return std::nullopt;
    }
    bool cut = false;
    std::map<std::string, std::string> state;
    for (std::string_view line : Lines(*text, cut)) {
      const auto f = Fields(line);
      // A name must be a plain one: not empty, without a slash and without a leading dot, which
      // also rules out "." and "..".
      if (f.size() != 2 || f[1].empty() || f[1][0] == '.' ||
          f[1].find('/') != std::string_view::npos)
        Refuse(folder, file + " ist beschädigt");
      state[std::string(f[1])] = std::string(f[0]);
    }
    // Unlike the journal, a state may not end in a torn line: it would pass for a state with fewer
    // files.
    if (cut) Refuse(folder, file + " ist abgeschnitten");
    for (const auto& [name, content] : state) {
      // States share contents, so each is read and checked once.
      if (bytesOf.count(content)) continue;
      std::optional<std::string> bytes = contents.Read(content);
      if (!bytes)
        Refuse(folder, "der Inhalt " + content + " von " + name + " fehlt oder ist beschädigt");
      bytesOf[content] = std::move(*bytes);
    }
    return state;
  };

  struct Imported {
    FormerCommand command;
    std::optional<std::map<std::string, std::string>> before, after;
  };
  std::map<int, Imported> imported;
  for (const auto& [n, c] : commands) {
    if (c.time.empty()) continue;  // an end mark of a command no longer in the journal
    Imported i{c, std::nullopt, std::nullopt};
    const std::string vor = "vor-" + std::to_string(n), nach = "nach-" + std::to_string(n);
    // A running command needs its state before, a finished one both. For "abgebrochen" the state
    // before may be missing, and "leer" has none to read.
    if (c.status == "laeuft" || c.status == "fertig") i.before = readState(vor, true);
    if (c.status == "abgebrochen") i.before = readState(vor, false);
    if (c.status == "fertig") i.after = readState(nach, true);
    imported[n] = std::move(i);
  }

  std::map<std::string, std::string> shaOf;  // former name -> SHA-256
  for (const auto& [name, bytes] : bytesOf) shaOf[name] = Sha256Hex(bytes);
  // A state as the database keeps it (the digest as the history makes it).
  auto digestOf = [&](const std::map<std::string, std::string>& state) {
    std::vector<StateFile> files;
    for (const auto& [name, content] : state)
      files.push_back({name, shaOf.at(content), bytesOf.at(content).size()});
    return StateDigest(files);
  };

  db.Transaction([&](HistoryDatabase& d) {
    // Contents go in before states and states before commands, so a row refers only to what is
    // already written.
    HistoryDatabase::Statement put(
        d, "INSERT OR IGNORE INTO contents(sha256, size, bytes) VALUES (?, ?, ?)");
    for (const auto& [name, bytes] : bytesOf) {
      // SQLite takes no new bindings on a statement that has been stepped until it is reset.
      put.Reset();
      put.Bind(1, shaOf.at(name)).Bind(2, static_cast<int64_t>(bytes.size())).BindBlob(3, bytes);
      put.Run();
    }
    HistoryDatabase::Statement known(d, "SELECT 1 FROM states WHERE digest = ?");
    HistoryDatabase::Statement head(d, "INSERT INTO states(digest, files) VALUES (?, ?)");
    HistoryDatabase::Statement row(
        d, "INSERT INTO state_files(state, name, content) VALUES (?, ?, ?)");
    // States are stored once per digest: if nach-7 and vor-8 list the same files, the second call
    // finds the digest and writes nothing.
    auto storeState = [&](const std::optional<std::map<std::string, std::string>>& state)
        -> std::optional<std::string> {
      if (!state) return std::nullopt;
      const std::string digest = digestOf(*state);
      known.Reset();
      known.Bind(1, digest);
      if (known.Step()) return digest;
      head.Reset();
      head.Bind(1, digest).Bind(2, static_cast<int64_t>(state->size())).Run();
      for (const auto& [name, content] : *state) {
        row.Reset();
        row.Bind(1, digest).Bind(2, name).Bind(3, shaOf.at(content)).Run();
      }
      return digest;
    };
    for (const auto& [n, i] : imported) {
      const std::optional<std::string> before = storeState(i.before);
      // A former command that changed nothing kept no states.
      const std::optional<std::string> after =
          i.command.status == "fertig" ? storeState(i.after) : before;
      // "leer" ends up as finished with neither state. Running and taken back commands get their
      // state before as the state after too.
      const std::string status = i.command.status == "laeuft"        ? "running"
                                 : i.command.status == "abgebrochen" ? "taken_back"
                                                                     : "finished";
      // ended stays empty because the journal's end marks carry no time; WriteCommand stores it as
      // NULL.
      CommandRow row;
      row.number = n;
      row.turn = i.command.turn;
      row.label = i.command.label;
      row.started = i.command.time;
      row.status = status;
      row.before = before;
      row.after = after;
      WriteCommand(d, row);
    }
  });
  // Reached only after the commit: an exception from the transaction leaves the former files in
  // place.
  RemoveFormerFiles(folder);
}

}  // namespace vardun
