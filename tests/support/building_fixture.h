// Byte fixtures of the building files: a header with its lastRecord and
// uninterpreted bytes, and an 80-byte building record with known slots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_game_dir.h"

namespace vardun::testing {

inline std::vector<uint8_t> Int16Bytes(int16_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8)};
}

// Header: lastRecord and 78 bytes that nothing interprets.
inline std::vector<uint8_t> HeaderFixture(int16_t lastRecord) {
  std::vector<uint8_t> h = Int16Bytes(lastRecord);
  for (int i = 2; i < 80; ++i) h.push_back(static_cast<uint8_t>(i));
  return h;
}

// A building on map record `mapRecord`: kind, 27-byte name, the two bytes of
// buildMonths, slot 1 = 1.5, slot 12 = 12000, the others 0.
inline std::vector<uint8_t> BuildingFixture(int16_t mapRecord, char kind, const std::string& name,
                                            std::vector<uint8_t> months) {
  std::vector<uint8_t> slots(48, 0);
  slots[2] = 0xC0, slots[3] = 0x3F;                                        // 1.5f
  slots[44] = 0x00, slots[45] = 0x80, slots[46] = 0x3B, slots[47] = 0x46;  // 12000.0f
  std::string padded = name + std::string(27 - name.size(), ' ');
  return Bytes(
      {Int16Bytes(mapRecord), {static_cast<uint8_t>(kind)}, TextBytes(padded), months, slots});
}

}  // namespace vardun::testing
