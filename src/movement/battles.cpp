/*
 * Turns meetings of armies into fights in two stages that are linked through files. BattleCheck
 * filters each meeting by the orders of both armies, asks the user where the case is open and
 * appends a battle group. ResolveBattles later reads the groups back, asks for a factor per side
 * and lets Fight compare strengths and change the army and order files. ConquestQuestion then
 * records who holds the field, for ApplyConquests to carry out. Since each fight reads the army
 * files afresh, an army beaten in one group is missing when a later group names it.
 */
#include "movement/battles.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/battle_file.h"
#include "gamefiles/building_orders.h"
#include "gamefiles/conquest_file.h"
#include "gamefiles/order_file.h"
#include "gamefiles/report_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

namespace {

constexpr int kMonsterNumbers = 900;  // above: a monster, which keeps its men

// An army attacks when its order was found, the action word contains an 'A' and the target word is
// "*" alone or contains the other realm's letter. With the target word "BC" it attacks B and C but
// not D.
bool Attacks(const FoundOrder& order, RealmLetter other) {
  if (order.outcome != OrderOutcome::kFound) return false;
  if (order.actionWord.find('A') == std::string::npos) return false;
  return order.targetWord == "*" || order.targetWord.find(other.value()) != std::string::npos;
}

int FieldNumberOf(const OpenMap& map, MapRecordNo record) {
  auto rec = map.Read(record);
  return rec ? rec->fieldNumber.value() : 0;
}

// Keys until "J" or "N" (upper or lower case); Esc counts as "N".
char YesNoKey(Console& con) {
  for (;;) {
    std::string key = con.WaitForKey();
    // Keys that arrive as more or less than one character are passed over and the wait goes on.
    if (key.size() != 1) continue;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c == 'J' || c == 'N') return c;
    if (c == 27) return 'N';
  }
}

BattleGroup Group(RealmLetter first, const std::string& firstOrder, RealmLetter second,
                  const std::string& secondOrder, int fieldNumber) {
  const std::string field = FieldNo4(fieldNumber);
  // Each heading is the realm letter followed directly by the field number, as in "B1234".
  // ResolveBattles takes it apart by position, the first character as the realm and the rest as
  // the field, so the two must change together.
  return {first.text() + field, firstOrder, second.text() + field, secondOrder};
}

void SameField(Session& s, const OpenMap& map, const Meeting& m, const FoundOrder& first,
               const FoundOrder& second) {
  Console& con = s.con;
  const int field = FieldNumberOf(map, MapRecordNo(m.fieldRecord));
  char answer = 'J';
  // Two orders with the same kind word fight without a question, because the answer starts as 'J'.
  // Only differing kind words show both orders and leave the decision to the user.
  if (first.kindWord != second.kindWord) {
    con.PrintLine();
    con.PrintLine(m.firstRealm.text());
    con.PrintLine(first.line);
    con.PrintLine(m.secondRealm.text());
    con.PrintLine(second.line);
    con.Beep();
    con.Print("Kampf auf " + FieldNo4(field) + " (j/n) ");
    answer = YesNoKey(con);
    con.PrintLine(std::string(1, answer));
  }
  if (answer == 'J')
    AppendBattleGroup(s.dir, Group(m.firstRealm, first.line, m.secondRealm, second.line, field));
}

// Moves army `number` (its first record) of the realm to map record r.
void PlaceArmy(const GameDir& dir, RealmLetter realm, int number, MapRecordNo r) {
  ArmyFile armies(dir, realm);
  // FindFirst gives 0 when the realm has no army of that number; nothing is moved then.
  const int i = armies.FindFirst(number);
  auto army = i ? armies.Read(i) : std::nullopt;
  if (!army) return;
  army->mapRecord = r;
  if (!armies.Write(i, *army)) return;
}

void Crossing(Session& s, OpenMap& map, const Meeting& m, const FoundOrder& first,
              const FoundOrder& second) {
  Console& con = s.con;
  con.PrintLine();
  con.Color(colour::kHighlight);
  con.Print(" Kreuzung von: ");
  con.Color(colour::kText);
  con.PrintLine();
  con.PrintLine(m.crossingFirst);
  con.PrintLine(m.crossingSecond);
  auto columns = [&](int from) {
    std::string line = m.crossingFirst;
    // Columns count from 1, so column 8 is offset 7. Padding to 36 characters keeps substr within
    // the string when the line is short.
    line.resize(36, ' ');
    return line.substr(static_cast<std::size_t>(from - 1), 4);
  };
  const std::string a = columns(8), b = columns(23);
  double value = 0;
  for (;;) {
    con.Beep();
    con.Print("Kampf auf Gemark " + a + " / " + b + " / 0 ? ");
    std::string answer = a;
    LineEditor(con, answer, 4, FieldKind::kNumber);
    con.PrintLine();
    value = (answer == "\x1b") ? 0 : WordValue(answer);
    // The answer is compared as a number, and the question repeats until it is 0 or one of the two
    // fields of the first army. Esc counts as 0, which leaves both armies where they are and
    // records no battle.
    if (value == 0 || value == WordValue(a) || value == WordValue(b)) break;
  }
  if (value == 0) return;
  const int field = ToInt16(value);
  auto record = map.index().RecordOf(FieldNumber(field));
  // The field has to exist on the map before either army is moved to it.
  if (!record || !map.Read(*record)) return;
  // Both armies go to the chosen field, since they swapped places and stand apart. FindSide later
  // takes the field for the battle log from the army's map record.
  PlaceArmy(s.dir, m.firstRealm, m.firstArmy, *record);
  PlaceArmy(s.dir, m.secondRealm, m.secondArmy, *record);
  AppendBattleGroup(s.dir, Group(m.firstRealm, first.line, m.secondRealm, second.line, field));
}

// One side of a fight as found in its army file.
struct Side {
  explicit Side(RealmLetter r) : realm(r) {}
  RealmLetter realm;
  int number = 0;
  float factor = 0;
  int record = 0;  // in the army file
  ArmyRecord army;
  int32_t strength = 0;
  std::string log;
};

std::optional<Side> FindSide(Session& s, const OpenMap& map, int week, RealmLetter realm,
                             const std::string& order, float factor) {
  Side side(realm);
  // The battle group holds no separate army number; it is the first word of the order line.
  side.number = ToInt16(WordValue(LineWord(order, 1)));
  side.factor = factor;
  ArmyFile armies(s.dir, realm);
  side.record = armies.FindFirst(side.number);
  auto army = side.record ? armies.Read(side.record) : std::nullopt;
  // Fight removes the loser's record, so a further group with that army ends here and the caller
  // reports it as fallen.
  if (!army) return std::nullopt;
  side.army = *army;
  side.strength = BattleStrength(army->count, factor);
  side.log = BattleLogHead(week, realm.value(), FieldNumberOf(map, army->mapRecord), side.number,
                           army->count, army->kind, factor, side.strength);
  return side;
}

// The orders of a side after its fight: the winner's line without its route
// and its targets, the loser's line gone.
void RewriteOrders(const GameDir& dir, RealmLetter realm, int number, bool won) {
  EditWithBackup(dir, OrderFileName(realm), kOrderFileBackup,
                 [&](std::size_t, std::string_view line, std::string& out) {
                   // Lines of other armies are copied unchanged; the match is by the value of the
                   // first word, not by its text.
                   if (WordValue(LineWord(line, 1)) != number) {
                     out += line;
                     out += "\r\n";
                     return;
                   }
                   // Returning without adding to out drops the line from the rewritten file.
                   if (!won) return;
                   const Words w = SplitLine(line);
                   for (int k = 1; k <= 8; ++k) {
                     // The words are put back with two spaces after each, the third as "0", and
                     // anything past the eighth is left out. A line starting "7 x 5 y" becomes "7
                     // x  0  y  ".
                     out += k == 3 ? std::string_view("0") : std::string_view(w[k]);
                     out += "  ";
                   }
                   out += "\r\n";
                 });
}

struct FightResult {
  bool fought = false;  // both armies were there
  RealmLetter winner;
  RealmLetter loser;
  // False when the winner is left with too few men to take the field; ConquestQuestion then does
  // not offer the conquest.
  bool conquestAllowed = true;
};

FightResult Fight(Session& s, OpenMap& map, int week, const BattleGroup& g, RealmLetter r1,
                  RealmLetter r2, float f1, float f2, TextAppender& log,
                  std::vector<RealmLetter>& rewritten) {
  Console& con = s.con;
  FightResult result{false, r1, r2, true};
  auto one = FindSide(s, map, week, r1, g.firstOrder, f1);
  auto two = FindSide(s, map, week, r2, g.secondOrder, f2);
  if (!one || !two) {
    con.PrintLine("Heer ist bereits gefallen.");
    return result;
  }
  result.fought = true;
  // The comparison is strict, so equal strengths give the victory to the first realm.
  const bool secondWins = two->strength > one->strength;
  // References into one and two, so changes to winner and loser reach the same objects that are
  // logged and written below.
  Side& winner = secondWins ? *two : *one;
  Side& loser = secondWins ? *one : *two;
  result.winner = winner.realm;
  result.loser = loser.realm;

  bool capture = false;
  // Capture is offered when the winner is at least five times as strong: 1000 against 200
  // qualifies, 1000 against 201 does not. The product is taken in 64 bits because five times an
  // int32_t strength could overflow.
  if (5LL * loser.strength <= static_cast<int64_t>(winner.strength)) {
    con.PrintLine(one->log);
    con.PrintLine(two->log);
    con.Beep();
    con.Print("Gefangennahme (j/n) ? ");
    std::string key = con.WaitForKey();
    const char c =
        key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : ' ';
    con.PrintLine(c >= ' ' ? std::string(1, c) : std::string());
    capture = c == 'J';
  }

  int64_t survivors = winner.army.count;
  // After a capture the winner loses nobody, and neither does a monster, whose number is above
  // 900.
  if (!capture && winner.number <= kMonsterNumbers) {
    const double left = static_cast<double>(winner.strength) -
                        static_cast<double>(0.9f) * static_cast<double>(loser.strength);
    // The winner's strength less nine tenths of the loser's is turned back into men by the factor
    // and rounded. With strengths 3000 and 1000 and factor 1.5, 2100 remain, which makes 1400 men.
    // The result is then held between 0 and the count before the fight. The division relies on
    // ResolveBattles calling Fight only with factors above 0.
    const double s2 = std::floor(left / static_cast<double>(winner.factor) + 0.5);
    survivors =
        s2 < 0 ? 0 : (s2 > winner.army.count ? winner.army.count : static_cast<int64_t>(s2));
  }
  const std::string kind = winner.army.kind;
  // The kind is compared with its padding to three characters. Exactly 500 men of "R  " or 1000 of
  // "K  " are still enough for a conquest.
  if ((kind == "R  " && survivors < 500) || (kind == "K  " && survivors < 1000))
    result.conquestAllowed = false;

  winner.army.count = static_cast<int32_t>(survivors);
  winner.army.movePoints = 0;
  loser.army.count = 0;
  loser.army.movePoints = 0;
  {
    ArmyFile w(s.dir, winner.realm);
    ArmyFile l(s.dir, loser.realm);
    if (!w.Write(winner.record, winner.army) || !l.Write(loser.record, loser.army)) return result;
    if (!l.RemoveAndShift(loser.record)) return result;
  }
  // Losses are assigned back to the first and second side, since the log keeps the order of the
  // group whoever won.
  const int64_t afterOne = secondWins ? 0 : survivors;
  const int64_t afterTwo = secondWins ? survivors : 0;
  one->log += BattleLogSurvivors(afterOne);
  two->log += BattleLogSurvivors(afterTwo);
  con.PrintLine(one->log);
  con.PrintLine(two->log);
  log.WriteLine(one->log);
  log.WriteLine(two->log);
  log.WriteLine("");

  // The order files side by side, the first realm's before the second's, so
  // zug.alt keeps the second side's file as it was before the fight (the
  // winner's file stays as it is after a capture).
  for (const Side* side : {&*one, &*two}) {
    const bool won = side == &winner;
    if (won && capture) continue;
    RewriteOrders(s.dir, side->realm, side->number, won);
    // Added without a check for duplicates, so a realm with several fights can appear more than
    // once in the list the caller gets.
    rewritten.push_back(side->realm);
  }
  return result;
}

// Building orders on the battle field are dropped; the field's owner is told.
void StopConstruction(Session& s, const OpenMap& map, int field) {
  // A result of 0 means no building order stood on the field, and then nobody gets a message.
  if (RemoveBuildingOrdersForField(s.dir, field) == 0) return;
  auto record = map.index().RecordOf(FieldNumber(field));
  auto rec = record ? map.Read(*record) : std::nullopt;
  if (!rec) return;
  // Conquests reach the map only after the battles, so the letter read here is still that of the
  // owner before this week's conquests. A field without a realm letter has nobody to tell.
  auto owner = RealmLetter::From(rec->owner);
  if (!owner) return;
  AppendReport(s.dir, *owner,
               {"Wegen Kaempfe auf " + FieldNo4(field) +
                " konnte Deine Baustelle nicht fortgesetzt werden."});
}

// An answer of one upper-case character out of `allowed`; Esc gives 0.
char AskLetter(Console& con, const std::string& prompt, const std::string& allowed, char def) {
  for (;;) {
    con.Print(prompt);
    // The default is filled in beforehand, so Enter alone accepts it. Any other answer outside the
    // allowed letters repeats the question.
    std::string answer(1, def);
    LineEditor(con, answer, 1);
    con.PrintLine();
    if (answer == "\x1b") return 0;
    if (answer.size() == 1) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
      if (allowed.find(c) != std::string::npos) return c;
    }
  }
}

void ConquestQuestion(Session& s, OpenMap& map, ConquestFile& conquests, int field,
                      const FightResult& fight, bool fought, RealmLetter r1, RealmLetter r2) {
  Console& con = s.con;
  auto record = map.index().RecordOf(FieldNumber(field));
  auto rec = record ? map.Read(*record) : std::nullopt;
  int found = 0;
  // Looks for a record that an earlier conquest or battle left for this field; records start at 2,
  // and found stays 0 when there is none.
  for (int i = 2; i <= conquests.count() && found == 0; ++i) {
    auto c = conquests.Read(i);
    if (c && c->fieldNumber() == FieldNumber(field)) found = i;
  }
  char answer = 'N';
  // Without a fight the question is always asked, as the field may be taken unopposed. After a
  // fight it depends on the men the winner has left.
  if (!fought || fight.conquestAllowed) {
    answer = AskLetter(con, "Sieger erobert Gemark? (J/N) ", "JN", 'N');
    if (answer == 0) answer = 'N';
  }
  char owner = 0;
  if (answer == 'J' && fought) {
    owner = fight.winner.value();
  } else if (answer == 'J') {
    // No winner exists without a fight, so the user picks one of the two realms; Esc gives 0,
    // which means no conquest.
    owner = AskLetter(con, "Wer erobert die Gemark? (" + r1.text() + "/" + r2.text() + ") ",
                      r1.text() + r2.text(), r1.value());
  }
  // Nobody takes the field, so it goes to its former owner. If C owned it, an earlier record gave
  // it to A and the answer is now N, the conqueror becomes C again and ApplyConquests hands
  // nothing over.
  if (owner == 0) {
    if (found) {
      owner = conquests.Read(found)->formerOwner;
    } else {
      owner = rec ? rec->owner : ' ';
    }
  }
  // The fight took the loser's army out of its file, so its letter leaves the field on the map
  // too. If the letter is not there, the map is not written.
  if (fought && rec) {
    const auto at = rec->armies.find(fight.loser.value());
    if (at != std::string::npos) {
      rec->armies.erase(at, 1);
      if (!map.land().Write(*record, *rec)) return;
    }
  }
  if (found) {
    // Every record of the field gets the new conqueror. ApplyConquests works through them in
    // order, so one left with an older conqueror could overrule this result. The former owner
    // stays as recorded, because the notice goes to that realm.
    for (int i = 2; i <= conquests.count(); ++i) {
      auto c = conquests.Read(i);
      if (!c || c->fieldNumber() != FieldNumber(field)) continue;
      c->conqueror = owner;
      if (!conquests.Write(i, *c)) return;
    }
  } else {
    ConquestRecord c;
    c.conqueror = owner;
    c.formerOwner = rec ? rec->owner : ' ';
    c.fieldText = BattleFieldText(FieldNumber(field));
    conquests.Append(c);
  }
}

float Factor(Console& con, RealmLetter realm) {
  con.Print("Faktor Reich " + realm.text() + " ? ");
  // Preset to 0, so Enter alone means no fight.
  std::string answer = "0";
  LineEditor(con, answer, 8, FieldKind::kNumber);
  con.PrintLine();
  const float f = Single(WordValue(answer));
  // Esc, text and negative values are no factor: no fight.
  return f > 0 ? f : 0;
}

}  // namespace

bool MeetingMayFight(int week, const Meeting& m, OrderLookups& orders) {
  if (week == 0) return false;
  const FoundOrder& first = orders.Find(m.firstRealm, m.firstArmy);
  const FoundOrder& second = orders.Find(m.secondRealm, m.secondArmy);
  // One attacking side is enough; the other needs no attack order.
  if (!Attacks(first, m.secondRealm) && !Attacks(second, m.firstRealm)) return false;
  // Each meeting is reported by both realms with the sides swapped. Only the report with the lower
  // letter first passes, so A meeting B counts and B meeting A does not, and the pair is asked
  // about and recorded once.
  return m.firstRealm < m.secondRealm;
}

void BattleCheck(Session& s, OpenMap& map, int week, const Meeting& m, OrderLookups& orders) {
  if (!MeetingMayFight(week, m, orders)) return;
  // Both references are in use at once, so the second Find must not invalidate what the first one
  // returned.
  const FoundOrder& first = orders.Find(m.firstRealm, m.firstArmy);
  const FoundOrder& second = orders.Find(m.secondRealm, m.secondArmy);
  if (m.kind == MeetingKind::kSameField) {
    SameField(s, map, m, first, second);
  } else {
    Crossing(s, map, m, first, second);
  }
}

std::vector<RealmLetter> ResolveBattles(Session& s, OpenMap& map, int week) {
  std::vector<RealmLetter> rewritten;
  Console& con = s.con;
  con.ResetTextWindow();
  con.Color(colour::kText);
  con.Cls();
  con.Color(colour::kWeekHeading);
  con.Print(" Woche " + NumScreen(week) + " ");
  con.Color(colour::kText);
  // The window starts at row 2, which keeps the week's heading in row 1 while the battles scroll
  // below it.
  con.SetTextWindow(2, kScreenRows);
  con.Locate(2, 1);

  const std::vector<BattleGroup> groups = ReadBattleGroups(s.dir);
  TextAppender log(s.dir, kBattleLogFile);
  ConquestFile conquests(s.dir);
  for (const BattleGroup& g : groups) {
    con.PrintLine();
    con.PrintLine();
    con.PrintLine();
    // An empty heading is read as a blank, which is no realm letter. The group is then skipped, so
    // substr(1) below always has a first character to step over.
    auto r1 = RealmLetter::From(g.firstLine.empty() ? ' ' : g.firstLine[0]);
    auto r2 = RealmLetter::From(g.secondLine.empty() ? ' ' : g.secondLine[0]);
    if (!r1 || !r2) continue;  // no battle of two realms
    const std::string fieldText = g.firstLine.substr(1);
    const int field = ToInt16(WordValue(fieldText));
    con.Color(colour::kPrompt);
    con.Print("Es kämpft Reich "_cp + r1->text());
    con.Color(colour::kText);
    con.Print(" auf Gemark");
    con.Color(colour::kMenuLabel);
    con.Print(" " + fieldText + " ");
    con.Color(colour::kText);
    con.PrintLine("         Faktor 0 = kein Kampf");
    con.PrintLine(g.firstOrder);
    con.Color(colour::kPrompt);
    con.Print("gegen Reich " + r2->text());
    con.Color(colour::kText);
    con.PrintLine();
    con.PrintLine(g.secondOrder);
    con.PrintLine();

    FightResult fight{false, *r1, *r2, true};
    bool fought = false;
    const float f1 = Factor(con, *r1);
    // A first factor of 0 already rules out the fight, so the second is not asked for.
    const float f2 = f1 > 0 ? Factor(con, *r2) : 0;
    if (f1 > 0 && f2 > 0) {
      fight = Fight(s, map, week, g, *r1, *r2, f1, f2, log, rewritten);
      if (!fight.fought) continue;  // an army had fallen before: nothing more
      fought = true;
      StopConstruction(s, map, field);
    }
    // Also reached when a factor was 0, because a field can change hands without a fight.
    ConquestQuestion(s, map, conquests, field, fight, fought, *r1, *r2);
  }
  // Has to follow the last group: ApplyConquests reads only as far as the stored count and would
  // miss records appended after it.
  conquests.StoreCount();
  log.Close();
  return rewritten;
}

}  // namespace vardun
