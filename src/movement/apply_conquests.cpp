/*
 * Carries the week's conquest records onto the map, into the territory lists and into the building
 * files. For each record the owner letter on the map changes first, then the conqueror's list
 * gains the field, and last ConquestNotice settles the loser's side. Lists and building files are
 * searched by map record number, which is looked up from the field number in the record. Lost
 * building orders are only collected during the loop, so Commit has to follow the last notice.
 */
#include "movement/apply_conquests.h"

#include <vector>

#include "gamefiles/building_file.h"
#include "gamefiles/building_orders.h"
#include "gamefiles/conquest_file.h"
#include "gamefiles/report_file.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"
#include "rules/register_sight.h"

namespace vardun {

LostBuildingSites::LostBuildingSites(const GameDir& dir) : dir_(dir) {}

bool LostBuildingSites::Remove(int fieldNumber) {
  // bau.dat is read for the first building taken (most weeks take none);
  // nothing writes it before Commit.
  if (!read_) {
    // Set before reading, so a bau.dat that yields no lines is not tried again for the next field.
    read_ = true;
    // The orders' field numbers alone, as ParseBuildingOrders finds the
    // orders: every line after the heading that is no realm marker and
    // whose second word is a number above 0.
    if (const auto lines = ReadTextLines(dir_, kBuildingOrderFile))
      for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (IsRealmMarker(line)) continue;
        if (const int field = WordInt32(LineWord(line, 2)); field > 0) ordered_.insert(field);
      }
  }
  any_ = true;
  // A field without orders never enters removed_, and insert gives false for a field already
  // there, so a field taken twice in one week is reported as a lost site once.
  return ordered_.count(fieldNumber) != 0 && removed_.insert(fieldNumber).second;
}

void LostBuildingSites::Commit() {
  if (any_) RemoveBuildingOrdersForFields(dir_, removed_);
  any_ = false;
}

void ApplyConquests(MoveRun& run) {
  Console& con = run.s.con;
  LostBuildingSites sites(run.s.dir);
  con.PrintLine();
  con.Print("Erobern:");
  const ConquestFile conquests(run.s.dir);
  const int t = conquests.storedCount();
  for (int i = 2; i <= t; ++i) {
    const auto rec = conquests.Read(i);
    if (!rec || rec->fieldNumber().value() <= 0) continue;
    const auto r = run.map.RecordOfField(rec->fieldNumber());
    if (!r) continue;
    auto field = run.map.Read(*r);
    if (!field) continue;
    field->owner = rec->conqueror;
    if (!run.map.Write(*r, *field)) ThrowRefusedWrite(run.map.land().name(), r->value());

    // ResolveBattles also leaves records whose conqueror is the former owner, when nobody took the
    // field; those hand nothing over. The cast keeps characters above 127 from counting as
    // negative where char is signed.
    if (rec->conqueror == rec->formerOwner || static_cast<uint8_t>(rec->conqueror) <= ' ') continue;
    // Only realm letters name territory files.
    const auto c = RealmLetter::From(rec->conqueror);
    if (!c) continue;
    TerritoryList& list = run.territories.Of(*c);
    con.Print("R: " + NumScreen(list.lastRecord()));
    // Back to column 1 of the same row, so the next count overwrites this one.
    con.Locate(con.CursorRow(), 1);
    ClaimField(list, r->value());
    if (const auto p = RealmLetter::From(rec->formerOwner))
      ConquestNotice(run, *c, *p, r->value(), sites);
  }
  sites.Commit();
}

void ConquestNotice(MoveRun& run, RealmLetter conqueror, RealmLetter formerOwner, int r,
                    LostBuildingSites& sites) {
  Console& con = run.s.con;
  const GameDir& dir = run.s.dir;
  TerritoryList& lost = run.territories.Of(formerOwner);
  const int i = lost.Find(r);
  if (i == 0) {
    con.PrintLine("geklautes Reich nicht vorhanden");
    return;
  }
  // The loser's entry already carries this conqueror's letter, so a second record for the same
  // field and conqueror brings no second message or handover.
  if (lost.At(i).seenOwner == conqueror.value()) return;
  lost.Set(i, TerritoryRecord{MapRecordNo(r), conqueror.value(), kMarkNew});

  const auto field = run.map.Read(MapRecordNo(r));
  if (!field) return;
  const std::string field4 = FieldNo4(field->fieldNumber.value());
  std::vector<std::string> messages = {"ACHTUNG! Ein Heer aus " + RealmName(conqueror.value()) +
                                       " eroberte Deine Gemark " + field4 + "!!!"};
  if (field->building > 0) {
    BuildingFile theirs(dir, formerOwner);
    const int b = theirs.FindFirstOn(MapRecordNo(r));
    if (b == 0) {
      con.PrintLine("geraubtes Bauwerk nicht gefunden!");
    } else {
      // The untouched copy serves the message and the conqueror's file. The loser's record is
      // blanked in place and keeps its map record.
      const BuildingRecord copy = *theirs.Read(b);
      messages.push_back("Damit ist auch Dein Bauwerk " + Trim(copy.name) + " erobert!");
      BuildingRecord taken = copy;
      taken.kind = '-';
      taken.name = "-";
      taken.buildMonths = BuildMonths::Months(0);
      theirs.WriteOrThrow(b, taken);

      BuildingFile ours(dir, conqueror);
      // A realm that retakes a field finds its own blanked record here and overwrites it instead
      // of adding a second one.
      const int at = ours.FindFirstOn(MapRecordNo(r));
      if (at == 0)
        ours.Append(copy);
      else
        ours.WriteOrThrow(at, copy);

      if (sites.Remove(field->fieldNumber.value()))
        messages.push_back("Deine Baustelle auf " + field4 +
                           " wurde erobert und konnte nicht fortgesetzt werden.");
    }
  }
  run.Report(formerOwner).WriteLines(messages);
}

}  // namespace vardun
