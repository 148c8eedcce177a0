/*
 * Hands the written messages to the transfer agent one by one and keeps a log that stops repeats.
 * Each message passes the same steps: look up the log by realm and turn, read and parse the file,
 * send, record. A failure to read or send is counted and the loop goes on, whereas an error thrown
 * by the log ends the run at once.
 */
#include "economy/letter_sending.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/mail_message.h"
#include "platform/send_mail.h"
#include "platform/sent_mail_log.h"

namespace vardun {
namespace {

// Local time, not UTC. With a four-digit year the text has 16 characters, well within the buffer.
std::string TimeText(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &tm);
  return text;
}

// Binary mode keeps the message's line ends as written. An empty file gives an empty string, not
// nullopt.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The transfer agent's words on one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

}  // namespace

int SendLetters(const GameDir& dir, const std::vector<WrittenLetter>& letters,
                const std::vector<std::string>& sendmail, int turn, const std::set<char>& again,
                std::ostream& out, std::ostream& err) {
  std::vector<const WrittenLetter*> mails;
  for (const WrittenLetter& l : letters)
    if (l.mail) mails.push_back(&l);
  // Checked before the first send and before the test for an empty list, so a wrong realm gives
  // status 2 even when there is nothing to mail.
  for (char realm : again) {
    bool found = false;
    for (const WrittenLetter* l : mails) found = found || l->realm == realm;
    if (!found) {
      err << "vardun: --again " << realm << ": Reich " << realm
          << " hat in diesem Lauf keinen Brief mit Adresse; nichts wurde versandt.\n";
      return 2;
    }
  }
  if (mails.empty()) {
    out << "Keine Briefe zu versenden: kein Reich hat eine Adresse in [letters.players].\n";
    return 0;
  }
  int failed = 0, sent = 0, skipped = 0;
  try {
    SentMailLog log(dir.root());
    const std::size_t total = mails.size();
    for (std::size_t i = 0; i < total; ++i) {
      const WrittenLetter& l = *mails[i];
      out << "Reich " << l.realm << " (" << i + 1 << "/" << total << ") an " << l.to << ": ";
      const auto before = log.Last(kLetterMailKind, l.realm, turn);
      if (before && !again.count(l.realm)) {
        out << "schon am " << TimeText(before->sentAt) << " gesendet (Message-ID <"
            << before->messageId << ">), nicht noch einmal\n";
        ++skipped;
        continue;
      }
      const auto eml = ReadWhole(l.file);
      // Parsed before sending because the log entry needs the Message-ID; what goes out is the
      // file's text unchanged.
      const auto parsed = eml ? ParseMail(*eml) : std::nullopt;
      if (!parsed) {
        out << "nicht gesendet\n";
        err << "vardun: Reich " << l.realm << ": " << l.file.string()
            << " lässt sich nicht als Nachricht lesen.\n";
        ++failed;
        continue;
      }
      // Shows the unfinished line for this realm while the transfer agent is at work.
      out.flush();
      const SendResult result = SendMail(sendmail, *eml);
      if (!result.sent) {
        out << "nicht gesendet\n";
        err << "vardun: Reich " << l.realm << " an " << l.to
            << " nicht gesendet: " << OneLine(result.message) << "\n";
        ++failed;
        continue;
      }
      // Recorded straight after its own send, so a later failure can't lose it. Failed messages
      // get no entry and are therefore tried again by the next run.
      log.Record({kLetterMailKind, l.realm, turn, parsed->messageId,
                  static_cast<int64_t>(std::time(nullptr))});
      out << "gesendet (Message-ID <" << parsed->messageId << ">)\n";
      ++sent;
    }
  } catch (const GameError& e) {
    err << "vardun: Das Protokoll der gesendeten Briefe: " << Cp437ToUtf8(e.what()) << "\n";
    return 1;
  }
  out << sent << " gesendet, " << skipped << " schon früher gesendet, " << failed
      << " nicht gesendet.\n";
  if (failed > 0) out << "Ein neuer Lauf mit --send sendet nur, was noch nicht gesendet ist.\n";
  // Skipped letters are no failure: 3 sent, 2 skipped and 0 failed gives 0.
  return failed > 0 ? 1 : 0;
}

}  // namespace vardun
