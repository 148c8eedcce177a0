#include "movement/sighting_pass.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <span>

#include "gamefiles/field_snapshot.h"
#include "movement/battles.h"
#include "platform/format.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// The character at column c (1-based) of a line, a blank past its end.
char At(std::string_view line, int c) {
  return static_cast<std::size_t>(c) <= line.size() ? line[static_cast<std::size_t>(c - 1)] : ' ';
}

// Columns from..to (1-based, inclusive) of a line, blanks past its end.
std::string Columns(std::string_view line, int from, int to) {
  std::string out(static_cast<std::size_t>(to - from + 1), ' ');
  for (int c = from; c <= to; ++c) out[static_cast<std::size_t>(c - from)] = At(line, c);
  return out;
}

// The week digit in column 13 (anything else counts as week 0).
int LineWeek(std::string_view line) {
  const char c = At(line, 13);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The pair a sighting line is about, as one number: columns 2-4 (the
// watcher), 6 (the seen realm) and 9-11 (the seen army), a byte each.
uint64_t PackedLineKey(std::string_view line) {
  uint64_t key = 0;
  if (line.size() >= 11) {
    for (std::size_t c : {1, 2, 3, 5, 8, 9, 10})
      key = key << 8 | static_cast<unsigned char>(line[c]);
    return key;
  }
  for (int c : {2, 3, 4, 6, 9, 10, 11}) key = key << 8 | static_cast<unsigned char>(At(line, c));
  return key;
}

// Columns from..to of `source` (blanks past its end) written into
// line[0..size) from column `at` on, as far as the line reaches.
void PutColumns(char* line, std::size_t size, int at, std::string_view source, int from, int to) {
  for (int c = from; c <= to; ++c) {
    const std::size_t i = static_cast<std::size_t>(at - 1 + c - from);
    if (i >= size) return;
    line[i] = At(source, c);
  }
}
void PutColumns(std::string& line, int at, std::string_view source, int from, int to) {
  PutColumns(line.data(), line.size(), at, source, from, to);
}

// A piece of a sighting line made once and copied into every line that
// needs it: an army's number as decimal text, or its count, kind and leaders.
struct Piece {
  std::array<char, 24> text{};
  std::size_t size = 0;

  void Add(std::string_view s) {
    const std::size_t n = std::min(s.size(), text.size() - size);
    std::copy_n(s.begin(), n, text.begin() + static_cast<std::ptrdiff_t>(size));
    size += n;
  }
  void Add(char c) {
    if (size < text.size()) text[size++] = c;
  }
  std::string_view view() const { return std::string_view(text.data(), size); }
};

// The decimal text of a number with one leading blank when not negative.
Piece NumPiece(long long value) {
  Piece p;
  if (value >= 0) p.text[p.size++] = ' ';
  const auto end = std::to_chars(p.text.data() + p.size, p.text.data() + p.text.size(), value).ptr;
  p.size = static_cast<std::size_t>(end - p.text.data());
  return p;
}

// A number right-aligned in n: its decimal text (with the leading blank),
// blanks before, cut to the last n characters.
void AddRightAligned(Piece& p, long long value, std::size_t n) {
  const Piece text = NumPiece(value);
  const std::string_view v = text.view();
  if (v.size() >= n) {
    p.Add(v.substr(v.size() - n));
  } else {
    for (std::size_t i = v.size(); i < n; ++i) p.Add(' ');
    p.Add(v);
  }
}

// The count right-aligned in 6, then kind and leaders: the kind's first two
// characters and the leaders in 3, or for no leader the whole kind and " 0"
// (11 characters).
Piece CountKindLeaders(const ArmyRecord& a) {
  Piece p;
  AddRightAligned(p, a.count, 6);
  const std::size_t width = ArmyRecord::kKindWidth;
  const std::string_view kind(a.kind);
  const std::size_t shown = a.leaders == 0 ? width : 2;
  const std::string_view part = kind.substr(0, std::min(shown, kind.size()));
  p.Add(part);
  for (std::size_t i = part.size(); i < shown; ++i) p.Add(' ');
  if (a.leaders == 0) {
    p.Add(" 0");
  } else {
    AddRightAligned(p, a.leaders, 3);
  }
  return p;
}

// FieldNo4 of a field number: the last four characters of "000" and its
// decimal text.
std::array<char, 4> FieldNo4Of(int number) {
  std::array<char, 4> out{};
  if (number >= 0 && number <= 9999) {
    for (int i = 3; i >= 0; --i, number /= 10)
      out[static_cast<std::size_t>(i)] = static_cast<char>('0' + number % 10);
    return out;
  }
  std::string s;
  AppendFieldNo4(s, number);
  std::copy(s.end() - 4, s.end(), out.begin());
  return out;
}

// An army as the sighting lines show it.
struct SightedArmy {
  int number = 0;
  int mapRecord = 0;
  int count = 0;
  Piece numberText;  // NumPiece(number)
  Piece sizeText;    // CountKindLeaders
};

SightedArmy Sighted(const ArmyRecord& a) {
  return {a.number, a.mapRecord.value(), a.count, NumPiece(a.number), CountKindLeaders(a)};
}

// One sighting line into `out`, which holds kMaxSightingLine characters;
// returns its length.
constexpr std::size_t kMaxSightingLine = 128;
std::size_t MakeSightingLine(char* out, const SightedArmy& watcher,
                             const std::array<char, 4>& watcherField, char seenRealm,
                             const SightedArmy& seen, const std::array<char, 4>& seenField,
                             const Piece& week) {
  char* p = out;
  const auto put = [&p](std::string_view s) { p = std::copy(s.begin(), s.end(), p); };
  put(watcher.numberText.view());
  *p++ = ' ';
  *p++ = seenRealm;
  *p++ = ' ';
  put(seen.numberText.view());
  *p++ = ' ';
  put(week.view());
  *p++ = ' ';
  put(watcher.sizeText.view());
  *p++ = ' ';
  put(std::string_view(watcherField.data(), 4));
  *p++ = ' ';
  *p++ = ' ';
  put(std::string_view(seenField.data(), 4));
  put(seen.sizeText.view());
  return static_cast<std::size_t>(p - out);
}

Piece WeekPiece(int week) {
  Piece p;
  p.Add(std::to_string(week));
  return p;
}

// The armies of one pass, read once per realm (and only from an army file
// that exists) and found by the map record they stand on. The pass changes
// no army file (the battle check of a meeting on one field only notes the
// battle), so the snapshot holds for the whole pass.
class ArmySnapshot {
 public:
  explicit ArmySnapshot(MoveRun& run) : run_(run) {}

  struct Realm {
    std::vector<SightedArmy> armies;  // records 2..lastRecord, in order
    // (map record, index into armies), sorted: record order within a field.
    std::vector<std::pair<int, std::size_t>> byField;
  };

  // nullptr when the realm has no army file.
  const Realm* Of(RealmLetter r) {
    auto& slot = realms_[static_cast<std::size_t>(r.value() - 'A')];
    if (!slot.loaded) {
      slot.loaded = true;
      if (const ArmyFile* file = run_.Armies(r)) {
        slot.realm = std::make_unique<Realm>();
        Realm& realm = *slot.realm;
        const int last = file->lastRecord();
        realm.armies.reserve(static_cast<std::size_t>(last));
        for (int i = 2; i <= last; ++i)
          if (auto a = file->Read(i)) realm.armies.push_back(Sighted(*a));
        realm.byField.reserve(realm.armies.size());
        for (std::size_t k = 0; k < realm.armies.size(); ++k)
          realm.byField.emplace_back(realm.armies[k].mapRecord, k);
        std::sort(realm.byField.begin(), realm.byField.end());
      }
    }
    return slot.realm.get();
  }

 private:
  struct Slot {
    bool loaded = false;
    std::unique_ptr<Realm> realm;
  };
  MoveRun& run_;
  std::array<Slot, 26> realms_;
};

}  // namespace

std::string SightingLine(const ArmyRecord& watcher, int watcherField, char seenRealm,
                         const ArmyRecord& seen, int seenField, int week) {
  char line[kMaxSightingLine];
  const std::size_t n =
      MakeSightingLine(line, Sighted(watcher), FieldNo4Of(watcherField), seenRealm, Sighted(seen),
                       FieldNo4Of(seenField), WeekPiece(week));
  return std::string(line, n);
}

void SightingPass(MoveRun& run) {
  Console& con = run.s.con;
  std::string title = " Woche" + NumScreen(run.week);
  title.resize(14, ' ');
  WeekHeader(con, title + " Sichtungen: ");
  con.Color(colour::kProgress);
  con.Print(" Sichtungen checken: ");
  con.Color(colour::kText);
  con.PrintLine();

  ArmySnapshot snapshot(run);
  FieldSnapshot fields(run.map);
  const Piece week = WeekPiece(run.week);
  OrderLookups& orders = run.orders;
  for (RealmLetter l : RealmRange(run.s.st)) {
    con.PrintLine();
    con.Color(colour::kPrompt);
    con.Print(" Reich " + l.text() + " : ");
    con.Color(colour::kText);
    con.PrintLine();
    const ArmySnapshot::Realm* own = snapshot.Of(l);
    if (!own) continue;
    // sichtung.x is opened for the realm when it looks at another realm's
    // letter, lines or not; the lines of the realm go out in one write.
    bool opened = false;
    // The lines go to the screen together (those that would scroll away
    // unseen are left out), before a battle check that goes on to print or
    // ask something and at the end of the realm: the realm's run lines from
    // `unshown` on. Most meetings end at the order lookups and show nothing,
    // so waiting for the next one that does leaves more lines out.
    SightingLines& lines = run.SightingsOf(l);
    lines.ReserveForPass();
    const std::size_t first = lines.size();
    std::size_t unshown = first;
    const auto show = [&] {
      const std::vector<std::string_view> views = lines.Views(unshown);
      con.PrintLines(std::span<const std::string_view>(views));
      unshown = lines.size();
    };
    char line[kMaxSightingLine];
    for (const SightedArmy& a : own->armies) {
      const int g = a.mapRecord;
      const FieldSnapshot::Field& home = fields.At(g);
      const std::array<char, 4> homeNumber = FieldNo4Of(home.onMap ? home.number : 0);
      for (int k = 0; k <= 6; ++k) {
        int n = HexNeighbourAt(g, k);
        if (n < 1 || n > 9999) n = 1;
        const FieldSnapshot::Field& field = fields.At(n);
        if (!field.onMap) continue;
        const std::string_view letters = field.letters();
        if (letters.empty() || letters == l.text()) continue;
        const std::array<char, 4> fieldNumber = FieldNo4Of(field.number);
        for (char c : letters) {
          // Only realm letters name army files.
          const auto m = RealmLetter::From(c);
          if (!m || *m == l) continue;
          opened = true;
          const ArmySnapshot::Realm* theirs = snapshot.Of(*m);
          if (!theirs) continue;
          auto at = std::lower_bound(theirs->byField.begin(), theirs->byField.end(),
                                     std::pair<int, std::size_t>(n, 0));
          for (; at != theirs->byField.end() && at->first == n; ++at) {
            const SightedArmy& b = theirs->armies[at->second];
            if (b.count <= 0) continue;
            lines.Add(std::string_view(
                line, MakeSightingLine(line, a, homeNumber, c, b, fieldNumber, week)));
            // One field is one map record (every border field has number 0).
            if (g == n) {
              Meeting meeting;
              meeting.kind = MeetingKind::kSameField;
              meeting.firstRealm = l;
              meeting.firstArmy = a.number;
              meeting.secondRealm = *m;
              meeting.secondArmy = b.number;
              meeting.fieldRecord = n;
              if (!MeetingMayFight(run.week, meeting, orders)) continue;
              show();
              BattleCheck(run.s, run.map, run.week, meeting, orders);
            }
          }
        }
      }
    }
    show();
    if (opened) run.SightingFile(l).Write(lines.TextFrom(first));
  }
  con.Print(" ");
  con.PrintLine();
  con.PrintLine();
}

namespace {

// A sighting line of the crossing check, in sorted order, with its week and
// its pair key.
struct Kept {
  std::string_view line;
  int week;
  uint64_t key;
};

// The first eight bytes of a line from byte `from` on, as one big-endian
// number (zero bytes past its end): numbers that differ order two lines as
// their bytes do.
uint64_t Prefix(std::string_view line, std::size_t from) {
  uint64_t v = 0;
  if (line.size() >= from + 8) {
    for (std::size_t i = from; i < from + 8; ++i) v = v << 8 | static_cast<unsigned char>(line[i]);
    return v;
  }
  for (std::size_t i = from; i < from + 8; ++i)
    v = v << 8 | (i < line.size() ? static_cast<unsigned char>(line[i]) : 0u);
  return v;
}

using Sorted = SightingLines::Sorted;

// The order of the line sort (by the lines' bytes, equal lines in their
// order), by the first sixteen bytes as two numbers and the lines themselves
// only when those are equal.
template <class Lines>
bool TieBefore(const Lines& lines, const Sorted& a, const Sorted& b);

template <class Lines>
inline bool SortsBefore(const Lines& lines, const Sorted& a, const Sorted& b) {
  if (a.high != b.high) return a.high < b.high;
  if (a.low != b.low) return a.low < b.low;
  return TieBefore(lines, a, b);
}

// Two lines whose first sixteen bytes are the same.
template <class Lines>
bool TieBefore(const Lines& lines, const Sorted& a, const Sorted& b) {
  const std::string_view x = lines[a.index], y = lines[b.index];
  if (x.size() > 16 || y.size() > 16) {
    if (LineBefore(x, y)) return true;
    if (LineBefore(y, x)) return false;
  } else if (x.size() != y.size()) {
    return x.size() < y.size();
  }
  return a.index < b.index;
}

// The lines [from, size) of weeks week - 1 and later, sorted.
template <class Lines>
std::vector<Sorted> SortedFrom(const Lines& lines, std::size_t from, int week) {
  std::vector<Sorted> items;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (const int w = LineWeek(line); w >= week - 1)
      items.push_back(
          {Prefix(line, 0), Prefix(line, 8), PackedLineKey(line), static_cast<uint32_t>(i), w});
  }
  const auto before = [&lines](const Sorted& a, const Sorted& b) {
    return SortsBefore(lines, a, b);
  };
  // A pass writes the lines of one watching army after another, and an army
  // file sorted by number gives them in sorted order: each army's few lines
  // are sorted on their own (the first four bytes name the watcher), the
  // sorted runs that come out (one per pass, as a rule) are merged, and only
  // lines in no such order are sorted as a whole.
  const auto at = [&items](std::size_t i) {
    return items.begin() + static_cast<std::ptrdiff_t>(i);
  };
  for (std::size_t i = 0; i < items.size();) {
    std::size_t j = i + 1;
    while (j < items.size() && items[j].high >> 32 == items[i].high >> 32) ++j;
    std::sort(at(i), at(j), before);
    i = j;
  }
  constexpr int kMostRuns = 8;
  std::vector<std::size_t> runs;
  for (std::size_t i = 1; i < items.size() && runs.size() <= kMostRuns; ++i)
    if (before(items[i], items[i - 1])) runs.push_back(i);
  if (runs.size() > kMostRuns) {
    std::sort(items.begin(), items.end(), before);
  } else {
    runs.push_back(items.size());
    for (std::size_t k = 0; k + 1 < runs.size(); ++k)
      std::inplace_merge(items.begin(), at(runs[k]), at(runs[k + 1]), before);
  }
  return items;
}

// The kept lines in sorted order, with their weeks and pair keys.
template <class Lines>
std::vector<Kept> KeptOf(const Lines& lines, const std::vector<Sorted>& items) {
  std::vector<Kept> kept;
  kept.reserve(items.size());
  for (const Sorted& item : items) {
    const std::string_view line = lines[item.index];
    kept.push_back({line, item.week, item.pairKey});
  }
  return kept;
}

// The lines of weeks week - 1 and later, sorted as the line sort sorts them:
// keeping them first and sorting them then gives the same order on fewer
// lines.
std::vector<Kept> SortedKept(std::span<const std::string_view> lines, int week) {
  return KeptOf(lines, SortedFrom(lines, 0, week));
}

// The same for a realm's lines of this run, from the order its last pass
// left: the lines still kept stay in their order, the lines added since are
// sorted and merged in.
std::vector<Kept> SortedKept(SightingLines& lines, int week) {
  std::vector<Sorted> old;
  old.reserve(lines.sorted.size());
  for (const Sorted& item : lines.sorted)
    if (item.week >= week - 1) old.push_back(item);
  const std::vector<Sorted> added = SortedFrom(lines, lines.sortedUpTo, week);
  std::vector<Sorted> merged(old.size() + added.size());
  std::merge(old.begin(), old.end(), added.begin(), added.end(), merged.begin(),
             [&lines](const Sorted& a, const Sorted& b) { return SortsBefore(lines, a, b); });
  lines.sorted = std::move(merged);
  lines.sortedUpTo = lines.size();
  return KeptOf(lines, lines.sorted);
}

// Calls visit(i, j) for every pair group in the order of the pairs: a group
// starts at a line of week - 1 whose key differs from the group before and
// runs over the lines [i, j) that follow it with the same key.
template <class Visit>
void ForEachGroup(const std::vector<Kept>& kept, int week, Visit visit) {
  uint64_t key = 0;
  bool any = false;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].week != week - 1 || (any && kept[i].key == key)) continue;
    key = kept[i].key;
    any = true;
    std::size_t j = i;
    while (j < kept.size() && kept[j].key == key) ++j;
    visit(i, j);
  }
}

// The two pair lines of a group: the watcher and the seen army with their
// fields, sizes and kinds of the two weeks (the last line of a week counts).
void GroupPair(char realm, const std::vector<Kept>& kept, std::size_t i, std::size_t j, int week,
               std::string& first, std::string& second) {
  static const std::string slots = "|" + std::string(14, ' ') + "|" + std::string(14, ' ');
  const std::string_view l = kept[i].line;
  first.assign(1, realm);
  first += ' ';
  first += Columns(l, 2, 4);
  first += ' ';
  first += slots;
  second = Columns(l, 6, 6);
  second += ' ';
  second += Columns(l, 9, 11);
  second += ' ';
  second += slots;
  for (std::size_t k = i; k < j; ++k) {
    const int w = kept[k].week;
    if (w != week - 1 && w != week) continue;
    const int at = 8 + 15 * (w - (week - 1));
    const std::string_view m = kept[k].line;
    PutColumns(first, at, m, 27, 30);
    PutColumns(first, at + 4, m, 15, 22);
    PutColumns(first, at + 12, m, 24, 25);
    PutColumns(second, at, m, 33, 36);
    PutColumns(second, at + 4, m, 37, 44);
    PutColumns(second, at + 12, m, 46, 47);
  }
}

// Whether a group can be a crossing: the watcher's field of week - 1 is the
// seen army's field of this week and the other way round, and the watcher
// moved (what CrossingMeetings asks of the pair lines, read from the lines).
bool MaySwapFields(const std::vector<Kept>& kept, std::size_t i, std::size_t j, int week) {
  using Field = std::array<char, 4>;
  Field a{' ', ' ', ' ', ' '}, b = a, c = a, d = a;
  const auto put = [](Field& f, std::string_view m, int from) {
    if (m.size() >= static_cast<std::size_t>(from + 3))
      std::copy_n(m.begin() + from - 1, 4, f.begin());
    else
      PutColumns(f.data(), f.size(), 1, m, from, from + 3);
  };
  for (std::size_t k = i; k < j; ++k) {
    const std::string_view m = kept[k].line;
    if (kept[k].week == week - 1) {
      put(a, m, 27);
      put(c, m, 33);
    } else if (kept[k].week == week) {
      put(b, m, 27);
      put(d, m, 33);
    }
  }
  return a == d && b == c && a != b;
}

std::vector<std::string_view> ViewsOf(const std::vector<std::string>& lines) {
  return std::vector<std::string_view>(lines.begin(), lines.end());
}

}  // namespace

namespace {

std::vector<std::string> PairsOf(char realm, const std::vector<Kept>& kept, int week) {
  std::vector<std::string> out;
  std::string first, second;
  ForEachGroup(kept, week, [&](std::size_t i, std::size_t j) {
    GroupPair(realm, kept, i, j, week, first, second);
    out.push_back(first);
    out.push_back(second);
  });
  return out;
}

std::vector<Meeting> MeetingsOf(RealmLetter realm, const std::vector<Kept>& kept, int week) {
  std::vector<Meeting> out;
  std::vector<std::string> pair(2);
  ForEachGroup(kept, week, [&](std::size_t i, std::size_t j) {
    if (!MaySwapFields(kept, i, j, week)) return;
    GroupPair(realm.value(), kept, i, j, week, pair[0], pair[1]);
    for (Meeting& m : CrossingMeetings(realm, pair)) out.push_back(std::move(m));
  });
  return out;
}

}  // namespace

std::vector<std::string> CrossingPairs(char realm, std::span<const std::string_view> lines,
                                       int week) {
  return PairsOf(realm, SortedKept(lines, week), week);
}

std::vector<std::string> CrossingPairs(char realm, const std::vector<std::string>& lines,
                                       int week) {
  const std::vector<std::string_view> views = ViewsOf(lines);
  return CrossingPairs(realm, std::span<const std::string_view>(views), week);
}

std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, std::span<const std::string_view> lines,
                                        int week) {
  return MeetingsOf(realm, SortedKept(lines, week), week);
}

std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, const std::vector<std::string>& lines,
                                        int week) {
  const std::vector<std::string_view> views = ViewsOf(lines);
  return CrossingMeetingsOf(realm, std::span<const std::string_view>(views), week);
}

std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, SightingLines& lines, int week) {
  return MeetingsOf(realm, SortedKept(lines, week), week);
}

std::vector<Meeting> CrossingMeetings(RealmLetter realm, const std::vector<std::string>& pairs) {
  std::vector<Meeting> out;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::string& c1 = pairs[i];
    const std::string& c2 = pairs[i + 1];
    const std::string a = Columns(c1, 8, 11), b = Columns(c1, 23, 26);
    const std::string c = Columns(c2, 8, 11), d = Columns(c2, 23, 26);
    if (a != d || b != c || a == b) continue;
    const auto m = c2.empty() ? std::nullopt : RealmLetter::From(c2[0]);
    if (!m) continue;
    Meeting meeting;
    meeting.kind = MeetingKind::kCrossing;
    meeting.firstRealm = realm;
    meeting.firstArmy = static_cast<int>(WordValue(Columns(c1, 3, 5)));
    meeting.secondRealm = *m;
    meeting.secondArmy = static_cast<int>(WordValue(Columns(c2, 3, 5)));
    meeting.crossingFirst = c1;
    meeting.crossingSecond = c2;
    out.push_back(std::move(meeting));
  }
  return out;
}

void CrossingPass(MoveRun& run) {
  Console& con = run.s.con;
  con.PrintLine();
  con.Print("Kreuzung: ");
  // kreuz.log is the scratch of one realm at a time; it is written once, with
  // the pairs of the last realm checked, which is what it holds at the end.
  std::optional<RealmLetter> last;
  std::vector<Kept> lastKept;
  OrderLookups& orders = run.orders;
  for (RealmLetter l : RealmRange(run.s.st)) {
    con.Print(l.text());
    if (!run.HasSightingFile(l)) continue;
    // Only this run's lines: those of an earlier turn would make crossings
    // that never happened.
    last = l;
    lastKept = SortedKept(run.SightingsOf(l), run.week);
    for (const Meeting& m : MeetingsOf(l, lastKept, run.week))
      BattleCheck(run.s, run.map, run.week, m, orders);
  }
  if (last) {
    // The battle checks change no sighting line: the last realm's pairs are
    // those its check saw.
    std::string scratch;
    for (const std::string& line : PairsOf(last->value(), lastKept, run.week))
      scratch += line + "\r\n";
    CreateEmptyTextFile(run.s.dir, kCrossingFile);
    TextAppender(run.s.dir, kCrossingFile).Write(scratch);
  }
  con.PrintLine();
}

}  // namespace vardun
