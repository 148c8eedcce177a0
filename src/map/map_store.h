// The map of the game: land.dat, one 36-byte MapRecord per hex field, and
// index.dat, the MapIndex from the field numbers of the players' maps to
// land.dat record numbers. A command opens both once as an OpenMap and reads
// and writes fields through it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "map/hex.h"
#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

inline constexpr const char* kLandFile = "land.dat";
inline constexpr const char* kIndexFile = "index.dat";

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

  int16_t fieldNumber = 0;  // 0-1: the number on the players' maps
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

  static MapRecord FromBytes(const ByteRecord& bytes);
  ByteRecord ToBytes() const;

  // True when a realm owns the field: the owner byte is "A" or above.
  bool HasOwner() const { return static_cast<uint8_t>(owner) >= 'A'; }

  friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

// land.dat opened for record access.
class LandFile {
 public:
  explicit LandFile(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  int recordCount() const { return file_.recordCount(); }
  // Record r, or nullopt for a record that does not exist (0, negative, past
  // the end of the file).
  std::optional<MapRecord> Read(int r) const;
  // Writes record r; false (nothing written) unless r is 1 to 10000.
  bool Write(int r, const MapRecord& record);

 private:
  RecordFile file_;
};

// index.dat: record n holds the land.dat record number of field number n.
class MapIndex {
 public:
  static constexpr std::size_t kLength = 2;
  explicit MapIndex(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  int recordCount() const { return file_.recordCount(); }
  // The map record number stored for field number n (as stored: it is not
  // checked against the map); nullopt when index.dat has no record n.
  std::optional<int> RecordOf(int fieldNumber) const;
  // Writes the entry for field number n (for the map's author); false for n
  // below 1 or above 32767.
  bool Write(int fieldNumber, int16_t mapRecord);

 private:
  RecordFile file_;
};

// The open map of a command: land.dat and index.dat together.
class OpenMap {
 public:
  explicit OpenMap(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  LandFile& land() { return land_; }
  const LandFile& land() const { return land_; }
  const MapIndex& index() const { return index_; }
  MapIndex& index() { return index_; }

  std::optional<MapRecord> Read(int r) const { return land_.Read(r); }
  bool Write(int r, const MapRecord& record) { return land_.Write(r, record); }

  // Field number to map record number through index.dat; nullopt when the
  // index has no entry or its entry names no record of land.dat.
  std::optional<int> RecordOfField(int fieldNumber) const;

  // A field looked up by its field number: its record number and record.
  struct Field {
    int record = 0;
    MapRecord map;
  };
  std::optional<Field> ReadField(int fieldNumber) const;

 private:
  LandFile land_;
  MapIndex index_;
};

}  // namespace vardun
