/*
 * Takes one man each from up to three randomly drawn armies and tells the realm about it. The list
 * of candidates is built once and keeps only realm and army number, so each death opens the army
 * file again and works on the count as it then stands. The loss is written to the army file first;
 * the report and the screen follow only when that write succeeded.
 */
#include "movement/unusual_deaths.h"

#include <string>
#include <vector>

#include "console/file_exists.h"
#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"

namespace vardun {

namespace {

// Army numbers below 400: workers, warriors and riders.
constexpr int kFirstSafeClass = 4;

// UnusualDeaths draws its index with Pick(s.rng, 9) - 1, so the 9 there must change together with
// the size of this table.
const char* const kStories[9] = {
    "Er wurde von einem Wolf zerfleischt.",
    "Er ass einen giftigen Pilz.",
    "Er wurde von einer giftigen Schlange gebissen.",
    "Er wurde von einem Kameraden in einem Duell getoetet.",
    "Er wurde von einem Skorpion gestochen.",
    "Ein entwurzelter Baum fiel auf ihn.",
    "Er fiel beim Ausspaehen von einem Baum.",
    "Er wurde von einem zu frueh heimgekommenen Ehemann getoetet.",
    "Er hat sich ueber seinen Herrscher tot gelacht.",
};

struct Candidate {
  RealmLetter realm;
  int number;
};

std::string LossText(const std::string& kind) {
  if (kind.empty()) return "";
  switch (kind[0]) {
    case 'A':
      return "Arbeiter.";
    case 'K':
      return "Krieger.";
    case 'R':
      return "Reiter.";
    default:
      return "";
  }
}

// A random whole number from 1 to k.
int Pick(Random& rng, int k) {
  // With k = 3 and a draw of 0.5, 1.5 is cut to 1 and gives 2. The cap below holds the result at k
  // should a draw reach 1.
  int n = static_cast<int>(k * rng.Next()) + 1;
  return n > k ? k : n;
}

std::vector<Candidate> Candidates(Session& s) {
  std::vector<Candidate> list;
  for (RealmLetter realm : RealmsAToP()) {
    s.con.Print(realm.text());
    if (!FileExists(s.dir, ArmyFileName(realm))) continue;
    ArmyFile armies(s.dir, realm, FileAccess::kReadOnly);
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      auto army = armies.Read(i);
      // The test for a negative number stands before armyClass, which therefore gets no negative
      // number.
      if (!army || army->number < 0 || armyClass(army->number) >= kFirstSafeClass) continue;
      if (army->count <= 0) continue;  // nobody left to die
      list.push_back({realm, army->number});
    }
  }
  return list;
}

}  // namespace

void UnusualDeaths(Session& s) {
  std::vector<Candidate> candidates = Candidates(s);
  s.rng.Randomize(s.con.Timer());
  const int deaths = Pick(s.rng, 3);
  for (int d = 0; d < deaths; ++d) {
    // Has to come before the draw: for an empty list Pick gives 0, and the index would become -1.
    if (candidates.empty()) return;
    const Candidate& c = candidates[Pick(s.rng, static_cast<int>(candidates.size())) - 1];
    std::string kind;
    {
      // The inner block ends the life of this ArmyFile before the report is appended and WaitKey
      // waits; kind is copied out for the text below.
      ArmyFile armies(s.dir, c.realm);
      const int i = armies.FindFirst(c.number);
      auto army = i ? armies.Read(i) : std::nullopt;
      // An army emptied by an earlier death of this run is passed over.
      if (!army || army->count <= 0) continue;
      army->count -= 1;
      // A refused write uses up this death without a report, so fewer armies than drawn may lose a
      // man.
      if (!armies.Write(i, *army)) continue;
      kind = army->kind;
    }
    s.con.PrintLine();
    s.con.PrintLine("Reich " + c.realm.text());
    const std::string line =
        "Heer " + std::to_string(c.number) + " verlor leider einen " + LossText(kind);
    const std::string story = kStories[Pick(s.rng, 9) - 1];
    AppendReport(s.dir, c.realm,
                 {"", "Aussergewoehnliche Todesfaelle:", "===============================", line,
                  story, ""});
    s.con.PrintLine(line);
    s.con.PrintLine(story);
    WaitKey(s.con);
  }
}

}  // namespace vardun
