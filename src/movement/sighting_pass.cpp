#include "movement/sighting_pass.h"

#include <map>
#include <memory>

#include "movement/battles.h"
#include "platform/format.h"
#include "platform/line_sort.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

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

void SetColumns(std::string& line, int from, const std::string& text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::size_t at = static_cast<std::size_t>(from - 1) + k;
    if (at < line.size()) line[at] = text[k];
  }
}

// Kind and leaders: the kind's first two characters and the leaders in 3, or
// for no leader the whole kind and " 0".
std::string KindAndLeaders(const ArmyRecord& a) {
  std::string kind = a.kind;
  kind.resize(ArmyRecord::kKindWidth, ' ');
  if (a.leaders == 0) return kind + " 0";
  return kind.substr(0, 2) + RightAligned(a.leaders, 3);
}

int LineWeek(const std::string& line) {
  return static_cast<int>(WordValue(Columns(line, 13, 13)));
}

std::string LineKey(const std::string& line) {
  return Columns(line, 2, 4) + Columns(line, 6, 6) + Columns(line, 9, 11);
}

// The army files of one pass, each opened once and only when it exists.
class ArmyFiles {
 public:
  explicit ArmyFiles(const GameDir& dir) : dir_(dir) {}
  const ArmyFile* Of(RealmLetter r) {
    auto it = files_.find(r.value());
    if (it == files_.end()) {
      std::unique_ptr<ArmyFile> f;
      if (dir_.Exists(ArmyFileName(r))) f = std::make_unique<ArmyFile>(dir_, r);
      it = files_.emplace(r.value(), std::move(f)).first;
    }
    return it->second.get();
  }

 private:
  const GameDir& dir_;
  std::map<char, std::unique_ptr<ArmyFile>> files_;
};

}  // namespace

std::string SightingLine(const ArmyRecord& watcher, int watcherField, char seenRealm,
                         const ArmyRecord& seen, int seenField, int week) {
  return NumText(watcher.number) + " " + std::string(1, seenRealm) + " " + NumText(seen.number) +
         " " + std::to_string(week) + " " + RightAligned(watcher.count, 6) +
         KindAndLeaders(watcher) + " " + FieldNo4(watcherField) + "  " + FieldNo4(seenField) +
         RightAligned(seen.count, 6) + KindAndLeaders(seen);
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

  ArmyFiles files(run.s.dir);
  for (RealmLetter l : RealmRange(run.s.st)) {
    con.PrintLine();
    con.Color(colour::kPrompt);
    con.Print(" Reich " + l.text() + " : ");
    con.Color(colour::kText);
    con.PrintLine();
    const ArmyFile* own = files.Of(l);
    if (!own) continue;
    std::unique_ptr<TextAppender> out;
    for (int i = 2; i <= own->lastRecord(); ++i) {
      const auto a = own->Read(i);
      if (!a) continue;
      const int g = a->mapRecord.value();
      for (int k = 0; k <= 6; ++k) {
        int n = HexNeighbourAt(g, k);
        if (n < 1 || n > 9999) n = 1;
        const auto field = run.map.Read(MapRecordNo(n));
        if (!field) continue;
        const std::string letters = TrimBlank(field->armies);
        if (letters.empty() || letters == l.text()) continue;
        for (char c : letters) {
          // Only realm letters name army files.
          const auto m = RealmLetter::From(c);
          if (!m || *m == l) continue;
          // sichtung.x is opened for each realm looked at, lines or not.
          if (!out) out = std::make_unique<TextAppender>(run.s.dir, SightingFileName(l));
          const ArmyFile* theirs = files.Of(*m);
          if (!theirs) continue;
          for (int j = 2; j <= theirs->lastRecord(); ++j) {
            const auto b = theirs->Read(j);
            if (!b || b->mapRecord != MapRecordNo(n) || b->count <= 0) continue;
            const auto home = run.map.Read(MapRecordNo(g));
            const std::string line = SightingLine(*a, home ? home->fieldNumber.value() : 0, c, *b,
                                                  field->fieldNumber.value(), run.week);
            out->WriteLine(line);
            run.SightingsOf(l).push_back(line);
            con.PrintLine(line);
            // One field is one map record (every border field has number 0).
            if (g == n) {
              Meeting meeting;
              meeting.kind = MeetingKind::kSameField;
              meeting.firstRealm = l;
              meeting.firstArmy = a->number;
              meeting.secondRealm = *m;
              meeting.secondArmy = b->number;
              meeting.fieldRecord = n;
              BattleCheck(run.s, run.map, run.week, meeting);
            }
          }
        }
      }
    }
  }
  con.Print(" ");
  con.PrintLine();
  con.PrintLine();
}

std::vector<std::string> CrossingPairs(char realm, std::vector<std::string> lines, int week) {
  SortLines(lines);
  std::vector<std::string> kept;
  for (std::string& line : lines)
    if (LineWeek(line) >= week - 1) kept.push_back(std::move(line));

  std::vector<std::string> out;
  std::string key, first, second;
  bool pending = false;
  const std::string slots = "|" + std::string(14, ' ') + "|" + std::string(14, ' ');
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (LineWeek(kept[i]) != week - 1 || LineKey(kept[i]) == key) continue;
    if (pending) {
      out.push_back(first);
      out.push_back(second);
    }
    key = LineKey(kept[i]);
    first = std::string(1, realm) + " " + Columns(kept[i], 2, 4) + " " + slots;
    second = Columns(kept[i], 6, 6) + " " + Columns(kept[i], 9, 11) + " " + slots;
    pending = true;
    for (std::size_t j = i; j < kept.size() && LineKey(kept[j]) == key; ++j) {
      const int w = LineWeek(kept[j]);
      if (w != week - 1 && w != week) continue;
      const int at = 8 + 15 * (w - (week - 1));
      const std::string& l = kept[j];
      SetColumns(first, at, Columns(l, 27, 30) + Columns(l, 15, 22) + Columns(l, 24, 25));
      SetColumns(second, at, Columns(l, 33, 36) + Columns(l, 37, 44) + Columns(l, 46, 47));
    }
  }
  if (pending) {
    out.push_back(first);
    out.push_back(second);
  }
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
  for (RealmLetter l : RealmRange(run.s.st)) {
    con.Print(l.text());
    if (!run.s.dir.Exists(SightingFileName(l))) continue;
    // Only this run's lines: those of an earlier turn would make crossings
    // that never happened.
    const std::vector<std::string> pairs = CrossingPairs(l.value(), run.SightingsOf(l), run.week);
    CreateEmptyTextFile(run.s.dir, kCrossingFile);
    {
      TextAppender out(run.s.dir, kCrossingFile);
      for (const std::string& line : pairs) out.WriteLine(line);
    }
    for (const Meeting& m : CrossingMeetings(l, pairs)) BattleCheck(run.s, run.map, run.week, m);
  }
  con.PrintLine();
}

}  // namespace vardun
