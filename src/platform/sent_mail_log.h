// What was handed to the mail transfer agent, kept in a table of its own in
// the game's history database (.verlauf/verlauf.db): one row per message
// sent, with its kind ("brief" for a realm's letter), realm, turn,
// Message-ID and time. A message whose kind, realm and turn have a row was
// sent; the letters and the answers to the players' orders look here before
// they send, so that nothing goes out twice by mistake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardun {

class HistoryDatabase;

struct SentMail {
  std::string kind;  // "brief": a realm's letter
  char realm = ' ';
  int turn = 0;
  std::string messageId;  // without the angle brackets
  int64_t sentAt = 0;     // seconds since 1970 (UTC)
  friend bool operator==(const SentMail&, const SentMail&) = default;
};

class SentMailLog {
 public:
  // The log of the game in `gameDir`; the history folder and database are
  // made when missing. Throws GameError when the database cannot be used.
  explicit SentMailLog(const std::filesystem::path& gameDir);
  ~SentMailLog();
  SentMailLog(const SentMailLog&) = delete;
  SentMailLog& operator=(const SentMailLog&) = delete;

  // The last send of this kind, realm and turn; nullopt when it was never sent.
  std::optional<SentMail> Last(std::string_view kind, char realm, int turn);
  // Records one send, committed to the disk before it returns. Throws
  // GameError.
  void Record(const SentMail& sent);
  // Every send, oldest first.
  std::vector<SentMail> All();

 private:
  std::unique_ptr<HistoryDatabase> db_;
};

}  // namespace vardun
