#include "economy/letter_mail.h"

#include <gtest/gtest.h>

#include <sstream>

#include "map/map_fixture.h"
#include "platform/cp437.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

// A letter with umlauts, sharp s and box characters in code page 437, CR LF.
const std::string kLetterCp437 =
    "jetziger Stand der Heere:\r\n"
    "\xDA\xC4\xC4\xBF\r\n"  // ┌──┐
    "\xB3 Gr\x81\xE1"
    "e aus M\x94nchen\r\n"  // │ Grüße aus Mönchen
    "\xC0\xC4\xC4\xD9\r\n"  // └──┘
    "\tEnde\r\n"
    "\r\n"
    "Osmerath, Bewahrer von Vardun\r\n";
const std::string kLetterUtf8 =
    "jetziger Stand der Heere:\n"
    "┌──┐\n"
    "│ Grüße aus Mönchen\n"
    "└──┘\n"
    "\tEnde\n"
    "\n"
    "Osmerath, Bewahrer von Vardun\n";

const std::time_t kNow = 1798070400;  // 2026-12-24 00:00:00 UTC

struct MailRun {
  int status;
  std::string out, err;
};

// Stands in for the drawing of the maps (tested with the maps): bytes that
// name the realm; none for the realms of `failing`.
RealmMapMaker FakeMaps(std::string failing = "") {
  return [failing](RealmLetter realm, std::string& problem) -> std::optional<std::string> {
    if (failing.find(realm.value()) != std::string::npos) {
      problem = "die Schrift fehlt";
      return std::nullopt;
    }
    return "\x89PNG Karte " + realm.text();
  };
}

MailRun Write(const TempDir& game, const std::filesystem::path& outDir, int turn = 7,
              const RealmMapMaker& maps = FakeMaps()) {
  std::ostringstream out, err;
  const int status = WriteMailLetters(GameDir(game.path()), game / "vardun.toml", maps, outDir,
                                      turn, kNow, out, err);
  return {status, out.str(), err.str()};
}

TEST(LetterToUtf8, CodePage437BecomesUtf8WithLf) {
  EXPECT_EQ(LetterToUtf8({"\xC9\xCD\xBB \xB0\xB1\xB2 \x9E \xE0\xE1 \x84\x8E\x99\x9A", "", "a\x7F"}),
            "╔═╗ ░▒▓ ₧ αß äÄÖÜ\n\na\x7F\n");
}

TEST(LetterSubject, TurnRealmAndItsName) {
  EXPECT_EQ(LetterSubject(3, 'D'), "Vardun, Spielzug 3: Brief für Reich D (Mihllik)");
  EXPECT_EQ(LetterSubject(3, 'Z'), "Vardun, Spielzug 3: Brief für Reich Z");  // Z has no name
}

TEST(WriteMailLetters, WithoutAddressesEveryLetterAsUtf8Text) {
  TempDir game, out;
  game.Write("brief.A", kLetterCp437);
  game.Write("BRIEF.c", "Kurz\r\n");  // names match ignoring case
  const MailRun r = Write(game, out / "briefe");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(out.Read("briefe/brief.A.txt"), kLetterUtf8);
  EXPECT_EQ(out.Read("briefe/brief.C.txt"), "Kurz\n");
  EXPECT_FALSE(std::filesystem::exists(out / "briefe/brief.B.txt"));
  EXPECT_NE(r.out.find("brief.A.txt"), std::string::npos);
  // Each letter has its map beside it.
  EXPECT_EQ(out.Read("briefe/karte.A.png"), "\x89PNG Karte A");
  EXPECT_EQ(out.Read("briefe/karte.C.png"), "\x89PNG Karte C");
  EXPECT_FALSE(std::filesystem::exists(out / "briefe/karte.B.png"));
}

TEST(WriteMailLetters, AMapThatCannotBeMadeWritesNothing) {
  TempDir game, out;
  game.Write("brief.A", kLetterCp437);
  game.Write("brief.C", "Kurz\r\n");
  const MailRun r = Write(game, out / "briefe", 7, FakeMaps("C"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Karte von Reich C"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("die Schrift fehlt"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out / "briefe"));
}

TEST(WriteMailLetters, WithAddressesAReadyMessageThatReadsBackAsTheLetter) {
  TempDir game, out;
  game.Write("brief.A", kLetterCp437);
  game.Write("brief.C", "Kurz\r\n");
  game.Write("vardun.toml",
             "[letters]\n"
             "sender = { name = \"Spielleitung Vardun\", address = \"sl@vardun.example\" }\n"
             "[letters.players]\n"
             "A = { name = \"Jürgen Müller\", address = \"juergen@example.org\" }\n");
  const MailRun r = Write(game, out.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(out.Read("brief.C.txt"), "Kurz\n");  // no address: text
  EXPECT_FALSE(std::filesystem::exists(out / "brief.A.txt"));
  const std::string eml = out.Read("brief.A.eml");

  // What a mail program reads.
  auto mail = ParseMail(eml);
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->from, (MailAddress{"Spielleitung Vardun", "sl@vardun.example"}));
  EXPECT_EQ(mail->to, (MailAddress{"Jürgen Müller", "juergen@example.org"}));
  EXPECT_EQ(mail->subject, "Vardun, Spielzug 7: Brief für Reich A (Melnibonee)");
  EXPECT_EQ(mail->body, kLetterUtf8);
  EXPECT_EQ(mail->date, kNow);
  // The map goes with it, byte for byte; the code page 437 copy only when
  // asked for.
  EXPECT_EQ(mail->attachments,
            (std::vector<MailAttachment>{{"karte.A.png", "image/png", "", "\x89PNG Karte A"}}));
  EXPECT_EQ(out.Read("karte.A.png"), "\x89PNG Karte A");

  // The bytes themselves: ASCII only, CR LF everywhere, short lines, the MIME
  // headers, encoded words for what is not ASCII.
  const std::size_t headerEnd = eml.find("\r\n\r\n");
  ASSERT_NE(headerEnd, std::string::npos);
  const std::string headers = eml.substr(0, headerEnd + 2);
  std::size_t start = 0;
  while (start < eml.size()) {
    const std::size_t end = eml.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "last line without its end";
    ASSERT_GT(end, start) << "an empty line without its CR";
    EXPECT_EQ(eml[end - 1], '\r') << eml.substr(start, end - start);
    EXPECT_LE(end - start - 1, start < headerEnd ? 998u : 76u) << eml.substr(start, end - start);
    start = end + 1;
  }
  for (char c : eml) EXPECT_LT(static_cast<unsigned char>(c), 128);
  for (const char* h :
       {"\r\nMIME-Version: 1.0\r\n", "Content-Type: multipart/mixed;", "\r\nMessage-Id: <",
        "@vardun.example>\r\n", "Date: Thu, 24 Dec 2026 00:00:00 +0000\r\n"})
    EXPECT_NE(("\r\n" + headers).find(h), std::string::npos) << h;
  for (const char* h :
       {"\r\nContent-Type: text/plain; charset=utf-8\r\n",
        "\r\nContent-Transfer-Encoding: quoted-printable\r\n", "\r\nContent-Type: image/png; name=karte.A.png\r\n",
        "\r\nContent-Disposition: attachment; filename=karte.A.png\r\n",
        "\r\nContent-Transfer-Encoding: base64\r\n"})
    EXPECT_NE(eml.find(h), std::string::npos) << h;
  EXPECT_NE(headers.find("Subject: Vardun, Spielzug 7: Brief =?UTF-8?"), std::string::npos);
  EXPECT_NE(headers.find("To: =?UTF-8?"), std::string::npos);
  EXPECT_NE(eml.find("Gr=C3=BC=C3=9Fe"), std::string::npos);
  EXPECT_NE(r.out.find("brief.A.eml an juergen@example.org"), std::string::npos);
}

TEST(WriteMailLetters, TheLetterInCodePage437WhenAskedFor) {
  TempDir game, out;
  game.Write("brief.A", kLetterCp437);
  game.Write("vardun.toml",
             "[letters]\n"
             "sender = { address = \"sl@vardun.example\" }\n"
             "attach_cp437 = true\n"
             "[letters.players]\n"
             "A = { address = \"a@example.org\" }\n");
  const MailRun r = Write(game, out.path());
  ASSERT_EQ(r.status, 0) << r.err;
  auto mail = ParseMail(out.Read("brief.A.eml"));
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->body, kLetterUtf8);
  EXPECT_EQ(mail->attachments,
            (std::vector<MailAttachment>{{"karte.A.png", "image/png", "", "\x89PNG Karte A"},
                                         {"brief.A", "text/plain", "IBM437", kLetterCp437}}));
}

TEST(WriteMailLetters, UnusableAddressesWriteNothing) {
  const struct {
    const char* toml;
    const char* says;
  } cases[] = {
      {"[letters.players]\nA = { name = \"X\", address = \"x@example.org\" }\n", "sender"},
      {"[letters]\nsender = { address = \"sl example.org\" }\n", "keine E-Mail-Adresse"},
      {"[letters]\nsender = { address = \"sl@example.org\" }\n[letters.players]\n"
       "a = { address = \"x@example.org\" }\n",
       "Reichsbuchstabe"},
      {"[letters]\nsender = { address = \"sl@example.org\" }\n[letters.players]\n"
       "A = { name = \"X\\r\\nBcc: y@example.org\", address = \"x@example.org\" }\n",
       "Steuerzeichen"},
      {"[letters]\nsender = { address = \"<sl@example.org>\\r\\nBcc: y@x\" }\n", "Adresse"},
      {"[letters]\nsender = \"sl@example.org\"\n", "Tabelle"},
      {"[letters\n", "Zeile 1"},
      {"[letters]\nattach_cp437 = \"ja\"\n", "attach_cp437"},
      {"[letters]\nsendmail = \"\"\n", "sendmail"},
      {"[letters]\nsendmail = \"msmtp 'x\"\n", "Anführungszeichen"},
  };
  for (const auto& c : cases) {
    TempDir game, out;
    game.Write("brief.A", kLetterCp437);
    game.Write("vardun.toml", c.toml);
    const MailRun r = Write(game, out / "briefe");
    EXPECT_EQ(r.status, 2) << c.toml;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out / "briefe")) << c.toml;
  }
}

TEST(LettersCommandLine, WritesTheLettersOfTheGameDirectory) {
  TempDir game, out, tmp;
  game.Write("spielzug.dat", "12\r\n");
  game.Write("brief.B", kLetterCp437);
  test::WriteFixtureMap(GameDir(game.path()));
  game.Write("vardun.toml",
             "[letters]\n"
             "sender = { name = \"Spielleitung\", address = \"sl@example.org\" }\n"
             "[letters.players]\n"
             "B = { name = \"Erika\", address = \"erika@example.org\" }\n");
  const auto r = test::RunVardun(
      "--game-dir " + game.path().string() + " letters " + (out / "briefe").string(), tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  auto mail = ParseMail(out.Read("briefe/brief.B.eml"));
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->subject, "Vardun, Spielzug 12: Brief für Reich B (Gnomenland)");
  EXPECT_EQ(mail->body, kLetterUtf8);
  // The real map of B, the one beside the letter.
  ASSERT_EQ(mail->attachments.size(), 1u);
  EXPECT_EQ(mail->attachments[0].bytes, out.Read("briefe/karte.B.png"));
  EXPECT_EQ(mail->attachments[0].bytes.substr(1, 3), "PNG");

  const auto missing = test::RunVardun(
      "--game-dir " + (game / "nix").string() + " letters " + (out / "x").string(), tmp);
  EXPECT_EQ(missing.status, 2);
  EXPECT_FALSE(std::filesystem::exists(out / "x"));
}

}  // namespace
}  // namespace vardun
