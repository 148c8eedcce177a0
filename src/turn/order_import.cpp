/*
 * Reads players' order mails from the given sources, files the newest valid one of each realm, and
 * prepares an answer for those filed or refused. Sort first judges every mail on its own;
 * ImportOrders then picks the winners, files their sections, runs the check over the result, and
 * extends the record of mails read. Only after these changes are committed are the answers written
 * and, if so configured, sent. A dry run takes the same path up to the commit, so its summary
 * shows real counts and findings. The MailCase entries carry the state from step to step.
 */
#include "turn/order_import.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <system_error>

#include "gamefiles/map_store.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/history.h"
#include "platform/mail_source.h"
#include "platform/send_mail.h"
#include "platform/text_file.h"
#include "turn/order_answer.h"
#include "turn/order_filing.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

// Used on both sides of comparisons that should ignore case. The cast to unsigned char is needed
// because tolower is undefined for negative values, which bytes of UTF-8 letters can be.
std::string LowerAscii8(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A stable stand-in for a mail without a usable Message-ID: FNV-1a of its
// bytes.
std::string IdOfBytes(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  static const char* hex = "0123456789abcdef";
  std::string id = "ohne-id-";
  // Sixteen digits from the top four bits down, leading zeros included. The same bytes give the
  // same id, so such a mail is recognised in a later run, and the id has no space that would split
  // it in the record.
  for (int i = 60; i >= 0; i -= 4) id += hex[(h >> i) & 15];
  return id;
}

std::string DateText(std::time_t t) {
  // 0 is the mark for a mail without a date, not the first second of 1970.
  if (t == 0) return "ohne Datum";
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
  return buf;
}

// The realm letter after "Reich " in a subject, if it names one.
std::optional<char> SubjectRealm(const std::string& subject) {
  const std::string lower = LowerAscii8(subject);
  for (std::size_t at = lower.find("reich"); at != std::string::npos;
       at = lower.find("reich", at + 1)) {
    // The word must stand alone: in "Königreich A" a letter comes before "reich", so the search
    // goes on behind it.
    if (at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]))) continue;
    std::size_t i = at + 5;
    if (i >= lower.size() || lower[i] != ' ') continue;
    while (i < lower.size() && lower[i] == ' ') ++i;
    // A single letter counts only if no letter or digit follows: "Reich b" and "reich B: Zug" give
    // B, "Reich Berg" and "Reich b2" give nothing. The first match in the subject wins.
    if (i < lower.size() && std::isalpha(static_cast<unsigned char>(lower[i])) &&
        (i + 1 == lower.size() || !std::isalnum(static_cast<unsigned char>(lower[i + 1]))))
      return static_cast<char>(std::toupper(static_cast<unsigned char>(lower[i])));
  }
  return std::nullopt;
}

// One line of eingang.dat: realm, turn, the mail's date, whether its orders
// were filed ("E") or not ("-"), its Message-ID.
struct Received {
  char realm = ' ';
  int turn = 0;
  std::time_t date = 0;
  bool filed = false;
  std::string id;
};

std::vector<Received> ReadRecord(const GameDir& dir, std::vector<std::string>& lines) {
  std::vector<Received> out;
  auto raw = ReadTextLines(dir, kMailRecordFile);
  if (!raw) return out;
  // All lines are handed back untouched, including those skipped below, because ImportOrders
  // writes the whole record again and would otherwise drop them.
  lines = *raw;
  for (std::size_t i = 1; i < raw->size(); ++i) {
    const Words w = SplitLine((*raw)[i]);
    Received r;
    if (w[1].size() != 1 || w[5] == "-") continue;
    r.realm = w[1][0];
    r.turn = std::atoi(w[2].c_str());
    r.date = static_cast<std::time_t>(std::atoll(w[3].c_str()));
    r.filed = w[4] == "E";
    r.id = w[5];
    out.push_back(std::move(r));
  }
  return out;
}

// kFiled and kAnswered get an answer, the latter with the reason for the refusal. kSuperseded lost
// to another mail of the same realm in this run; it is recorded but not answered. kSetAside is
// neither recorded nor answered.
enum class Outcome { kFiled, kAnswered, kSuperseded, kSetAside };

// What is known of one mail, filled by Sort and completed by ImportOrders. The winners map points
// into the vector of these, so that vector must not grow or be reordered once the winners are
// chosen.
struct MailCase {
  std::size_t seq = 0;
  std::string where;
  IncomingMail mail;
  std::string id;
  std::optional<RealmLetter> realm;
  OrderSections sections;
  Outcome outcome = Outcome::kSetAside;
  std::string reason;   // UTF-8: why it was set aside or answered without filing
  bool record = false;  // goes into eingang.dat
  std::array<int, kOrderSectionCount> counts{-1, -1, -1, -1, -1};
  std::vector<OrderNote> notes;
  // Stays empty for a mail without an answer; the summary tests this.
  std::string answerFile;
  bool fromAttachment = false;  // the orders stand in the text attachment
};

// The summary's form of text from a mail: no control characters.
std::string Shown(const std::string& s) {
  std::string out;
  // Without the cast, bytes above 127 would be negative where char is signed, and UTF-8 letters
  // would turn into blanks.
  for (char c : s) out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  return out;
}

// Reads every mail and decides what becomes of it, before anything is filed.
void Sort(MailCase& m, const RawMail& raw, const OrdersRequest& r,
          const std::vector<Received>& record, const std::set<std::string>& seenNow) {
  // The outcome is still kSetAside here, so a return before record is set leaves the mail without
  // an answer and without a trace in eingang.dat.
  if (!raw.problem.empty()) {
    m.reason = raw.problem;
    return;
  }
  if (raw.tooLarge) {
    // The shift by 20 turns bytes into whole megabytes, rounding down: 5242880 gives 5.
    m.reason = "die Mail ist größer als " + std::to_string(r.limits.maxBytes >> 20) + " MB";
    return;
  }
  m.mail = ReadIncomingMail(raw.bytes, r.limits);
  m.id = !m.mail.messageId.empty() ? m.mail.messageId : IdOfBytes(raw.bytes);
  // One player may play several realms: then the subject says which.
  std::string realmsOfSender;
  // Collects one letter per realm that has this address. Only the address from the player list is
  // lowered, so the match relies on fromAddress being in lower case already.
  for (const auto& [letter, address] : r.players)
    if (!m.mail.fromAddress.empty() && LowerAscii8(address.address) == m.mail.fromAddress)
      realmsOfSender += letter;
  const std::optional<char> named = SubjectRealm(m.mail.subject);
  // This realm may be provisional. A sender with A and C whose subject names B gets A here, only
  // so that there is a realm to answer for; the checks on the subject further down then refuse the
  // mail.
  if (realmsOfSender.size() == 1)
    m.realm = RealmLetter::From(realmsOfSender[0]);
  else if (named && realmsOfSender.find(*named) != std::string::npos)
    m.realm = RealmLetter::From(*named);
  else if (realmsOfSender.size() > 1)
    m.realm = RealmLetter::From(realmsOfSender[0]);
  // A sender who matches no player is only listed in the summary with a reason; no answer goes out
  // to him.
  if (!m.realm) {
    if (!m.mail.fromAddress.empty())
      m.reason = "unbekannter Absender " + Shown(m.mail.fromAddress);
    else
      m.reason = m.mail.problem.empty() ? "die Mail hat keinen Absender" : m.mail.problem;
    return;
  }
  // Refused and superseded mails are in the record as well, so reading the same mailbox again does
  // not answer them a second time.
  for (const Received& rec : record)
    if (rec.id == m.id) {
      m.reason = "schon eingelesen";
      return;
    }
  // Catches the same mail lying in two sources of one run. The set holds only mails that were to
  // be recorded, so a copy set aside earlier does not block this one.
  if (seenNow.count(m.id) != 0) {
    m.reason = "dieselbe Mail (Message-ID) steht schon weiter vorn";
    return;
  }
  // An empty game name switches this test off. Otherwise the name may stand anywhere in the
  // subject, in upper or lower case.
  if (!r.game.empty() &&
      LowerAscii8(m.mail.subject).find(LowerAscii8(r.game)) == std::string::npos) {
    m.reason = "der Betreff nennt nicht das Spiel \"" + r.game + "\"";
    return;
  }
  // From here on the mail counts as a player's: any further return leaves a record line and an
  // answer with the reason. Both dereference m.realm, so this must stay behind the test that a
  // realm was found.
  m.record = true;
  m.outcome = Outcome::kAnswered;
  if (!m.mail.problem.empty()) {
    m.reason = m.mail.problem;
    return;
  }
  // With several realms the subject has to name one of them. If it does, that realm was chosen
  // above and the two letters agree; a missing or foreign letter ends here.
  if (realmsOfSender.size() > 1 && (!named || *named != m.realm->value())) {
    std::string list;
    for (char c : realmsOfSender) list += std::string(list.empty() ? "" : ", ") + c;
    m.reason = "die Absenderadresse gehört zu den Reichen " + list +
               "; der Betreff muss das Reich nennen (\"Reich " + realmsOfSender.substr(0, 1) +
               "\")";
    return;
  }
  // Reached with a differing letter only when the address has a single realm: the sender of A
  // writing "Reich B" is refused instead of having the orders filed for A.
  if (named && *named != m.realm->value()) {
    m.reason = std::string("der Betreff nennt Reich ") + *named +
               ", die Absenderadresse gehört zu Reich " + m.realm->text();
    return;
  }
  if (m.mail.body == MailBody::kHtmlOnly) {
    m.reason = "die Mail enthält nur HTML; bitte schicke die Befehle als reinen Text";
    return;
  }
  if (m.mail.body == MailBody::kNone) {
    m.reason = "die Mail enthält keinen Text";
    return;
  }
  m.sections = SplitOrderSections(m.mail.lines);
  // The attachment is tried only if the body has no section at all, so sections of the two are not
  // mixed. The flag also decides which text the answer quotes, since line numbers then count in
  // the attachment.
  if (!m.sections.Any() && m.mail.hasAttachment) {
    m.sections = SplitOrderSections(m.mail.attachmentLines);
    m.fromAttachment = true;
  }
  if (!m.sections.Any()) {
    m.reason = "in der Mail steht kein Abschnitt ZUG, RÜST, BAU, TELE1 oder TELE2";
    return;
  }
  // This test comes first because the comparison below dereferences the turn. An order mail
  // without a turn line is refused, not taken to be for the current turn.
  if (!m.sections.turn) {
    m.reason = "die Zeile \"Spielzug " + std::to_string(r.ordersTurn) + "\" fehlt";
    return;
  }
  if (m.sections.turnsDisagree) {
    m.reason = "die Mail nennt mehrere Spielzüge";
    return;
  }
  if (*m.sections.turn != r.ordersTurn) {
    m.reason = "die Befehle sind für Spielzug " + std::to_string(*m.sections.turn) +
               ", eingelesen wird Spielzug " + std::to_string(r.ordersTurn);
    return;
  }
  // The only place that sets kFiled, so a filed mail has passed all the tests above. It may still
  // lose to another mail when the winners are chosen.
  m.outcome = Outcome::kFiled;
}

// The realm whose lines a game file's line is among, for the files a realm
// files by its letter.
std::optional<RealmLetter> RealmOfFile(const std::string& file) {
  const std::string lower = LowerAscii8(file);
  for (const char* base : {"zug.", "ruest."}) {
    const std::size_t n = std::string_view(base).size();
    // Exactly one character may follow the dot: "ZUG.A" gives realm A, "zug.dat" nothing. For the
    // shared files the result is nullopt, and the realm has to come from the origin of the line.
    if (lower.size() == n + 1 && lower.compare(0, n, base) == 0)
      return RealmLetter::From(
          static_cast<char>(std::toupper(static_cast<unsigned char>(lower[n]))));
  }
  return std::nullopt;
}

int SectionOfFile(const std::string& file) {
  const std::string lower = LowerAscii8(file);
  if (lower.rfind("zug.", 0) == 0) return static_cast<int>(OrderSection::kZug);
  if (lower.rfind("ruest.", 0) == 0) return static_cast<int>(OrderSection::kRuest);
  if (lower == "bau.dat") return static_cast<int>(OrderSection::kBau);
  if (lower == "tele1.dat") return static_cast<int>(OrderSection::kTele1);
  if (lower == "tele2.dat") return static_cast<int>(OrderSection::kTele2);
  // Files that no section goes to; AddFindings drops findings about them.
  return -1;
}

// The check's findings for the lines the mails filed, each with its mail
// line, into the notes of the mail that filed it.
void AddFindings(const std::vector<Finding>& findings, const OrderFiling& filing,
                 std::map<char, MailCase*>& winners) {
  for (const Finding& f : findings) {
    const int section = SectionOfFile(f.file);
    if (section < 0) continue;
    std::optional<RealmLetter> realm = RealmOfFile(f.file);
    int mailLine = 0;
    if (f.line > 0) {
      auto origin = filing.OriginOf(f.file, f.line);
      if (!origin) continue;
      // The letter in the file name takes precedence; only lines of shared files need the realm
      // they were filed under.
      if (!realm) realm = origin->realm;
      mailLine = origin->mailLine;
    }
    if (!realm) continue;
    auto w = winners.find(realm->value());
    // A finding is passed on only if the mail brought this section. Trouble in older orders that
    // the mail left alone is not reported as his.
    if (w == winners.end() || w->second->counts[static_cast<std::size_t>(section)] < 0) continue;
    w->second->notes.push_back({f.file, mailLine, f.severity, f.message});
  }
}

// The first free answer file of the realm in the folder: antwort.A.eml,
// antwort.A.2.eml, ...
fs::path AnswerPath(const fs::path& folder, RealmLetter realm, std::set<fs::path>& taken) {
  for (int n = 1;; ++n) {
    const fs::path p =
        folder / ("antwort." + realm.text() + (n > 1 ? "." + std::to_string(n) : "") + ".eml");
    std::error_code ec;
    // The set is needed besides the disk because answers are written only later: two mails of
    // realm A in one run would otherwise both get antwort.A.eml.
    if (!fs::exists(p, ec) && taken.insert(p).second) return p;
  }
}

// " (gesendet)" or " (nicht gesendet)" after an answer when answers are
// sent; in a dry run, that it was not written.
std::string SentNote(const OrdersRequest& r, const std::map<fs::path, std::string>& failures,
                     const std::string& file) {
  if (r.dryRun) return " (nicht geschrieben: Probelauf)";
  if (r.sendmail.empty()) return {};
  return failures.count(file) != 0 ? " (nicht gesendet)" : " (gesendet)";
}

const char* SeverityText(Severity s) {
  return s == Severity::kError ? "Fehler" : s == Severity::kWarning ? "Warnung" : "Hinweis";
}

}  // namespace

// Returns 2 if the run could not be done or an answer was not written or sent, 1 if the notes
// contain errors, otherwise 0. A 2 because of an answer comes after the orders have been
// committed, so it does not mean that nothing was filed.
int ImportOrders(const GameDir& dir, const OrdersRequest& r, std::ostream& out, std::ostream& err) {
  if (r.players.empty()) {
    err << "vardun orders: In vardun.toml stehen keine Spieler ([letters.players]).\n";
    return 2;
  }
  if (!dir.Exists(kLandFile) || !dir.Exists(kIndexFile)) {
    err << "vardun orders: Im Spielverzeichnis fehlen land.dat oder index.dat.\n";
    return 2;
  }

  // All sources are tested before the first mail is read, so one mistyped path stops the run while
  // nothing has changed.
  for (const fs::path& source : r.sources) {
    std::error_code ec;
    if (!fs::exists(source, ec)) {
      err << "vardun orders: " << source.string() << " gibt es nicht.\n";
      return 2;
    }
  }

  std::vector<std::string> recordLines;
  const std::vector<Received> record = ReadRecord(dir, recordLines);

  // Every mail of every source, in order; none stops the others.
  std::vector<MailCase> cases;
  std::set<std::string> seenNow;
  for (const fs::path& source : r.sources) {
    for (RawMail& raw : ReadMailSource(source, r.limits.maxBytes)) {
      MailCase m;
      m.seq = cases.size();
      m.where = raw.where;
      try {
        Sort(m, raw, r, record, seenNow);
      } catch (const std::exception& e) {
        // Sort may have filled in half of the case before it threw. Starting over drops a realm or
        // record flag already set, so the mail is set aside rather than recorded.
        m = MailCase{};
        m.seq = cases.size();
        m.where = raw.where;
        m.reason = "die Mail lässt sich nicht lesen";
      }
      if (m.record) seenNow.insert(m.id);
      cases.push_back(std::move(m));
    }
  }

  // The last mail of each player wins: by its date, then by its place.
  std::map<char, MailCase*> winners;
  for (MailCase& m : cases) {
    if (m.outcome != Outcome::kFiled) continue;
    MailCase*& w = winners[m.realm->value()];
    // With equal dates the later place wins, hence >=. Dates 100, 300, 200 leave the second mail;
    // a mail without a date has 0 and loses to any with a later one.
    if (w == nullptr || m.mail.date >= w->mail.date) w = &m;
  }
  // A second pass, because the reason names the final winner's date, which is not known until all
  // mails have been compared.
  for (MailCase& m : cases) {
    if (m.outcome != Outcome::kFiled) continue;
    MailCase* w = winners[m.realm->value()];
    if (w != &m) {
      m.outcome = Outcome::kSuperseded;
      m.reason = "ersetzt durch die Mail vom " + DateText(w->mail.date);
    }
  }
  // A mail older than the one already filed for the realm does not replace it.
  for (auto it = winners.begin(); it != winners.end();) {
    MailCase& m = *it->second;
    // -1 means no mail has been filed for this realm and turn yet. With 500 in the record a mail
    // dated 400 is refused, while another one dated 500 may still replace the orders.
    std::time_t newest = -1;
    for (const Received& rec : record)
      if (rec.filed && rec.realm == m.realm->value() && rec.turn == r.ordersTurn)
        newest = std::max(newest, rec.date);
    if (newest >= 0 && m.mail.date < newest) {
      m.outcome = Outcome::kAnswered;
      m.reason = "eine neuere Mail (vom " + DateText(newest) + ") ist schon eingetragen";
      // Once erased, the realm gets nothing filed in this run, and the summary lists it among
      // those without a filed mail. erase returns the next position, so the loop must not step on
      // as well.
      it = winners.erase(it);
    } else {
      ++it;
    }
  }

  std::vector<std::string> notices;
  int errors = 0;
  std::vector<std::pair<fs::path, std::string>> answers;
  try {
    std::optional<History> history;
    int entry = 0;
    if (!r.dryRun) {
      // The history entry is opened before the first change to the game and closed only after the
      // commit, so a run that breaks off in between can be told from a finished one.
      history.emplace(dir.root());
      entry = history->Begin("vardun orders", r.gameTurn);
    }
    try {
      // Has to exist before filing.Write and the record are written: the changes become final only
      // with Commit below, which a dry run leaves out.
      CommandFiles files(dir);
      OrderFiling filing(dir, r.ordersTurn);
      std::vector<RealmLetter> realms;
      for (auto& [letter, m] : winners) {
        m->counts = filing.File(*m->realm, m->sections, m->notes);
        realms.push_back(*m->realm);
      }
      filing.Write();
      notices = filing.notices();
      // The check works on the game directory, so it must follow filing.Write to see the new
      // orders. Its findings join the notes that File already made about characters and dropped
      // lines.
      if (!realms.empty()) AddFindings(CheckTurnInputs(dir, realms, r.gameTurn), filing, winners);

      std::vector<std::string> newRecord = recordLines;
      if (newRecord.empty()) newRecord.push_back("Eingelesene Mails");
      bool recorded = false;
      // Refused and superseded mails are recorded with "-": this keeps them from being read again,
      // but their dates do not count when a later run looks for the newest filed mail.
      for (const MailCase& m : cases)
        if (m.record) {
          newRecord.push_back(m.realm->text() + " " + std::to_string(r.ordersTurn) + " " +
                              std::to_string(static_cast<long long>(m.mail.date)) + " " +
                              (m.outcome == Outcome::kFiled ? "E" : "-") + " " + m.id);
          recorded = true;
        }
      if (recorded) WriteTextFile(dir, kMailRecordFile, newRecord);

      // The answers, one per mail of a known player that was read.
      std::set<fs::path> taken;
      for (MailCase& m : cases) {
        if (m.outcome != Outcome::kFiled && m.outcome != Outcome::kAnswered) continue;
        std::sort(m.notes.begin(), m.notes.end(),
                  [](const OrderNote& a, const OrderNote& b) { return a.mailLine < b.mailLine; });
        for (const OrderNote& n : m.notes) errors += n.severity == Severity::kError;
        const MailAddress& player = r.players.at(m.realm->value());
        AnswerContent a(*m.realm);
        a.turn = r.ordersTurn;
        a.playerName = player.name;
        if (m.outcome != Outcome::kFiled) a.refusal = m.reason;
        a.counts = m.counts;
        a.notes = m.notes;
        // Must be the text Sort split into sections, or the notes would quote lines of the wrong
        // text.
        a.mailLines = m.fromAttachment ? m.mail.attachmentLines : m.mail.lines;
        if (m.fromAttachment) a.attachmentName = m.mail.attachmentName;
        a.signature = r.sender.name;
        MailText mail;
        mail.from = r.sender;
        mail.to = player;
        mail.subject = AnswerSubject(m.mail.subject, r.ordersTurn, *m.realm);
        mail.body = AnswerText(a);
        mail.date = r.now;
        // The mail's own Message-ID, not m.id: an id made from the bytes would refer to a mail the
        // player's program does not know.
        mail.inReplyTo = m.mail.messageId;
        mail.references = m.mail.references;
        const fs::path path = AnswerPath(r.repliesDir, *m.realm, taken);
        m.answerFile = path.string();
        // Only composed here. Writing waits until the commit has succeeded, so no player is told
        // of orders that were not filed.
        answers.emplace_back(path, ComposeMail(mail));
      }
      if (!r.dryRun) files.Commit();
    } catch (...) {
      if (history) {
        try {
          // A failure here is swallowed so that the error that stopped the run is the one
          // reported. The throw below passes that error on to the outer handler, which turns a
          // GameError into exit code 2.
          history->Abandon(entry);
        } catch (const GameError&) {
          // Still marked running: the next start takes the game back.
        }
      }
      throw;
    }
    if (history) history->End(entry);
  } catch (const GameError& e) {
    err << "vardun orders: " << Cp437ToUtf8(e.what()) << "\n";
    return 2;
  }

  bool answersFailed = false;
  std::map<fs::path, std::string> sendFailures;  // answer file -> why it was not sent
  if (!r.dryRun && !answers.empty()) {
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, writing the first answer fails
    // and is reported there.
    fs::create_directories(r.repliesDir, ec);
    for (const auto& [path, bytes] : answers) {
      try {
        WriteFileDurably(dir.fs(), path, bytes);
      } catch (const GameError& e) {
        err << "vardun orders: " << path.string() << " lässt sich nicht schreiben ("
            << Cp437ToUtf8(e.what()) << ").\n";
        answersFailed = true;
        // An answer that could not be written is not sent either, and the loop goes on with the
        // next player's. A failed sending leaves the file in the folder.
        continue;
      }
      if (r.sendmail.empty()) continue;
      const SendResult sent = SendMail(r.sendmail, bytes);
      if (!sent.sent) {
        sendFailures[path] = sent.message;
        err << "vardun orders: " << path.string() << " wurde nicht gesendet: " << sent.message
            << "\n";
        answersFailed = true;
      }
    }
  }

  // The summary.
  out << (r.dryRun ? "Probelauf (nichts wird geschrieben): " : "")
      << "Befehle aus Mails für Spielzug " << r.ordersTurn << "\n";
  int filed = 0;
  // What is left in winners are exactly the mails with outcome kFiled; the loop after this one
  // lists all the others with their reasons.
  for (const auto& [letter, m] : winners) {
    ++filed;
    out << "\nReich " << letter << ": Mail von " << Shown(m->mail.fromAddress) << ", "
        << DateText(m->mail.date) << " (" << m->where << ")\n  ";
    bool first = true;
    for (int k = 0; k < kOrderSectionCount; ++k) {
      const int n = m->counts[static_cast<std::size_t>(k)];
      if (n < 0) continue;
      out << (first ? "" : ", ") << SectionName(static_cast<OrderSection>(k)) << " " << n
          << (n == 1 ? " Zeile" : " Zeilen") << " in "
          << Cp437ToUtf8(SectionFile(static_cast<OrderSection>(k), *m->realm));
      first = false;
    }
    out << "\n";
    for (const OrderNote& n : m->notes) {
      out << "  " << Cp437ToUtf8(n.file);
      if (n.mailLine > 0) out << ", Zeile " << n.mailLine << " der Mail";
      out << ": " << SeverityText(n.severity) << ": " << Cp437ToUtf8(n.message) << "\n";
    }
    out << "  Antwort: " << m->answerFile << SentNote(r, sendFailures, m->answerFile) << "\n";
  }
  bool heading = false;
  for (const MailCase& m : cases) {
    if (m.outcome == Outcome::kFiled) continue;
    if (!heading) out << "\nNicht eingetragen:\n";
    heading = true;
    out << "  " << m.where;
    if (m.realm) out << " (Reich " << m.realm->text() << ", " << DateText(m.mail.date) << ")";
    out << ": " << m.reason;
    if (!m.answerFile.empty())
      out << "; Antwort: " << m.answerFile << SentNote(r, sendFailures, m.answerFile);
    out << "\n";
  }
  // Realms whose mail was refused appear here too, since only filed ones are still in winners.
  std::string silent;
  for (const auto& [letter, player] : r.players)
    if (winners.count(letter) == 0) silent += std::string(silent.empty() ? "" : ", ") + letter;
  if (!silent.empty()) out << "\nOhne eingetragene Mail: " << silent << "\n";
  for (const std::string& n : notices) out << "\n" << Cp437ToUtf8(n) << "\n";
  out << "\n"
      << filed << (filed == 1 ? " Reich" : " Reiche") << " eingetragen, "
      << cases.size() - static_cast<std::size_t>(filed)
      << (cases.size() - static_cast<std::size_t>(filed) == 1 ? " Mail" : " Mails")
      << " nicht eingetragen, " << errors << " Fehler.\n";
  // A lost answer outranks errors in the orders, because the player does not learn of his findings
  // without it.
  if (answersFailed) return 2;
  return errors > 0 ? 1 : 0;
}

}  // namespace vardun
