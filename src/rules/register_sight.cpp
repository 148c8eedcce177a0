/*
 * Records what a realm learns about map fields in its territory list. Both sight functions run
 * through Register, which reads the field from the land file and then appends, updates or leaves
 * its entry; ClaimField needs no land file, since the new owner is the list's own realm. Looking
 * up with Find before appending keeps a field from being entered twice.
 */
#include "rules/register_sight.h"

namespace vardun {
namespace {

SightRegistration Register(TerritoryList& list, const LandFile& land, int r) {
  SightRegistration out;
  if (r <= 0 || r > kMapRecords) return out;
  const auto field = ReadFieldHead(land, MapRecordNo(r));
  if (!field) return out;
  out.onMap = true;
  out.fieldNumber = field->fieldNumber.value();

  const int i = list.Find(r);
  if (i == 0) {
    list.Append(
        TerritoryRecord{MapRecordNo(r), field->HasOwner() ? field->owner : kNoOwnerSeen, kMarkNew});
    out.change = TerritoryChange::kAdded;
    return out;
  }
  // A field that has lost its owner keeps the owner seen earlier.
  if (!field->HasOwner()) return out;
  // Changes go into a copy; comparing it with the stored entry decides whether anything is
  // written.
  TerritoryRecord entry = list.At(i);
  if (entry.seenOwner != field->owner) {
    entry.seenOwner = field->owner;
    entry.reportMark = kMarkNew;
  }
  if (entry.reportMark == kMarkWithheld) entry.reportMark = kMarkNew;
  if (!(entry == list.At(i))) {
    list.Set(i, entry);
    out.change = TerritoryChange::kUpdated;
  }
  return out;
}

}  // namespace

SightRegistration RegisterSight(TerritoryList& list, const LandFile& land, int r) {
  return Register(list, land, r);
}

SightRegistration RegisterBuildingSight(TerritoryList& list, const LandFile& land, int r) {
  return Register(list, land, r);
}

TerritoryChange ClaimField(TerritoryList& list, int r) {
  if (r <= 0 || r > kMapRecords) return TerritoryChange::kNone;
  const char realm = list.realm().value();
  const int i = list.Find(r);
  const TerritoryRecord claimed{MapRecordNo(r), realm, kMarkNew};
  if (i == 0) {
    list.Append(claimed);
    return TerritoryChange::kAdded;
  }
  // An entry already naming the realm keeps its report mark, even a withheld one.
  if (list.At(i).seenOwner == realm) return TerritoryChange::kNone;
  list.Set(i, claimed);
  return TerritoryChange::kUpdated;
}

}  // namespace vardun
