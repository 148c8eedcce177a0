/*
 * Converts land.dat records to and from MapRecord, reads and writes the army letters on their own,
 * and resolves field numbers. The letter functions and both conversions spell out the byte offsets
 * separately, so a change of layout must reach them all. A lookup by field number goes through
 * index.dat first and then reads land.dat.
 */
#include "gamefiles/map_store.h"

namespace vardun {

MapRecord MapRecord::FromBytes(RecordView b) {
  MapRecord m;
  m.fieldNumber = FieldNumber(b.Int16(0));
  m.owner = b.Char(2);
  m.reserved = b.Byte(3);
  m.terrain = b.Int16(4);
  m.rivers = b.Int16(6);
  m.mine = b.Int16(8);
  m.roads = b.Int16(10);
  m.bridges = b.Int16(12);
  m.building = b.Int16(14);
  b.TextInto(16, kArmiesWidth, m.armies);
  return m;
}

std::optional<std::string> ReadArmyLetters(const LandFile& land, MapRecordNo r) {
  const auto bytes = land.raw().View(RecordIndexOf(r));
  if (!bytes) return std::nullopt;
  return bytes->Text(16, MapRecord::kArmiesWidth);
}

std::optional<ArmyLetterBytes> ReadArmyLetterBytes(const LandFile& land, MapRecordNo r) {
  const auto bytes = land.raw().View(RecordIndexOf(r));
  if (!bytes) return std::nullopt;
  ArmyLetterBytes out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = bytes->Char(16 + i);
  return out;
}

std::string_view TrimmedArmyLetters(const ArmyLetterBytes& letters) {
  // Most fields have no army: twenty blanks, told at once.
  static constexpr ArmyLetterBytes kBlank = [] {
    ArmyLetterBytes b{};
    b.fill(' ');
    return b;
  }();
  if (letters == kBlank) return {};
  // The end is cut first, then the start, which stops at the new end; a text of control characters
  // alone thus comes out empty. The unsigned comparison keeps letters above 127, which a signed
  // char would make negative and so count as blanks.
  std::size_t from = 0, to = letters.size();
  while (to > from && static_cast<uint8_t>(letters[to - 1]) <= 32) --to;
  while (from < to && static_cast<uint8_t>(letters[from]) <= 32) ++from;
  return std::string_view(letters.data() + from, to - from);
}

bool WriteArmyLetters(LandFile& land, MapRecordNo r, const ArmyLetterBytes& letters) {
  if (!r.onMap()) return false;
  const auto bytes = land.raw().View(RecordIndexOf(r));
  if (!bytes) return false;
  // The write replaces all 36 bytes, so it starts from a copy of the stored record and bytes 0-15
  // go back unchanged.
  ByteRecord record(*bytes);
  record.SetText(16, MapRecord::kArmiesWidth, std::string_view(letters.data(), letters.size()));
  return land.raw().Write(RecordIndexOf(r), record);
}

ByteRecord MapRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, fieldNumber.stored());
  b.SetChar(2, owner);
  b.SetByte(3, reserved);
  b.SetInt16(4, terrain);
  b.SetInt16(6, rivers);
  b.SetInt16(8, mine);
  b.SetInt16(10, roads);
  b.SetInt16(12, bridges);
  b.SetInt16(14, building);
  b.SetText(16, kArmiesWidth, armies);
  return b;
}

OpenMap::OpenMap(const GameDir& dir, FileAccess access) : land_(dir, access), index_(dir, access) {}

std::optional<MapRecordNo> OpenMap::RecordOfField(FieldNumber n) const {
  auto r = index_.RecordOf(n);
  // The index entry is stored data and may be 0, negative or past the end, so it is checked
  // against the records land.dat really holds, not against kMapRecords.
  if (!r || r->value() < 1 || r->value() > land_.recordCount()) return std::nullopt;
  return r;
}

// Does not consult index.dat, so it reverses RecordOfField only where both files agree. A stored
// number of 0 is returned as 0, not as nullopt.
std::optional<FieldNumber> OpenMap::FieldOfRecord(MapRecordNo r) const {
  auto rec = land_.Read(r);
  if (!rec) return std::nullopt;
  return rec->fieldNumber;
}

std::optional<OpenMap::Field> OpenMap::ReadField(FieldNumber n) const {
  auto r = RecordOfField(n);
  if (!r) return std::nullopt;
  auto rec = land_.Read(*r);
  if (!rec) return std::nullopt;
  return Field{*r, *rec};
}

}  // namespace vardun
