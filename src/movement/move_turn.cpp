/*
 * Drives the movement command from the realm choice to the closing questions, and holds the
 * per-realm caches the weeks share. MoveTurn stores the chosen range in the session state first,
 * because the loops over realms here read it from there. Weeks then builds one MoveRun, whose
 * accessors open or parse a realm's files on first use and keep them, so movement, sightings and
 * marks work on the same handles. Within a week the order matters: marks off, movement, marks on
 * and written, sightings, crossings, battles, conquests. After the battles the cached orders of
 * rewritten realms are dropped, so the next week reads the new text.
 */
#include "movement/move_turn.h"

#include "console/choice_line.h"
#include "console/file_listing_view.h"
#include "gamefiles/army_file.h"
#include "gamefiles/conquest_file.h"
#include "movement/apply_conquests.h"
#include "movement/battles.h"
#include "movement/move_realm.h"
#include "movement/move_run.h"
#include "movement/sighting_pass.h"
#include "movement/unusual_deaths.h"
#include "platform/cp437.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/army_marks.h"
#include "rules/realm_listing.h"
#include "rules/realm_range.h"

namespace vardun {

// The looked flag keeps "not asked yet" apart from "has no file", since both leave the pointer
// null. A missing file is therefore looked for once per run, and one created later in the run
// would not be noticed.
ArmyFile* MoveRun::Armies(RealmLetter r) {
  ArmySlot& slot = armies_[static_cast<std::size_t>(r.value() - 'A')];
  if (!slot.looked) {
    slot.looked = true;
    if (s.dir.Exists(ArmyFileName(r))) slot.file = std::make_unique<ArmyFile>(s.dir, r);
  }
  return slot.file.get();
}

const RealmOrders* MoveRun::OrdersOf(RealmLetter r) {
  OrderSlot& slot = realmOrders_[static_cast<std::size_t>(r.value() - 'A')];
  if (!slot.read) {
    slot.read = true;
    if (const TextReader* text = orderTexts.Of(r))
      slot.orders = std::make_unique<RealmOrders>(ParseOrderFile(*text));
  }
  return slot.orders.get();
}

// The order text, the lookups by army number and the parsed orders are separate copies, so all
// three must go together or movement and battle checks would see different orders. Pointers
// obtained earlier from OrdersOf for this realm dangle after this call.
void MoveRun::OrderFileRewritten(RealmLetter r) {
  orderTexts.Forget(r);
  orders.Forget(r);
  realmOrders_[static_cast<std::size_t>(r.value() - 'A')] = OrderSlot{};
}

TextAppender& MoveRun::SightingFile(RealmLetter r) {
  const auto i = static_cast<std::size_t>(r.value() - 'A');
  auto& file = sightingFiles_[i];
  if (!file) file = std::make_unique<TextAppender>(s.dir, SightingFileName(r));
  // Opening the appender settles the answer of HasSightingFile, even if it had noted "no file"
  // before.
  sightingFileKnown_[i] = 2;
  return *file;
}

bool MoveRun::HasSightingFile(RealmLetter r) {
  const auto i = static_cast<std::size_t>(r.value() - 'A');
  if (sightingFileKnown_[i] == 0) sightingFileKnown_[i] = s.dir.Exists(SightingFileName(r)) ? 2 : 1;
  return sightingFileKnown_[i] == 2;
}

ReportFile& MoveRun::Report(RealmLetter r) {
  auto& report = reports_[static_cast<std::size_t>(r.value() - 'A')];
  if (!report) report = std::make_unique<ReportFile>(s.dir, r);
  return *report;
}

void CreateEmptyTextFile(const GameDir& dir, std::string_view name) {
  // The appender adds to what is there, so the old file has to go first; opening and closing it
  // then leaves an empty one.
  RemoveGameFile(dir, name);
  TextAppender(dir, name).Close();
}

void WeekHeader(Console& con, std::string_view title) {
  con.ResetTextWindow();
  con.Color(colour::kText);
  con.ClearScreen();
  std::string row(title);
  // Pads a short title so the colour fills the row, and cuts one longer than 80 characters.
  row.resize(80, ' ');
  con.Color(colour::kMenuLabel);
  con.PrintAt(1, 1, row);
  con.Color(colour::kText);
  con.SetTextWindow(2, 25);
  con.Locate(2, 1);
}

namespace {

// The army files of the range that exist; none is created.
std::vector<RealmLetter> RealmsWithArmies(const Session& s) {
  std::vector<RealmLetter> out;
  for (RealmLetter r : RealmRange(s.st))
    if (s.dir.Exists(ArmyFileName(r))) out.push_back(r);
  return out;
}

void ResetStepCounters(MoveRun& run) {
  Console& con = run.s.con;
  con.PrintAt(24, 1, " Bewegungszähler auf 1 setzen: "_cp);
  for (RealmLetter r : RealmRange(run.s.st)) {
    con.Print(r.text());
    ArmyFile* armies = run.Armies(r);
    if (!armies) continue;
    for (int i = 2; i <= armies->lastRecord(); ++i) {
      auto a = armies->Read(i);
      if (!a) continue;
      // Route positions count from 1. The counter is reset once per turn, not per week: an army
      // that has used three route positions in week 1 goes on with position 4 in week 2.
      a->stepCounter = 1;
      armies->WriteOrThrow(i, *a);
    }
  }
}

// " Felder löschen: " / " Felder setzen: " with the realm letters.
template <typename Marks>
void ArmyMarksFrame(MoveRun& run, std::string_view title, ArmyLetterChanges& letters, Marks marks) {
  Console& con = run.s.con;
  con.Color(colour::kProgress);
  con.Print(title);
  for (RealmLetter r : RealmRange(run.s.st)) {
    con.Print(r.text());
    if (const ArmyFile* armies = run.Armies(r)) marks(letters, *armies, r);
  }
  con.Print(" ");
  con.Color(colour::kText);
  con.PrintLine();
  con.PrintLine();
}

// A yes/no question answered by one key, which is shown.
bool AskYes(Console& con, std::string_view question) {
  con.PrintLine();
  con.PrintLine();
  con.PrintLine();
  con.Print(question);
  const std::string key = con.WaitForKey();
  // Control and extended keys are not echoed; they still count as an answer, namely no.
  if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= ' ') con.Print(key);
  con.PrintLine();
  return key == "j" || key == "J";
}

void Weeks(Session& s) {
  Console& con = s.con;
  OpenMap map(s.dir);
  MoveRun run(s, map);

  ResetStepCounters(run);
  CreateEmptyTextFile(s.dir, kBattleLogFile);

  con.ResetTextWindow();
  con.Color(colour::kText);
  con.ClearScreen();
  run.week = 0;
  // Week 0 records where the armies stand before moving; BattleCheck does nothing in that week.
  SightingPass(run);

  for (int week = 1; week <= 4; ++week) {
    run.week = week;
    // The battle list starts empty each week so that earlier battles are not fought again, while
    // the battle log above is emptied once and covers the whole turn.
    CreateEmptyTextFile(s.dir, kBattleFile);
    // The army letters taken off before the movement and put on after it
    // reach land.dat once, for the fields whose letters changed (the
    // movement reads no army letters).
    ArmyLetterChanges letters(map.land());
    {
      // The block ends this handle's life, after its count is stored, before ApplyConquests runs.
      ConquestFile conquests(s.dir);
      conquests.ResetCount();
      WeekHeader(con, " Woche" + NumScreen(week));
      ArmyMarksFrame(run, " Felder löschen: "_cp, letters,
                     [](ArmyLetterChanges& l, const ArmyFile& armies, RealmLetter r) {
                       ClearArmyMarks(l, armies, r);
                     });
      for (RealmLetter r : RealmRange(s.st)) MoveRealm(run, r, conquests);
      conquests.StoreCount();
    }
    ArmyMarksFrame(run, " Felder setzen: ", letters,
                   [](ArmyLetterChanges& l, const ArmyFile& armies, RealmLetter r) {
                     SetArmyMarks(l, armies, r);
                   });
    // Must come after both mark passes, which only collect changes in letters.
    letters.Write();
    SightingPass(run);
    CrossingPass(run);
    for (RealmLetter rewritten : ResolveBattles(s, map, week)) run.OrderFileRewritten(rewritten);
    ApplyConquests(run);
  }
}

}  // namespace

void MoveTurn(Session& s) {
  Console& con = s.con;
  con.ResetTextWindow();
  con.Color(colour::kText);
  con.ClearScreen();
  s.rng.Randomize(con.Timer());

  const RealmListing listing = ListRealmFiles(s.dir, "zug");
  con.ClearScreen();
  PrintFileListing(con, listing.ShownLines());
  const char chosen = AskRealmChoice(con, listing.Letters());
  con.Color(colour::kText);
  // "*" ends the command; so does "alle" when no realm has an order file.
  if (chosen == '*' || !listing.LastRealm()) {
    s.st.commandCancelled = true;
    return;
  }
  ApplyRealmChoice(listing, chosen, s.st.realmRange);

  Weeks(s);

  con.ResetTextWindow();
  con.Color(colour::kText);
  con.ClearScreen();
  if (AskYes(con, " Außergewöhnliche Todesfälle (j/n) ? "_cp)) UnusualDeaths(s);
  if (AskYes(con, " Bewegungsboni löschen (j/n) ? "_cp)) ClearBonuses(s);
}

void ClearBonuses(Session& s) {
  Console& con = s.con;
  for (RealmLetter r : RealmsWithArmies(s)) {
    ArmyFile armies(s.dir, r);
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      auto a = armies.Read(i);
      // A bonus of 0 counts as 100 %, so clearing a bonus of 150 takes the weekly points from 27
      // back to 18.
      if (!a || a->bonus == 0) continue;
      con.PrintLine("Reich " + r.text());
      std::string kind = a->kind;
      kind.resize(ArmyRecord::kKindWidth, ' ');
      con.PrintLine(std::to_string(a->number) + " " + RightAligned(a->count, 6) + " " + kind + " " +
                    RightAligned(a->leaders, 3) + " " + RightAligned(a->movePoints, 4) + " " +
                    RightAligned(a->bonus, 4));
      con.Print(" Bewegungsboni löschen (j/n) ? "_cp);
      std::string key = con.WaitForKey();
      // Only a to z are raised, so j (106) becomes J (74) and both spellings pass the test below.
      if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        key[0] = static_cast<char>(key[0] - 32);
      if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= ' ') con.Print(key);
      con.PrintLine();
      if (key == "J") {
        a->bonus = 0;
        armies.WriteOrThrow(i, *a);
        con.PrintLine("Gelöscht."_cp);
      }
    }
  }
}

}  // namespace vardun
