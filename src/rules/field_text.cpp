#include "rules/field_text.h"

#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {

std::string FieldNo4OfRecord(const OpenMap& map, MapRecordNo mapRecord) {
  auto rec = map.Read(mapRecord);
  return FieldNo4(rec ? rec->fieldNumber.value() : 0);
}

std::optional<MapRecordNo> RecordOfTypedField(const OpenMap& map, std::string_view answer) {
  // Held to 32 bits, not to 16: 99999 is no field, not field 32767.
  const int n = WordInt32(answer);
  if (n < 1 || n > 32767) return std::nullopt;
  return map.RecordOfField(FieldNumber(n));
}

}  // namespace vardun
