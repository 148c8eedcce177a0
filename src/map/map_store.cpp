/*
 * Converts map records to and from their 36 stored bytes and finds fields by record or field
 * number. OpenMap joins the two files: a field number goes through index.dat to a record number,
 * which is checked against land.dat before the field is read.
 */
#include "map/map_store.h"

namespace vardun {

// The offsets must match ToBytes: 16 bytes of fixed fields and 20 of army letters make the 36.
MapRecord MapRecord::FromBytes(const ByteRecord& b) {
  MapRecord m;
  m.fieldNumber = b.Int16(0);
  m.owner = b.Char(2);
  m.reserved = b.Byte(3);
  m.terrain = b.Int16(4);
  m.rivers = b.Int16(6);
  m.mine = b.Int16(8);
  m.roads = b.Int16(10);
  m.bridges = b.Int16(12);
  m.building = b.Int16(14);
  m.armies = b.Text(16, kArmiesWidth);
  return m;
}

ByteRecord MapRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, fieldNumber);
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

LandFile::LandFile(const GameDir& dir, FileAccess access)
    : file_(dir, kLandFile, MapRecord::kLength, access) {}

std::optional<MapRecord> LandFile::Read(int r) const {
  auto bytes = file_.Read(r);
  if (!bytes) return std::nullopt;
  return MapRecord::FromBytes(*bytes);
}

bool LandFile::Write(int r, const MapRecord& record) {
  // Only writing has this bound; Read depends on what the file holds.
  if (r < 1 || r > kMapRecords) return false;
  return file_.Write(r, record.ToBytes());
}

MapIndex::MapIndex(const GameDir& dir, FileAccess access)
    : file_(dir, kIndexFile, kLength, access) {}

std::optional<int> MapIndex::RecordOf(int fieldNumber) const {
  auto bytes = file_.Read(fieldNumber);
  if (!bytes) return std::nullopt;
  return bytes->Int16(0);
}

bool MapIndex::Write(int fieldNumber, int16_t mapRecord) {
  if (fieldNumber < 1 || fieldNumber > 32767) return false;
  ByteRecord b(kLength);
  b.SetInt16(0, mapRecord);
  return file_.Write(fieldNumber, b);
}

OpenMap::OpenMap(const GameDir& dir, FileAccess access) : land_(dir, access), index_(dir, access) {}

std::optional<int> OpenMap::RecordOfField(int fieldNumber) const {
  auto r = index_.RecordOf(fieldNumber);
  // Checked against the real length of land.dat, so an index entry of 0 or one past a short file
  // gives nullopt.
  if (!r || *r < 1 || *r > land_.recordCount()) return std::nullopt;
  return r;
}

std::optional<OpenMap::Field> OpenMap::ReadField(int fieldNumber) const {
  auto r = RecordOfField(fieldNumber);
  if (!r) return std::nullopt;
  auto rec = land_.Read(*r);
  if (!rec) return std::nullopt;
  return Field{*r, *rec};
}

}  // namespace vardun
