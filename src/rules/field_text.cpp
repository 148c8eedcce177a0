#include "rules/field_text.h"

#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {

std::string FieldNo4OfRecord(const OpenMap& map, MapRecordNo mapRecord) {
  auto rec = map.Read(mapRecord);
  return FieldNo4(rec ? rec->fieldNumber.value() : 0);
}

std::optional<MapRecordNo> RecordOfTypedField(const OpenMap& map, std::string_view answer) {
  const int n = WordInt16(answer);
  if (n < 1) return std::nullopt;
  return map.RecordOfField(FieldNumber(n));
}

}  // namespace vardun
