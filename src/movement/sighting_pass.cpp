#include "movement/sighting_pass.h"

#include <algorithm>
#include <array>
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

// Columns from..to (1-based, inclusive) of a line, blanks past its end.
std::string Columns(const std::string& line, int from, int to) {
  std::string out(static_cast<std::size_t>(to - from + 1), ' ');
  for (int c = from; c <= to; ++c)
    if (static_cast<std::size_t>(c) <= line.size())
      out[static_cast<std::size_t>(c - from)] = line[static_cast<std::size_t>(c - 1)];
  return out;
}

// Kind and leaders: the kind's first two characters and the leaders in 3, or
// for no leader the whole kind and " 0".
void AppendKindAndLeaders(std::string& out, const ArmyRecord& a) {
  const std::size_t width = ArmyRecord::kKindWidth;
  const std::string_view kind(a.kind);
  const std::size_t shown = a.leaders == 0 ? width : 2;
  const std::string_view part = kind.substr(0, std::min(shown, kind.size()));
  out += part;
  out.append(shown - part.size(), ' ');
  if (a.leaders == 0) {
    out += " 0";
  } else {
    AppendRightAligned(out, a.leaders, 3);
  }
}

// The week digit in column 13 (anything else counts as week 0).
int LineWeek(const std::string& line) {
  const char c = line.size() >= 13 ? line[12] : ' ';
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The pair a sighting line is about, as one number: columns 2-4 (the
// watcher), 6 (the seen realm) and 9-11 (the seen army), a byte each.
uint64_t PackedLineKey(const std::string& line) {
  uint64_t key = 0;
  for (int c : {2, 3, 4, 6, 9, 10, 11}) {
    const char ch =
        static_cast<std::size_t>(c) <= line.size() ? line[static_cast<std::size_t>(c - 1)] : ' ';
    key = key << 8 | static_cast<unsigned char>(ch);
  }
  return key;
}

// Columns from..to of `source` (blanks past its end) written into `line`
// from column `at` on, as far as the line reaches.
void PutColumns(std::string& line, int at, const std::string& source, int from, int to) {
  for (int c = from; c <= to; ++c) {
    const std::size_t i = static_cast<std::size_t>(at - 1 + c - from);
    if (i >= line.size()) return;
    line[i] = static_cast<std::size_t>(c) <= source.size() ? source[static_cast<std::size_t>(c - 1)]
                                                           : ' ';
  }
}

// The armies of one pass, read once per realm (and only from an army file
// that exists) and found by the map record they stand on. The pass changes
// no army file (the battle check of a meeting on one field only notes the
// battle), so the snapshot holds for the whole pass.
class ArmySnapshot {
 public:
  explicit ArmySnapshot(MoveRun& run) : run_(run) {}

  struct Realm {
    std::vector<ArmyRecord> armies;  // records 2..lastRecord, in order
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
        for (int i = 2; i <= file->lastRecord(); ++i)
          if (auto a = file->Read(i)) slot.realm->armies.push_back(*a);
        for (std::size_t k = 0; k < slot.realm->armies.size(); ++k)
          slot.realm->byField.emplace_back(slot.realm->armies[k].mapRecord.value(), k);
        std::sort(slot.realm->byField.begin(), slot.realm->byField.end());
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
  std::string line;
  line.reserve(64);
  AppendNumText(line, watcher.number);
  line += ' ';
  line += seenRealm;
  line += ' ';
  AppendNumText(line, seen.number);
  line += ' ';
  line += std::to_string(week);
  line += ' ';
  AppendRightAligned(line, watcher.count, 6);
  AppendKindAndLeaders(line, watcher);
  line += ' ';
  AppendFieldNo4(line, watcherField);
  line += "  ";
  AppendFieldNo4(line, seenField);
  AppendRightAligned(line, seen.count, 6);
  AppendKindAndLeaders(line, seen);
  return line;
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
  OrderLookups& orders = run.orders.emplace(run.s.dir);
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
    std::string out;
    // The lines go to the screen together (those that would scroll away
    // unseen are left out), before a battle check that goes on to print or
    // ask something and at the end of the realm: the realm's run lines from
    // `unshown` on. Most meetings end at the order lookups and show nothing,
    // so waiting for the next one that does leaves more lines out.
    std::vector<std::string>& lines = run.SightingsOf(l);
    std::size_t unshown = lines.size();
    const auto show = [&] {
      con.PrintLines(std::span<const std::string>(lines).subspan(unshown));
      unshown = lines.size();
    };
    for (const ArmyRecord& a : own->armies) {
      const int g = a.mapRecord.value();
      const FieldSnapshot::Field& home = fields.At(g);
      const int homeNumber = home.onMap ? home.number : 0;
      for (int k = 0; k <= 6; ++k) {
        int n = HexNeighbourAt(g, k);
        if (n < 1 || n > 9999) n = 1;
        const FieldSnapshot::Field& field = fields.At(n);
        if (!field.onMap) continue;
        const std::string& letters = field.letters;
        if (letters.empty() || letters == l.text()) continue;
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
            const ArmyRecord& b = theirs->armies[at->second];
            if (b.count <= 0) continue;
            lines.push_back(SightingLine(a, homeNumber, c, b, field.number, run.week));
            out += lines.back();
            out += "\r\n";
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
    if (opened) {
      TextAppender file(run.s.dir, SightingFileName(l));
      file.Write(out);
    }
  }
  con.Print(" ");
  con.PrintLine();
  con.PrintLine();
}

namespace {

// A sighting line of the crossing check, sorted in place of the line itself,
// with its week and its pair key.
struct Kept {
  const std::string* line;
  int week;
  uint64_t key;
};

// The lines of weeks week - 1 and later, sorted: keeping them first and
// sorting them then gives the same order (the sort is stable) on fewer lines.
std::vector<Kept> SortedKept(const std::vector<std::string>& lines, int week) {
  std::vector<Kept> kept;
  for (const std::string& line : lines)
    if (const int w = LineWeek(line); w >= week - 1) kept.push_back({&line, w, 0});
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Kept& a, const Kept& b) { return LineBefore(*a.line, *b.line); });
  for (Kept& k : kept) k.key = PackedLineKey(*k.line);
  return kept;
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
  const std::string& l = *kept[i].line;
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
    const std::string& m = *kept[k].line;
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
  std::string a(4, ' '), b(4, ' '), c(4, ' '), d(4, ' ');
  for (std::size_t k = i; k < j; ++k) {
    const std::string& m = *kept[k].line;
    if (kept[k].week == week - 1) {
      PutColumns(a, 1, m, 27, 30);
      PutColumns(c, 1, m, 33, 36);
    } else if (kept[k].week == week) {
      PutColumns(b, 1, m, 27, 30);
      PutColumns(d, 1, m, 33, 36);
    }
  }
  return a == d && b == c && a != b;
}

}  // namespace

std::vector<std::string> CrossingPairs(char realm, const std::vector<std::string>& lines,
                                       int week) {
  const std::vector<Kept> kept = SortedKept(lines, week);
  std::vector<std::string> out;
  std::string first, second;
  ForEachGroup(kept, week, [&](std::size_t i, std::size_t j) {
    GroupPair(realm, kept, i, j, week, first, second);
    out.push_back(first);
    out.push_back(second);
  });
  return out;
}

std::vector<Meeting> CrossingMeetingsOf(RealmLetter realm, const std::vector<std::string>& lines,
                                        int week) {
  const std::vector<Kept> kept = SortedKept(lines, week);
  std::vector<Meeting> out;
  std::vector<std::string> pair(2);
  ForEachGroup(kept, week, [&](std::size_t i, std::size_t j) {
    if (!MaySwapFields(kept, i, j, week)) return;
    GroupPair(realm.value(), kept, i, j, week, pair[0], pair[1]);
    for (Meeting& m : CrossingMeetings(realm, pair)) out.push_back(std::move(m));
  });
  return out;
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
  if (!run.orders) run.orders.emplace(run.s.dir);
  OrderLookups& orders = *run.orders;
  for (RealmLetter l : RealmRange(run.s.st)) {
    con.Print(l.text());
    if (!run.s.dir.Exists(SightingFileName(l))) continue;
    // Only this run's lines: those of an earlier turn would make crossings
    // that never happened.
    last = l;
    for (const Meeting& m : CrossingMeetingsOf(l, run.SightingsOf(l), run.week))
      BattleCheck(run.s, run.map, run.week, m, orders);
  }
  if (last) {
    // The battle checks change no sighting line: the last realm's pairs are
    // those its check saw.
    std::string scratch;
    for (const std::string& line : CrossingPairs(last->value(), run.SightingsOf(*last), run.week))
      scratch += line + "\r\n";
    CreateEmptyTextFile(run.s.dir, kCrossingFile);
    TextAppender(run.s.dir, kCrossingFile).Write(scratch);
  }
  run.orders.reset();
  con.PrintLine();
}

}  // namespace vardun
