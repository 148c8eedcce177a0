// The history folder of earlier versions of the program (a journal file,
// one file per state, contents in packs with an index) taken over into the
// history database once, whole, at the first start; a former history that
// cannot be taken over whole is refused with a message that says how to
// keep it, never dropped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vardun {

class HistoryDatabase;

// True when `folder` (.verlauf) holds a former history (its journal file).
bool HasFormerHistory(const std::filesystem::path& folder);

// Takes the former history in `folder` into `db` in one transaction, then
// removes its files; when the database has commands already (the import was
// done, a kill came before the files went), only removes them. Nothing to do
// without a former history. Throws GameError, with the database unchanged and
// the former files kept, when the former history is not whole.
void ImportFormerHistory(HistoryDatabase& db, const std::filesystem::path& folder);

// The name a former history gave a content ("%016llx-%zu": its former 64-bit
// hash and its length), against which an imported content is checked.
std::string FormerContentName(std::string_view bytes);

}  // namespace vardun
