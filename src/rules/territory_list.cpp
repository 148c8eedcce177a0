#include "rules/territory_list.h"

#include <utility>

#include "gamefiles/hex.h"

namespace vardun {

TerritoryList::TerritoryList(const GameDir& dir, RealmLetter realm)
    : file_(dir, realm), realm_(realm) {
  const int last = file_.lastRecord();
  entries_.reserve(static_cast<std::size_t>(last > 1 ? last - 1 : 0));
  for (int i = 2; i <= last; ++i) {
    // lastRecord() is held to the file's whole records, so every entry reads.
    entries_.push_back(file_.Read(i).value_or(TerritoryRecord{}));
  }
  RebuildIndex();
}

void TerritoryList::Index(int i) {
  const int r = At(i).mapRecord.value();
  // Only an empty slot is filled: if entries 5 and 9 both name field 300, its slot stays 5.
  if (r >= 1 && r <= kMapRecords && index_[static_cast<std::size_t>(r)] == 0)
    index_[static_cast<std::size_t>(r)] = i;
}

void TerritoryList::RebuildIndex() {
  index_.assign(kMapRecords + 1, 0);
  for (int i = 2; i <= lastRecord(); ++i) Index(i);
}

void TerritoryList::Set(int i, const TerritoryRecord& entry) {
  if (i < 2 || i > lastRecord()) return;
  entries_[static_cast<std::size_t>(i - 2)] = entry;
  if (!file_.Write(i, entry)) ThrowRefusedWrite(file_.name(), i);
}

int TerritoryList::Append(const TerritoryRecord& entry) {
  if (lastRecord() >= kMaxCountedRecord) ThrowFullFile(fileName());
  entries_.push_back(entry);
  // The push has already raised lastRecord() to the new entry's number: with three entries before,
  // 4 becomes 5.
  const int i = lastRecord();
  // The entry is written before the count, so the header never counts an entry not yet written.
  if (!file_.Write(i, entry)) ThrowRefusedWrite(file_.name(), i);
  if (holdCount_)
    countPending_ = true;
  else
    file_.SetLastRecord(i);
  Index(i);
  return i;
}

void TerritoryList::WriteCount() {
  if (countPending_) file_.SetLastRecord(lastRecord());
  holdCount_ = false;
  countPending_ = false;
}

void TerritoryList::Reorder(std::vector<TerritoryRecord> entries) {
  // The whole list in one write of its records: the data layer counts only
  // the records from the first to the last that moved as changed (most of a
  // list sorted last turn stays where it is).
  entries_ = std::move(entries);
  if (!file_.WriteRun(2, entries_)) ThrowRefusedWrite(file_.name(), 2);
  file_.SetLastRecord(lastRecord());
  RebuildIndex();
}

TerritoryList& TerritoryLists::Of(RealmLetter realm) {
  auto& list = lists_[static_cast<std::size_t>(realm.value() - 'A')];
  if (!list) list = std::make_unique<TerritoryList>(dir_, realm);
  return *list;
}

}  // namespace vardun
