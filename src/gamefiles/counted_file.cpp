/*
 * Gives record-level access to a per-realm file and keeps its header, record 1, apart from the
 * data behind it. A refused header write throws, while WriteData answers false and leaves the
 * reaction to its caller.
 */
#include "gamefiles/counted_file.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/game_file.h"

namespace vardun {

void ThrowFullFile(std::string_view name) {
  throw GameFileError(
      FileMessage(name, "ist voll: es hat schon 32767 Sätze, kein weiterer kann dazukommen"_cp));
}

int16_t CountedRecordFile::storedLastRecord() const {
  const auto header = file_.View(1);
  return header ? header->Int16(0) : int16_t{0};
}

int CountedRecordFile::lastRecord() const {
  int n = storedLastRecord();
  // The cap comes before the floor, so a file without records still gives 1 and a loop from 2 does
  // nothing. A stored 50 in a file of 30 records gives 30.
  n = std::min(n, file_.recordCount());
  return std::max(n, 1);
}

void CountedRecordFile::SetLastRecord(int n) {
  // Clamping before the cast prevents wrapping: 32768 would become -32768, which lastRecord then
  // raises to 1.
  const auto value = static_cast<int16_t>(std::clamp(n, -32768, 32767));
  if (!file_.Update(1, [value](ByteRecord& r) { r.SetInt16(0, value); }))
    ThrowRefusedWrite(file_.name(), 1);
}

ByteRecord CountedRecordFile::ReadHeaderBytes() const {
  return file_.Read(1).value_or(ByteRecord(file_.recordLength()));
}

void CountedRecordFile::WriteHeaderBytes(const ByteRecord& header) {
  if (!file_.Write(1, header)) ThrowRefusedWrite(file_.name(), 1);
}

void CountedRecordFile::UpdateHeader(const std::function<void(ByteRecord&)>& change) {
  if (!file_.Update(1, change)) ThrowRefusedWrite(file_.name(), 1);
}

std::optional<ByteRecord> CountedRecordFile::ReadData(int i) const {
  if (i < 2) return std::nullopt;
  return file_.Read(i);
}

bool CountedRecordFile::WriteData(int i, const ByteRecord& record) {
  if (i < 2) return false;
  return file_.Write(i, record);
}

}  // namespace vardun
