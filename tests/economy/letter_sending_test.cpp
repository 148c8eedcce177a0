// `letters --send` through a real mail path: msmtp as the sendmail
// interface, a local SMTP server (aiosmtpd) as the other end, on a game after
// two whole turns. What arrives is parsed and compared with the letters and
// the realms' files; a refused recipient is sent on the next run, and nothing
// goes out twice unless asked for.
#include "economy/letter_sending.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "devices/psf_font.h"
#include "gamefiles/map_store.h"
#include "gamefiles/territory_file.h"
#include "map/player_map.h"
#include "platform/mail_message.h"
#include "platform/sent_mail_log.h"
#include "platform/text_file.h"
#include "shell/startup.h"
#include "support/played_game.h"
#include "support/png_read.h"
#include "support/run_vardun.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::RunVardun;
using test::SmtpSink;
using test::TempDir;

const std::map<char, std::string> kPlayers = {
    {'H', "hagen@example.org"}, {'J', "jorinde@example.org"}, {'L', "lothar@example.org"}};

bool FontsInstalled() {
  std::string problem;
  return SystemCellFont(problem) != nullptr;
}

// A copy of the played game whose players H, J and L have addresses and
// whose letters go through the sink.
std::filesystem::path MailGame(const TempDir& tmp, const SmtpSink& sink) {
  const auto game = test::CopyPlayedGame(tmp);
  std::string toml =
      "[letters]\n"
      "sender = { name = \"Spielleitung\", address = \"sl@vardun.example\" }\n"
      "sendmail = " +
      sink.SendmailToml() + "\n[letters.players]\n";
  for (const auto& [realm, address] : kPlayers)
    toml += std::string(1, realm) + " = { address = \"" + address + "\" }\n";
  tmp.Write("game/vardun.toml", toml);
  return game;
}

test::RunResult Letters(const TempDir& tmp, const std::filesystem::path& game,
                        const std::string& extra = "") {
  return RunVardun(
      "--game-dir " + game.string() + " letters " + (tmp / "briefe").string() + " --send" + extra,
      tmp);
}

// The realm each received message was sent to, by its recipient.
char RealmOf(const SmtpSink::Received& m) {
  for (const auto& [realm, address] : kPlayers)
    if (m.recipients == std::vector<std::string>{address}) return realm;
  return '?';
}

TEST(LettersSend, EveryPlayerGetsHisLetterAndHisOwnMap) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  TempDir tmp;
  SmtpSink sink(tmp / "smtp");
  const auto game = MailGame(tmp, sink);
  ASSERT_FALSE(game.empty());
  const GameDir dir(game);
  const auto r = Letters(tmp, game);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  for (char realm : {'H', 'J', 'L'})
    EXPECT_NE(r.out.find(std::string("Reich ") + realm), std::string::npos) << r.out;
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), kPlayers.size());

  const OpenMap map(dir, FileAccess::kReadOnly);
  const int turn = *ReadTurnNumber(dir);
  std::set<std::string> ids;
  for (const auto& m : received) {
    const char realm = RealmOf(m);
    SCOPED_TRACE(std::string("realm ") + realm);
    ASSERT_NE(realm, '?');
    const auto mail = ParseMail(m.bytes);
    ASSERT_TRUE(mail);
    ids.insert(mail->messageId);
    EXPECT_EQ(mail->from.address, "sl@vardun.example");
    EXPECT_EQ(mail->to.address, kPlayers.at(realm));
    EXPECT_NE(mail->subject.find(std::string("Reich ") + realm), std::string::npos)
        << mail->subject;
    const auto letter = ReadTextLines(dir, std::string("brief.") + realm);
    ASSERT_TRUE(letter);
    EXPECT_EQ(mail->body, LetterToUtf8(*letter));
    ASSERT_EQ(mail->attachments.size(), 1u);
    EXPECT_EQ(mail->attachments[0].fileName, std::string("karte.") + realm + ".png");
    EXPECT_EQ(mail->attachments[0].bytes, tmp.Read(std::string("briefe/karte.") + realm + ".png"));

    // The map that arrived: the realm's own fields framed as its own, every
    // field of another realm that it does not know dark.
    tmp.Write("got.png", mail->attachments[0].bytes);
    test::Picture pic;
    ASSERT_TRUE(test::ReadPng(tmp / "got.png", pic));
    const RealmLetter letterOf = *RealmLetter::From(realm);
    const MapWindow window = WindowOf(ReadRealmKnowledge(dir, map, letterOf, turn, ""));
    std::set<int> known;
    TerritoryFile territory(dir, letterOf, FileAccess::kReadOnly);
    int own = 0, hidden = 0;
    for (int i = 2; i <= territory.lastRecord(); ++i) {
      const auto e = territory.Read(i);
      known.insert(e->mapRecord.value());
      if (e->seenOwner != realm) continue;
      const FieldPlace p = PlayerMapField(window, e->mapRecord.value(), kPlayerMapDefaultScale);
      EXPECT_EQ(pic.at(p.x + p.side - 1, p.y), (Rgb{0xFF, 0x20, 0xFF})) << e->mapRecord;
      ++own;
    }
    for (int t = 1; t <= kMapRecords; ++t) {
      const auto f = map.Read(MapRecordNo(t));
      if (!f || !f->HasOwner() || f->owner == realm || known.count(t)) continue;
      const FieldPlace p = PlayerMapField(window, t, kPlayerMapDefaultScale);
      if (p.side == 0) continue;
      EXPECT_EQ(pic.at(p.x + p.side / 2, p.y + p.side / 2), (Rgb{0x24, 0x24, 0x2C})) << t;
      ++hidden;
    }
    EXPECT_GT(own, 0);
    EXPECT_GT(hidden, 0);
  }
  // The history holds each send with the Message-ID that arrived.
  SentMailLog log(game);
  const auto sent = log.All();
  ASSERT_EQ(sent.size(), kPlayers.size());
  for (const SentMail& s : sent) {
    EXPECT_EQ(s.kind, kLetterMailKind);
    EXPECT_EQ(s.turn, turn);
    EXPECT_TRUE(ids.count(s.messageId)) << s.messageId;
  }

  // A second run writes the letters again and sends nothing.
  const auto again = Letters(tmp, game);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(sink.Messages().size(), kPlayers.size());
  EXPECT_NE(again.out.find("0 gesendet, 3 schon früher gesendet"), std::string::npos) << again.out;
}

TEST(LettersSend, ARefusedLetterGoesOnTheNextRunAndNoOtherTwice) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  TempDir tmp;
  SmtpSink sink(tmp / "smtp");
  const auto game = MailGame(tmp, sink);
  ASSERT_FALSE(game.empty());
  sink.Refuse({kPlayers.at('J')});
  auto r = Letters(tmp, game);
  EXPECT_EQ(r.status, 1) << r.out;
  // The transfer agent's own words, for J only.
  EXPECT_NE(r.err.find("Reich J an jorinde@example.org nicht gesendet"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("550 5.1.1 Postfach jorinde@example.org"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Reich H"), std::string::npos) << r.err;
  auto received = sink.Messages();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(RealmOf(received[0]), 'H');
  EXPECT_EQ(RealmOf(received[1]), 'L');

  sink.Refuse({});
  r = Letters(tmp, game);
  EXPECT_EQ(r.status, 0) << r.err;
  received = sink.Messages();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(RealmOf(received[2]), 'J');

  // On purpose: one realm again, and only that one.
  r = Letters(tmp, game, " --again L");
  EXPECT_EQ(r.status, 0) << r.err;
  received = sink.Messages();
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(RealmOf(received[3]), 'L');
  SentMailLog log(game);
  const int turn = *ReadTurnNumber(GameDir(game));
  ASSERT_TRUE(log.Last(kLetterMailKind, 'L', turn));
  EXPECT_EQ(log.Last(kLetterMailKind, 'L', turn)->messageId,
            ParseMail(received[3].bytes)->messageId);
  EXPECT_EQ(log.All().size(), 4u);
}

TEST(LettersSend, NothingIsSentUnlessEveryLetterWasWritten) {
  ASSERT_TRUE(FontsInstalled()) << "the console fonts (console-setup-linux) are needed";
  TempDir tmp;
  SmtpSink sink(tmp / "smtp");
  const auto game = MailGame(tmp, sink);
  ASSERT_FALSE(game.empty());
  struct Case {
    const char* what;
    std::string args;
    int status;
    const char* says;
  };
  tmp.Write("datei", "keine Verzeichnis\n");
  const Case cases[] = {
      {"the letters' folder cannot be made",
       " letters " + (tmp / "datei/briefe").string() + " --send", 2, "nicht anlegen"},
      {"a realm to send again without a message",
       " letters " + (tmp / "b1").string() + " --send --again A", 2, "--again A"},
      {"again without sending", " letters " + (tmp / "b2").string() + " --again J", 2,
       "nur mit --send"},
      {"again names no realm", " letters " + (tmp / "b3").string() + " --send --again jj", 2,
       "Großbuchstabe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = RunVardun("--game-dir " + game.string() + c.args, tmp);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_TRUE(sink.Messages().empty());
  EXPECT_TRUE(SentMailLog(game).All().empty());
  // A transfer agent that is not there fails every letter and records none.
  std::string toml = tmp.Read("game/vardun.toml");
  const std::size_t at = toml.find("sendmail = ");
  toml.replace(at, toml.find('\n', at) - at, "sendmail = \"/kein/sendmail -t\"");
  tmp.Write("game/vardun.toml", toml);
  const auto r = Letters(tmp, game);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("/kein/sendmail: No such file"), std::string::npos) << r.err;
  EXPECT_TRUE(SentMailLog(game).All().empty());
}

}  // namespace
}  // namespace vardun
