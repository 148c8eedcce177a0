// The stored contents of the history in .verlauf/daten: the contents one scan
// of the game files stores go into one pack file, written and synced once; the
// index `verzeichnis` says in which pack and where each content is. The single
// content files of older history folders are still read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vardun {

// Writes bytes to path through the storage layer's durable write
// (platform/durable_file.h). Throws GameError when it cannot be written.
void WriteDurably(const std::filesystem::path& path, std::string_view bytes);
// Syncs a folder, so that the names renamed or made in it last; throws
// GameError when the disk refuses.
void SyncFolder(const std::filesystem::path& dir);

// A file descriptor of the history's files, closed with the scope.
struct OpenFd {
  explicit OpenFd(int f) : fd(f) {}
  ~OpenFd();
  OpenFd(const OpenFd&) = delete;
  OpenFd& operator=(const OpenFd&) = delete;
  const int fd;
};

class ContentStore {
 public:
  // `dataFolder` is .verlauf/daten; nothing is read before the first use.
  explicit ContentStore(std::filesystem::path dataFolder);

  // True when the content is stored: indexed in a pack that holds it, or an
  // older single content file.
  bool Has(const std::string& content);
  // The bytes of a stored content; nullopt when it is missing (its pack gone
  // or too short, no single file either).
  std::optional<std::string> Read(const std::string& content);

  // Collects a content for the next pack, unless it is stored or collected
  // already.
  void Add(const std::string& content, std::string_view bytes);
  // Writes the collected contents as one pack (temporary file, write, sync,
  // rename, folder synced), then their index lines (one append, synced).
  // Only then may a state name them. Throws GameError when it cannot.
  void Flush();

  // Keeps the contents `used` names: the index loses every other line
  // (rewritten through a temporary file), and the packs no line names any
  // more go, as do the single content files, stray temporary files and
  // anything else in the folder that is not used.
  void KeepOnly(const std::set<std::string>& used);

 private:
  struct Place {
    uint64_t pack = 0;    // paket-N
    uint64_t offset = 0;  // of the content's first byte
  };
  void LoadIndex();
  // The size of pack N, or nullopt when it is missing (asked once).
  std::optional<uint64_t> PackSize(uint64_t pack);
  // Where the content is in a pack that holds all its bytes; nullptr when
  // it is not indexed so.
  const Place* Packed(const std::string& content);
  std::filesystem::path PackPath(uint64_t pack) const;
  std::filesystem::path IndexPath() const;

  std::filesystem::path folder_;
  bool loaded_ = false;
  std::map<std::string, Place> index_;  // content name -> place (last line wins)
  uint64_t lastPack_ = 0;               // the highest pack any index line names
  uint64_t indexBytes_ = 0;             // the index's size when read or last appended
  uint64_t indexWhole_ = 0;             // up to the end of its last complete line
  uint64_t indexLines_ = 0;             // its complete lines, also those out of form
  std::map<uint64_t, std::optional<uint64_t>> packSizes_;
  // The next pack: its bytes, the places of its contents.
  std::string pending_;
  std::map<std::string, uint64_t> pendingPlaces_;
};

}  // namespace vardun
