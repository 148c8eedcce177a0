// Every record codec of the game files: any bytes of a record's length decode
// without failing and encode back to exactly the same bytes, so no record is
// ever changed by reading and writing it unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/conquest_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/territory_file.h"
#include "platform/record_file.h"

namespace {

template <typename Record>
void RoundTrip(const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  bytes.resize(Record::kLength, 0);
  const vardun::ByteRecord in(bytes);
  const vardun::ByteRecord out = Record::FromBytes(in).ToBytes();
  if (out.bytes() != in.bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const uint8_t which = data[0] % 9;
  ++data;
  --size;
  switch (which) {
    case 0:
      RoundTrip<vardun::MapRecord>(data, size);
      break;
    case 1:
      RoundTrip<vardun::MineRecord>(data, size);
      break;
    case 2:
      RoundTrip<vardun::ArmyFileHeader>(data, size);
      break;
    case 3:
      RoundTrip<vardun::ArmyRecord>(data, size);
      break;
    case 4:
      RoundTrip<vardun::BuildingFileHeader>(data, size);
      break;
    case 5:
      RoundTrip<vardun::BuildingRecord>(data, size);
      break;
    case 6:
      RoundTrip<vardun::TerritoryHeader>(data, size);
      break;
    case 7:
      RoundTrip<vardun::TerritoryRecord>(data, size);
      break;
    default:
      RoundTrip<vardun::ConquestRecord>(data, size);
      break;
  }
  return 0;
}
