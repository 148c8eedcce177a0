/*
 * Stores and looks up sent messages in the table sent_mail of the game's history database. The
 * constructor opens the database and makes the table, so the other methods can rely on it. Last
 * and All select the same five columns in the order in which RowOf reads them.
 */
#include "platform/sent_mail_log.h"

#include "platform/history_database.h"

namespace vardun {
namespace {

// Runs at each opening, hence IF NOT EXISTS. The index is not unique: sending a letter again adds
// another row.
constexpr const char* kSentSchema = R"(
CREATE TABLE IF NOT EXISTS sent_mail(
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  realm TEXT NOT NULL,
  turn INTEGER NOT NULL,
  message_id TEXT NOT NULL,
  sent_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sent_mail_by_letter ON sent_mail(kind, realm, turn);
)";

// Columns count from 0 here, while bound parameters count from 1; an empty realm becomes a blank.
SentMail RowOf(const HistoryDatabase::Statement& row) {
  SentMail s;
  s.kind = row.Text(0);
  const std::string realm = row.Text(1);
  s.realm = realm.empty() ? ' ' : realm[0];
  s.turn = static_cast<int>(row.Int(2));
  s.messageId = row.Text(3);
  s.sentAt = row.Int(4);
  return s;
}

}  // namespace

SentMailLog::SentMailLog(const std::filesystem::path& gameDir)
    : db_(HistoryDatabase::Open(gameDir, true)) {
  db_->Transaction([](HistoryDatabase& db) { db.Exec(kSentSchema); });
}

// Defined here because unique_ptr needs the complete HistoryDatabase to delete it, and the header
// only declares that class.
SentMailLog::~SentMailLog() = default;

// The highest id is the newest row, so after a repeated send the later one is returned.
std::optional<SentMail> SentMailLog::Last(std::string_view kind, char realm, int turn) {
  HistoryDatabase::Statement q(*db_,
                               "SELECT kind, realm, turn, message_id, sent_at FROM sent_mail "
                               "WHERE kind = ?1 AND realm = ?2 AND turn = ?3 ORDER BY id DESC "
                               "LIMIT 1");
  q.Bind(1, kind).Bind(2, std::string_view(&realm, 1)).Bind(3, static_cast<int64_t>(turn));
  if (!q.Step()) return std::nullopt;
  return RowOf(q);
}

void SentMailLog::Record(const SentMail& sent) {
  db_->Transaction([&](HistoryDatabase& db) {
    HistoryDatabase::Statement insert(
        db,
        "INSERT INTO sent_mail(kind, realm, turn, message_id, sent_at) VALUES (?1, ?2, ?3, ?4, "
        "?5)");
    insert.Bind(1, sent.kind)
        .Bind(2, std::string_view(&sent.realm, 1))
        .Bind(3, static_cast<int64_t>(sent.turn))
        .Bind(4, sent.messageId)
        .Bind(5, sent.sentAt);
    insert.Run();
  });
}

std::vector<SentMail> SentMailLog::All() {
  HistoryDatabase::Statement q(
      *db_, "SELECT kind, realm, turn, message_id, sent_at FROM sent_mail ORDER BY id");
  std::vector<SentMail> out;
  while (q.Step()) out.push_back(RowOf(q));
  return out;
}

}  // namespace vardun
