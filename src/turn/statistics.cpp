/*
 * Compares the realms by their territory and army files, shows the result on the console and
 * writes the same figures to a text file. Statistics takes the last realm from the listing, sets
 * the session's realm range from it and builds the list of realms. TerritoryLines and ArmyLines
 * then each run over that list once, opening the files read-only and printing the realm letters as
 * they go. Both collect their extremes in Extreme values and return finished text lines, so screen
 * and file share one source.
 */
#include "turn/statistics.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/file_listing_view.h"
#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/territory_file.h"
#include "platform/numbers.h"
#include "platform/pattern_format.h"
#include "platform/text_file.h"
#include "rules/realm_listing.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// Averages are always taken over the fourteen realms A and D to P.
constexpr int kRealmsCounted = 14;
// A minimum that no realm qualified for is printed as 99999 with a blank letter; a value of 99999
// or more never replaces it either.
constexpr int kStartMinimum = 99999;

constexpr const char* kArmyPattern =
    "\\\\    #######  #######.##  ########   |   #######  #######.##  ########";
constexpr const char* kLetterPattern =
    "\\\\          \\\\                    \\\\  |         \\\\                    \\\\";
constexpr const char* kClassNames[] = {"", "A", "K", "R", "TS", "KS", "Z"};

// An extreme value with the realm that holds it; a blank letter while no
// realm qualifies. Only a strictly smaller (larger) value replaces it, so on
// ties the realm earlier in the alphabet keeps it.
struct Extreme {
  double value;
  char realm = ' ';
  void Min(double v, char r) {
    if (v < value) value = v, realm = r;
  }
  void Max(double v, char r) {
    if (v > value) value = v, realm = r;
  }
};

// One army class (the hundreds digit of the army numbers 0 to 999).
struct ClassFigures {
  Extreme armyMin{kStartMinimum}, armyMax{0}, realmMin{kStartMinimum}, realmMax{0};
  double armyMeanSum = 0;  // sum of the realms' mean army sizes
  double total = 0;        // all armies of the class in all realms
};

std::string Gemarken(char letter, const char* label, double n) {
  return std::string(1, letter) + label + RightAligned(static_cast<long long>(n), 7) + " Gemarken";
}

// Lines 1 to 7: territory and sight range.
std::vector<std::string> TerritoryLines(Console& con, const GameDir& dir,
                                        const std::vector<RealmLetter>& realms) {
  Extreme smallest{kStartMinimum}, largest{0}, smallestSight{kStartMinimum}, largestSight{0};
  long long sumT = 0, sumV = 0;
  for (RealmLetter realm : realms) {
    con.Print(realm.text());
    int t = 0, v = 0;
    if (dir.Exists(TerritoryFileName(realm))) {
      TerritoryFile file(dir, realm, FileAccess::kReadOnly);
      const int last = file.lastRecord();
      // Records are counted from 2, so record 1 adds neither to t nor to v: with a last record of
      // 41 the sight range is 40.
      for (int i = 2; i <= last; ++i) {
        auto e = file.Read(i);
        if (e && e->seenOwner == realm.value()) ++t;
      }
      v = last - 1;
    }
    const char r = realm.value();
    // A realm with seven fields or fewer cannot be the smallest, yet it still counts for the
    // largest and for the average.
    if (t > 7) smallest.Min(t, r);
    largest.Max(t, r);
    if (v >= 1) smallestSight.Min(v, r);
    largestSight.Max(v, r);
    sumT += t;
    sumV += v;
  }
  // The averages divide whole numbers before the cast, so they are cut off and not rounded: 1000
  // fields over 14 realms give 71.
  return {
      Gemarken(smallest.realm, "Kleinstes Reich:          ", smallest.value),
      Gemarken(largest.realm, "Groesstes Reich:          ", largest.value),
      Gemarken(' ', "Durchschnitt Reichsgebiet:", static_cast<double>(sumT / kRealmsCounted)),
      Gemarken(smallestSight.realm, "Kleinster Sichtbereich:   ", smallestSight.value),
      Gemarken(largestSight.realm, "Groesster Sichtbereich:   ", largestSight.value),
      Gemarken(' ', "Durchschnitt Sichtbereich:", static_cast<double>(sumV / kRealmsCounted)),
      " ",
  };
}

// Lines 8 to 15: the armies per class and the numbers of armies.
std::vector<std::string> ArmyLines(Console& con, const GameDir& dir,
                                   const std::vector<RealmLetter>& realms) {
  std::array<ClassFigures, 10> classes;
  Extreme fewest{kStartMinimum}, most{0};
  for (RealmLetter realm : realms) {
    con.Print(realm.text());
    const char r = realm.value();
    std::array<double, 10> realmTotal{};
    std::array<int, 10> realmCount{};
    int armies = 0;
    if (dir.Exists(ArmyFileName(realm))) {
      ArmyFile file(dir, realm, FileAccess::kReadOnly);
      const int last = file.lastRecord();
      // Counts the records from 2 on, including those skipped below because their number belongs
      // to no class.
      armies = last - 1;
      for (int i = 2; i <= last; ++i) {
        auto a = file.Read(i);
        // Numbers from 1000 on or below 0 belong to no class.
        if (!a || a->number < 0 || a->number > 999) continue;
        const auto k = static_cast<std::size_t>(armyClass(a->number));
        realmTotal[k] += a->count;
        classes[k].total += a->count;
        ++realmCount[k];
        classes[k].armyMax.Max(a->count, r);
        // An army of zero heads never becomes the smallest, though it still counts in realmCount
        // and so lowers the realm's mean.
        if (a->count > 0) classes[k].armyMin.Min(a->count, r);
      }
    }
    // A realm with fewer than two army records is left out of the minimum but not of the maximum.
    if (armies >= 2) fewest.Min(armies, r);
    most.Max(armies, r);
    for (std::size_t k = 1; k <= 6; ++k) {
      // Adds the realm's own mean, so realms with many and with few armies weigh the same. Realms
      // without the class add nothing but stay in the divisor: means of 300 and 100 in two realms
      // give 400 / 14, about 28.6.
      if (realmCount[k] > 0) classes[k].armyMeanSum += realmTotal[k] / realmCount[k];
      // Unlike armyMin this has no test for zero: a realm without armies of the class enters with
      // a total of 0, and on a tie the first such realm in the list keeps the letter.
      classes[k].realmMin.Min(realmTotal[k], r);
      classes[k].realmMax.Max(realmTotal[k], r);
    }
  }

  std::vector<std::string> lines = {
      "                 pro Heer             |          pro Reich",
      "Art   Minimum      Mittel   Maximum   |   Minimum      Mittel   Maximum",
  };
  for (std::size_t k = 1; k <= 6; ++k) {
    const ClassFigures& c = classes[k];
    lines.push_back(FormatPattern(
        kArmyPattern,
        {std::string(kClassNames[k]), c.armyMin.value, c.armyMeanSum / kRealmsCounted,
         c.armyMax.value, c.realmMin.value, c.total / kRealmsCounted, c.realmMax.value}));
  }
  lines.push_back("");
  for (std::size_t k = 1; k <= 6; ++k) {
    const ClassFigures& c = classes[k];
    lines.push_back(FormatPattern(
        kLetterPattern, {std::string(kClassNames[k]), std::string(1, c.armyMin.realm),
                         std::string(1, c.armyMax.realm), std::string(1, c.realmMin.realm),
                         std::string(1, c.realmMax.realm)}));
  }
  lines.push_back("");
  lines.push_back(std::string(1, fewest.realm) + " Kleinste Anzahl:       " +
                  RightAligned(static_cast<long long>(fewest.value), 7) + " Heere");
  lines.push_back(std::string(1, most.realm) + " Groesste Anzahl:       " +
                  RightAligned(static_cast<long long>(most.value), 7) + " Heere");
  return lines;
}

}  // namespace

void Statistics(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.Cls();
  const RealmListing listing = ListRealmFiles(s.dir, "reich");
  std::vector<std::string> shown;
  for (const RealmListingEntry& e : listing.entries) shown.push_back(e.shown);
  PrintFileListing(con, shown);
  con.Color(colour::kTitle);
  con.PrintAt(10, 50, " Reiche ");
  con.Color(colour::kText);
  const auto last = listing.LastRealm();
  // Returning here leaves the session's realm range and an existing statistics file as they were.
  if (!last) {
    con.Locate(23, 1);
    con.PrintLine("Keine Reichsdateien: keine Statistik geschrieben.");
    WaitKey(con);
    return;
  }
  // The realms A to the last territory file, the monsters' Q not among them
  // (a game without reich.Q ends at P, as one with it).
  s.st.realmRange.Set('A', last->value() == 'Q' ? 'P' : last->value());
  // The range just set stays in the session. B, C and Q are filtered out here, so at most the
  // fourteen realms of the averages remain.
  std::vector<RealmLetter> realms;
  for (RealmLetter r : RealmRange(s.st))
    if (r.value() != 'B' && r.value() != 'C' && r.value() != 'Q') realms.push_back(r);

  con.Cls();
  std::vector<std::string> lines = TerritoryLines(con, s.dir, realms);
  con.PrintLine();
  // The seventh entry of lines is the blank that separates the two tables in the file; on the
  // screen con.PrintLine() makes that gap.
  for (std::size_t i = 0; i < 6; ++i) con.PrintLine(lines[i]);
  const std::vector<std::string> armyLines = ArmyLines(con, s.dir, realms);
  con.PrintLine();
  for (const std::string& l : armyLines) con.PrintLine(l);
  lines.insert(lines.end(), armyLines.begin(), armyLines.end());
  WriteTextFile(s.dir, kStatisticsFile, lines);
  WaitKey(con);
}

}  // namespace vardun
