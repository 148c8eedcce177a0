// A realm's territory list (reich.x) as one object for the length of a
// command: loaded once, indexed by map record so that an entry is found
// wherever it stands in the file, with the entry count inside. Every change
// is written through the data layer at once; the file order is never changed
// except by Reorder (the sort of "(12) SB sortieren").
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gamefiles/map_numbers.h"
#include "gamefiles/realm.h"
#include "gamefiles/territory_file.h"
#include "platform/game_dir.h"

namespace vardun {

class TerritoryList {
 public:
  // Opens reich.x of the realm and loads entries 2..lastRecord (a stored
  // count below 1 counts as 1). A missing file is created empty, as every
  // user of the list does. While a TerritoryList of a realm is open, every
  // change of that realm's reich.x must go through it (a second handle or
  // list would not be seen by its index).
  TerritoryList(const GameDir& dir, RealmLetter realm);

  RealmLetter realm() const { return realm_; }
  const std::string& fileName() const { return file_.name(); }

  // The number of the last entry record, as the header holds it (1 = no
  // entries): the count the commands print and compare.
  int lastRecord() const { return static_cast<int>(entries_.size()) + 1; }
  int size() const { return static_cast<int>(entries_.size()); }

  // Entry record i, 2 <= i <= lastRecord().
  const TerritoryRecord& At(int i) const { return entries_[static_cast<std::size_t>(i - 2)]; }
  // All entries in file order (entry record i is element i - 2).
  const std::vector<TerritoryRecord>& entries() const { return entries_; }

  // The record number of the entry for map record `mapRecord`, wherever it
  // stands (sorted part or appended after the last sort); 0 when the realm
  // does not know the field. A broken file that holds a field twice is
  // answered with the first of its entries.
  int Find(int mapRecord) const {
    if (mapRecord < 1 || mapRecord > kMapRecords) return 0;
    return index_[static_cast<std::size_t>(mapRecord)];
  }

  // Rewrites entry i (2..lastRecord) in memory and in the file. Its map
  // record must stay the same (the index follows entries by map record).
  void Set(int i, const TerritoryRecord& entry);

  // Appends an entry at lastRecord + 1 and writes it and the header's count
  // (bytes 0-1 of record 1 only). Returns the new entry's record number. A
  // list that already names record 32767, the last one a territory file can
  // name, takes nothing: GameFileError naming the file.
  int Append(const TerritoryRecord& entry);

  // For a caller that appends many entries in one go (the movement: 19 per
  // step): until WriteCount, appends write their entries but not the count.
  // Readers of the file never see an entry that is not counted, only the
  // count lagging behind until WriteCount.
  void HoldCount() { holdCount_ = true; }
  void WriteCount();

  // Rewrites the whole list in a new order (the same entries, or a cleaned
  // set) and its count; for the sort of the territory lists.
  void Reorder(std::vector<TerritoryRecord> entries);

 private:
  void Index(int i);
  void RebuildIndex();

  TerritoryFile file_;
  RealmLetter realm_;
  std::vector<TerritoryRecord> entries_;
  // By map record 1..10000: the record number of its first entry, or 0.
  std::vector<int> index_;
  bool holdCount_ = false;
  bool countPending_ = false;
};

// The territory lists of several realms for one command (the movement, the
// teleport, the construction): each realm's list is loaded on its first use
// and then kept, so that every change of the run goes through one object.
class TerritoryLists {
 public:
  explicit TerritoryLists(const GameDir& dir) : dir_(dir) {}
  // The realm's list, loaded (and its file created empty when missing) on
  // the first call.
  TerritoryList& Of(RealmLetter realm);

 private:
  const GameDir& dir_;
  std::array<std::unique_ptr<TerritoryList>, 26> lists_;
};

}  // namespace vardun
