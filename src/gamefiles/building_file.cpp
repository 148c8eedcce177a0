/*
 * Holds the table of building kinds and converts building records between their 80 bytes and
 * structs, including the build state, which shares two bytes between a number and a text. Field
 * lookups scan the file once per version and switch to an index when the same version is asked
 * again, so both ways must give the same first match.
 */
#include "gamefiles/building_file.h"

namespace vardun {
namespace {

// Each row gives letter, name, months, capacity and cost per month, in the order BuildingKinds
// promises. The table is static, so the span and the pointers handed out stay valid for the whole
// run.
constexpr std::array<BuildingKind, 4> kKinds = {{
    {'H', "Hauptstadt", 18, 200000, 5555},
    {'F', "Festung", 12, 100000, 2500},
    {'S', "Stadt", 8, 40000, 2500},
    {'B', "Burg", 4, 20000, 2500},
}};

// bytes 30-31 of a finished building
constexpr uint8_t kFinished0 = 'F';
constexpr uint8_t kFinished1 = 'e';

}  // namespace

std::span<const BuildingKind> BuildingKinds() {
  return kKinds;
}

const BuildingKind* FindBuildingKind(char letter) {
  for (const auto& k : kKinds)
    if (k.letter == letter) return &k;
  return nullptr;
}

// Turn 12 gives month 12, turn 13 gives 1 and turn 14 gives 2.
int calendarMonth(int turn) {
  // Truncating remainder, so turn 0 gives month 0 (no slot).
  return (turn - 1) % 12 + 1;
}

std::string BuildMonths::Text() const {
  return finished ? std::string("Fe") : std::to_string(months);
}

BuildingFileHeader BuildingFileHeader::FromBytes(const ByteRecord& b) {
  BuildingFileHeader h;
  h.lastRecord = b.Int16(0);
  h.rest = b.Raw(2, kLength - 2);
  return h;
}

ByteRecord BuildingFileHeader::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, lastRecord);
  std::vector<uint8_t> r = rest;
  // The vector can be given any length by a caller; this brings it to the 78 bytes that follow the
  // count, filling with zeros.
  r.resize(kLength - 2, 0);
  b.SetRaw(2, r);
  return b;
}

BuildingRecord BuildingRecord::FromBytes(RecordView b) {
  BuildingRecord r;
  r.mapRecord = MapRecordNo(b.Int16(0));
  r.kind = b.Char(2);
  b.TextInto(3, kNameWidth, r.name);
  // Both bytes must match before the field counts as text; anything else is read as a month count.
  // ToBytes makes the same choice from the finished flag, so the months value is not written for a
  // finished building.
  if (b.Byte(30) == kFinished0 && b.Byte(31) == kFinished1)
    r.buildMonths = BuildMonths::Finished();
  else
    r.buildMonths = BuildMonths::Months(b.Int16(30));
  // Twelve four-byte singles from offset 32 on; the last, m = 11, starts at 76 and fills the
  // record to its end.
  for (std::size_t m = 0; m < 12; ++m) r.armamentByMonth[m] = b.Single(32 + 4 * m);
  return r;
}

ByteRecord BuildingRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, mapRecord.stored());
  b.SetChar(2, kind);
  b.SetText(3, kNameWidth, name);
  if (buildMonths.finished) {
    b.SetByte(30, kFinished0);
    b.SetByte(31, kFinished1);
  } else {
    b.SetInt16(30, buildMonths.months);
  }
  for (std::size_t m = 0; m < 12; ++m) b.SetSingle(32 + 4 * m, armamentByMonth[m]);
  return b;
}

// Month 1 maps to index 0. Callers must test for nullptr, since calendarMonth gives 0 for turn 0.
float* BuildingRecord::Slot(int month) {
  if (month < 1 || month > 12) return nullptr;
  return &armamentByMonth[static_cast<std::size_t>(month - 1)];
}

const float* BuildingRecord::Slot(int month) const {
  if (month < 1 || month > 12) return nullptr;
  return &armamentByMonth[static_cast<std::size_t>(month - 1)];
}

BuildingFile::BuildingFile(const GameDir& dir, RealmLetter realm, FileAccess access)
    : CountedFile(dir, BuildingFileName(realm), access) {}

BuildingFile::BuildingFile(const GameDir& dir, std::string_view name, FileAccess access)
    : CountedFile(dir, name, access) {}

int BuildingFile::FindFirstOn(MapRecordNo r) const {
  // The first lookup after a change scans the file: a command that looks up
  // one field and then writes the file (work on a building) would build
  // the index for nothing. A second lookup of the same version builds it.
  const uint64_t generation = raw().generation();
  const bool indexed = byMapRecord_.IsCurrent(generation);
  if (!indexed && r.onMap() && scannedGeneration_ != generation) {
    // Set before the scan, so a lookup that finds nothing also counts as the first one for this
    // version.
    scannedGeneration_ = generation;
    const int last = lastRecord();
    for (int k = 2; k <= last; ++k) {
      const auto b = file_.ViewData(k);
      if (b && b->Int16(0) == r.value()) return k;
    }
    return 0;
  }
  // A number that is not on the map is compared with the stored values by a scan every time and
  // never goes through the index.
  if (!r.onMap()) {
    const int last = lastRecord();
    for (int k = 2; k <= last; ++k) {
      const auto b = file_.ViewData(k);
      if (b && b->Int16(0) == r.value()) return k;
    }
    return 0;
  }
  // Reached only for a field on the map when this version has been scanned before or is already
  // indexed.
  if (!indexed)
    byMapRecord_.Build(generation, lastRecord(), [this](int k) -> std::optional<MapRecordNo> {
      const auto bytes = file_.ViewData(k);
      if (!bytes) return std::nullopt;
      return MapRecordNo(bytes->Int16(0));
    });
  auto on = byMapRecord_.On(r);
  // The front entry is the lowest record number, as the scan would return, if several buildings
  // share the field.
  return on.empty() ? 0 : on.front();
}

}  // namespace vardun
