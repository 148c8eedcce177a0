/*
 * Converts conquest records and keeps the running count of the week's conquests, which is stored
 * as text in record 1. The count includes that first record, so 1 means no conquests and the next
 * one goes to count_ + 1. Append raises the count in memory, and StoreCount puts it into the file.
 */
#include "gamefiles/conquest_file.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_file.h"
#include "platform/numbers.h"

namespace vardun {

// The field is kept as text, so a record is written back in the form it was read; the number is
// parsed on demand.
FieldNumber ConquestRecord::fieldNumber() const {
  return FieldNumber(WordInt32(fieldText));
}

ConquestRecord ConquestRecord::FromBytes(const ByteRecord& b) {
  ConquestRecord r;
  r.conqueror = b.Char(0);
  r.formerOwner = b.Char(1);
  r.fieldText = b.Text(2, kFieldWidth);
  return r;
}

ByteRecord ConquestRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetChar(0, conqueror);
  b.SetChar(1, formerOwner);
  b.SetText(2, kFieldWidth, fieldText);
  return b;
}

std::string StepFieldText(FieldNumber field) {
  return FieldNo4(field.value());
}

std::string BattleFieldText(FieldNumber field) {
  return Trim(NumText(field.value()));
}

// With 6 records in the file, a stored 9 becomes 6 and a stored 0 becomes 1. The inner max keeps
// the upper bound at 1 for an empty file, as clamp requires.
ConquestFile::ConquestFile(const GameDir& dir, FileAccess access) : TypedRecordFile(dir, access) {
  // A count past the records the file holds names records that do not
  // exist; they are not part of the week.
  count_ = std::clamp(storedCount(), 1, std::max(1, file_.recordCount()));
}

// The count occupies the same bytes as the field text of a conquest.
int ConquestFile::storedCount() const {
  auto header = file_.Read(1);
  if (!header) return 1;
  return WordInt32(header->Text(2, ConquestRecord::kFieldWidth));
}

void ConquestFile::StoreCount() {
  const std::string text = Trim(NumText(count_));
  if (!file_.Update(1, [&text](ByteRecord& r) { r.SetText(2, ConquestRecord::kFieldWidth, text); }))
    ThrowRefusedWrite(name(), 1);
}

int ConquestFile::Append(const ConquestRecord& record) {
  if (count_ >= kMaxCount)
    throw GameFileError(FileMessage(file_.name(),
                                    "mehr Eroberungen in einer Woche, als die Datei "
                                    "zählen kann"_cp));
  const int n = count_ + 1;
  // The record is written before count_ moves, so a refused write leaves the count unchanged.
  if (!Write(n, record)) ThrowRefusedWrite(name(), n);
  count_ = n;
  return n;
}

}  // namespace vardun
