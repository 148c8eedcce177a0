// The map of the game: land.dat, one 36-byte MapRecord per hex field, and
// index.dat, the MapIndex from the field numbers of the players' maps to
// land.dat record numbers. A command opens both once as an OpenMap and reads
// and writes fields through it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/hex.h"
#include "gamefiles/map_numbers.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/record_file.h"
#include "platform/typed_record_file.h"

namespace vardun {

// Terrain codes; the row of the terrain table and the colour of the field.
enum Terrain : int16_t {
  kTerrainDesert = 0,     // "Wüste"
  kTerrainWater = 1,      // "Wasser"
  kTerrainHighland = 2,   // "Hochland"
  kTerrainLowland = 3,    // "Tiefland"
  kTerrainVolcano = 4,    // "Vulkan"
  kTerrainSwamp = 5,      // "Sumpf"
  kTerrainHills = 6,      // "Bergland"
  kTerrainMountains = 7,  // "Gebirge"
};

// Edge bits of rivers, roads and bridges: a field keeps its own west,
// south-west and south-east edges.
inline constexpr int16_t kEdgeWest = 1;
inline constexpr int16_t kEdgeSouthWest = 2;
inline constexpr int16_t kEdgeSouthEast = 4;

// One field of land.dat (36 bytes).
struct MapRecord {
  static constexpr std::size_t kLength = 36;
  static constexpr std::size_t kArmiesWidth = 20;

  FieldNumber fieldNumber;  // 0-1: the number on the players' maps
  char owner = ' ';         // 2: realm letter; below "A" = no owner
  uint8_t reserved = 0;     // 3: kept as read
  int16_t terrain = 0;      // 4-5: terrain code 0..7
  int16_t rivers = 0;       // 6-7: edge bits
  int16_t mine = 0;         // 8-9: record of the deposit in mine.dat, 0 = none
  int16_t roads = 0;        // 10-11: edge bits
  int16_t bridges = 0;      // 12-13: edge bits
  int16_t building = 0;     // 14-15: above 0 = the owner has a building or site here
  // 16-35: letters of the realms with armies on the field, blank-padded. Kept
  // as the 20 stored bytes; a shorter text is padded, a longer one cut when
  // the record is written.
  std::string armies = std::string(kArmiesWidth, ' ');

  static MapRecord FromBytes(RecordView bytes);
  ByteRecord ToBytes() const;

  // True when a realm owns the field: the owner byte is "A" or above.
  bool HasOwner() const { return static_cast<uint8_t>(owner) >= 'A'; }
  // True when the field is in play: it has a field number. A record without
  // one (the border ring of a generated map, sea outside play) can be named
  // in no order and is entered by no army.
  bool InPlay() const { return fieldNumber.value() > 0; }

  friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

// land.dat: record r is the field of map record r; writes go to records
// 1 to 10000 only.
struct LandFormat : CodecOf<MapRecord, MapRecordNo> {
  static constexpr const char* kFileName = kLandFile;
  static constexpr int32_t kLastWritable = kMapRecords;
};
using LandFile = TypedRecordFile<LandFormat>;

// The first fields of a map record, all but the army letters, read without
// decoding those (the movement and the sightings look at every field in
// reach): as MapRecord.
struct FieldHead {
  FieldNumber fieldNumber;
  char owner = ' ';
  int16_t terrain = 0;
  int16_t rivers = 0;
  int16_t roads = 0;
  int16_t bridges = 0;
  int16_t building = 0;
  // As MapRecord::HasOwner and MapRecord::InPlay.
  bool HasOwner() const { return static_cast<uint8_t>(owner) >= 'A'; }
  bool InPlay() const { return fieldNumber.value() > 0; }
};
// Record r's head; nullopt when land.dat has no record r (as LandFile::Read).
// Inline, so that a caller reads only the fields it uses.
inline std::optional<FieldHead> ReadFieldHead(const LandFile& land, MapRecordNo r) {
  const auto bytes = land.raw().View(RecordIndexOf(r));
  if (!bytes) return std::nullopt;
  FieldHead head;
  head.fieldNumber = FieldNumber(bytes->Int16(0));
  head.owner = bytes->Char(2);
  head.terrain = bytes->Int16(4);
  head.rivers = bytes->Int16(6);
  head.roads = bytes->Int16(10);
  head.bridges = bytes->Int16(12);
  head.building = bytes->Int16(14);
  return head;
}
// Record r's army letters alone (MapRecord::armies, the 20 stored bytes);
// nullopt when land.dat has no record r.
std::optional<std::string> ReadArmyLetters(const LandFile& land, MapRecordNo r);
// The same as the 20 stored bytes, without a string.
using ArmyLetterBytes = std::array<char, MapRecord::kArmiesWidth>;
std::optional<ArmyLetterBytes> ReadArmyLetterBytes(const LandFile& land, MapRecordNo r);
// The letters without blanks and control characters at both ends (as
// TrimBlank of them): a view into `letters`.
std::string_view TrimmedArmyLetters(const ArmyLetterBytes& letters);
// Writes the army letters of map record r, every other byte of the record as
// stored; false (nothing written) when r is no record of the map or of
// land.dat.
[[nodiscard]] bool WriteArmyLetters(LandFile& land, MapRecordNo r, const ArmyLetterBytes& letters);

// index.dat: record n holds the land.dat record number of field number n
// (field numbers 1 to 32767).
struct IndexFormat {
  using Record = MapRecordNo;
  using Number = FieldNumber;
  static constexpr std::size_t kLength = 2;
  static constexpr const char* kFileName = kIndexFile;
  static constexpr int32_t kFirstWritable = 1;
  static constexpr int32_t kLastWritable = 32767;
  static MapRecordNo Decode(RecordView b) { return MapRecordNo(b.Int16(0)); }
  static ByteRecord Encode(MapRecordNo r) {
    ByteRecord b(kLength);
    b.SetInt16(0, r.stored());
    return b;
  }
};

class MapIndex : public TypedRecordFile<IndexFormat> {
 public:
  static constexpr std::size_t kLength = IndexFormat::kLength;
  using TypedRecordFile::TypedRecordFile;

  // The map record number stored for field number n (as stored: it is not
  // checked against the map); nullopt when index.dat has no record n.
  std::optional<MapRecordNo> RecordOf(FieldNumber n) const { return Read(n); }
};

// The open map of a command: land.dat and index.dat together.
class OpenMap {
 public:
  explicit OpenMap(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  LandFile& land() { return land_; }
  const LandFile& land() const { return land_; }
  const MapIndex& index() const { return index_; }
  MapIndex& index() { return index_; }

  std::optional<MapRecord> Read(MapRecordNo r) const { return land_.Read(r); }
  [[nodiscard]] bool Write(MapRecordNo r, const MapRecord& record) {
    return land_.Write(r, record);
  }

  // The conversions between the two numberings. Field number to map record
  // through index.dat: nullopt when the index has no entry or its entry
  // names no record of land.dat.
  std::optional<MapRecordNo> RecordOfField(FieldNumber n) const;
  // Map record to field number: the number stored in the field's record;
  // nullopt for a record land.dat does not hold.
  std::optional<FieldNumber> FieldOfRecord(MapRecordNo r) const;

  // A field looked up by its field number: its record number and record.
  struct Field {
    MapRecordNo record;
    MapRecord map;
  };
  std::optional<Field> ReadField(FieldNumber n) const;

 private:
  LandFile land_;
  MapIndex index_;
};

}  // namespace vardun
