#include "economy/letter_mail.h"

#include <gmime/gmime.h>
#include <gtest/gtest.h>
#include <iconv.h>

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
// The same letter after conversion: CR LF has become LF, while the tab and the empty line stay.
// The literal above is broken after \xE1 because a hex escape takes in every hex digit that
// follows, and the next letter, e, is one.
const std::string kLetterUtf8 =
    "jetziger Stand der Heere:\n"
    "┌──┐\n"
    "│ Grüße aus Mönchen\n"
    "└──┘\n"
    "\tEnde\n"
    "\n"
    "Osmerath, Bewahrer von Vardun\n";

const std::time_t kNow = 1798070400;  // 2026-12-24 00:00:00 UTC

// What a run reports apart from its files: the status, 0 for success and 2 when a map fails, and
// the text of both output streams.
struct MailRun {
  int status;
  std::string out, err;
};

// Stands in for the drawing of the maps (tested with the maps): bytes that
// name the realm; none for the realms of `failing`.
RealmMapMaker FakeMaps(std::string failing = "") {
  // The letters in failing are captured by value, so the maker can outlive this call. Failure is
  // an empty optional, with the reason left in problem.
  return [failing](RealmLetter realm, std::string& problem) -> std::optional<std::string> {
    if (failing.find(realm.value()) != std::string::npos) {
      problem = "die Schrift fehlt";
      return std::nullopt;
    }
    // The first byte is not ASCII, so an attachment that had been handled as text would no longer
    // compare equal.
    return "\x89PNG Karte " + realm.text();
  };
}

MailRun Write(const TempDir& game, const std::filesystem::path& outDir, int turn = 7,
              const RealmMapMaker& maps = FakeMaps()) {
  // The settings are loaded afresh on each call, so a test has to write vardun.toml before it. The
  // time is fixed at kNow, which lets the Date header be compared exactly.
  std::ostringstream out, err;
  const Settings settings = LoadSettings(game.path(), game / "vardun.toml", "/");
  const int status =
      WriteMailLetters(GameDir(game.path()), settings.letters, maps, outDir, turn, kNow, out, err);
  return {status, out.str(), err.str()};
}

// The code page 437 lines converted by the C library's own table (iconv),
// each line ended by LF: what a player must read.
std::string Cp437ByIconv(const std::vector<std::string>& lines) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out;
  for (const std::string& line : lines) {
    // A copy, because iconv wants a pointer to writable characters and moves it along as it reads.
    std::string in = line;
    char* src = in.data();
    std::size_t left = in.size();
    // A character takes at most 4 bytes in UTF-8, so the buffer cannot run out; the extra 4 keep
    // it from being empty for an empty line.
    std::string buf(line.size() * 4 + 4, '\0');
    char* dst = buf.data();
    std::size_t room = buf.size();
    EXPECT_NE(iconv(cd, &src, &left, &dst, &room), static_cast<std::size_t>(-1));
    // iconv counts room down as it writes, so the difference is the length of the result. Counting
    // also keeps a zero byte inside a line, where a search for the terminator would stop.
    out.append(buf.data(), buf.size() - room);
    out += '\n';
  }
  iconv_close(cd);
  return out;
}

// The body of a message as a mail program decodes it: the transfer encoding
// undone, then the bytes converted strictly from the charset the message
// declares (a byte sequence that is not of that charset fails). CR LF becomes
// LF.
std::optional<std::string> DecodeBodyStrictly(const std::string& eml) {
  g_mime_init();
  GMimeStream* stream = g_mime_stream_mem_new_with_buffer(eml.data(), eml.size());
  GMimeParser* parser = g_mime_parser_new_with_stream(stream);
  GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
  std::optional<std::string> result;
  if (message != nullptr) {
    // The part, the child of a multipart and the content are borrowed from the message and not
    // released here; only the message, the parser and the streams are.
    GMimeObject* part = g_mime_message_get_mime_part(message);
    // With attachments the text is the first part of the mixed message.
    if (GMIME_IS_MULTIPART(part)) part = g_mime_multipart_get_part(GMIME_MULTIPART(part), 0);
    const char* charset = g_mime_object_get_content_type_parameter(part, "charset");
    GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(part));
    GMimeStream* raw = g_mime_stream_mem_new();
    // Writing the wrapper to a stream undoes quoted-printable or base64, so raw holds the bytes in
    // the declared charset.
    g_mime_data_wrapper_write_to_stream(content, raw);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(raw));
    // The byte array belongs to raw, so it is copied before raw is released.
    std::string decoded(reinterpret_cast<const char*>(bytes->data), bytes->len);
    std::string body;
    // Only a CR directly before an LF is dropped; a CR standing alone stays and would show up as a
    // difference.
    for (std::size_t i = 0; i < decoded.size(); ++i)
      if (!(decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n'))
        body += decoded[i];
    gsize written = 0;
    GError* error = nullptr;
    // A missing charset gives no result instead of a guess, and g_convert returns null on a byte
    // sequence the charset does not allow.
    char* utf8 = charset == nullptr ? nullptr
                                    : g_convert(body.data(), static_cast<gssize>(body.size()),
                                                "UTF-8", charset, nullptr, &written, &error);
    // The length comes from written because the case with every byte has a zero byte in its text.
    if (utf8 != nullptr) result = std::string(utf8, written);
    g_free(utf8);
    if (error != nullptr) g_error_free(error);
    g_object_unref(raw);
    g_object_unref(message);
  }
  g_object_unref(parser);
  g_object_unref(stream);
  return result;
}

TEST(LetterToUtf8, CodePage437BecomesUtf8WithLf) {
  // Every line gets an LF, the empty one too, and 0x7F passes through as the control character,
  // without a drawn sign in its place.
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
  // Without a brief.B there is neither a text nor a map for B.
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
  // A's map succeeds and only C's fails, yet not even the folder may appear: all the maps have to
  // be there before the first file is written.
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
  // A has an address and C has none, so one run must produce both forms, a message for A and a
  // text file for C.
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
  // The 2 keeps the CR LF of the last header, so the patterns below that end in one can match it
  // too.
  const std::string headers = eml.substr(0, headerEnd + 2);
  std::size_t start = 0;
  while (start < eml.size()) {
    const std::size_t end = eml.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "last line without its end";
    // Rules out an LF at the very start of a line, so that the byte before end belongs to this
    // line.
    ASSERT_GT(end, start) << "an empty line without its CR";
    EXPECT_EQ(eml[end - 1], '\r') << eml.substr(start, end - start);
    EXPECT_LE(end - start - 1, start < headerEnd ? 998u : 76u) << eml.substr(start, end - start);
    start = end + 1;
  }
  // Where char is signed, a byte from 128 up is negative and would pass the comparison without the
  // cast.
  for (char c : eml) EXPECT_LT(static_cast<unsigned char>(c), 128);
  for (const char* h :
       {"\r\nMIME-Version: 1.0\r\n", "Content-Type: multipart/mixed;", "\r\nMessage-Id: <",
        "@vardun.example>\r\n", "Date: Thu, 24 Dec 2026 00:00:00 +0000\r\n"})
    EXPECT_NE(("\r\n" + headers).find(h), std::string::npos) << h;
  // These headers belong to the single parts, which lie behind headerEnd, so the whole message is
  // searched.
  for (const char* h : {"\r\nContent-Type: text/plain; charset=utf-8\r\n",
                        "\r\nContent-Transfer-Encoding: quoted-printable\r\n",
                        "\r\nContent-Type: image/png; name=karte.A.png\r\n",
                        "\r\nContent-Disposition: attachment; filename=karte.A.png\r\n",
                        "\r\nContent-Transfer-Encoding: base64\r\n"})
    EXPECT_NE(eml.find(h), std::string::npos) << h;
  // The encoding starts only at the word with the umlaut; the ASCII words before it stay readable.
  EXPECT_NE(headers.find("Subject: Vardun, Spielzug 7: Brief =?UTF-8?"), std::string::npos);
  EXPECT_NE(headers.find("To: =?UTF-8?"), std::string::npos);
  // Quoted-printable writes each UTF-8 byte on its own: ü is C3 BC and ß is C3 9F.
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
  // The map comes first, then the untouched file with its CR LF and its own charset label. The
  // body stays UTF-8, so the copy is an addition to it.
  EXPECT_EQ(mail->attachments,
            (std::vector<MailAttachment>{{"karte.A.png", "image/png", "", "\x89PNG Karte A"},
                                         {"brief.A", "text/plain", "IBM437", kLetterCp437}}));
}

TEST(WriteMailLetters, TheDeclaredCharsetIsTheCharsetOfTheBytes) {
  // Every byte of code page 437 (CR and LF end the lines), 16 to a line.
  std::vector<std::string> everyByte;
  for (int b = 0; b < 256; ++b) {
    // A new line starts at 0, 16, 32 and so on, which makes 16 lines; the first has 14 bytes
    // because LF (10) and CR (13) are left out.
    if (b % 16 == 0) everyByte.emplace_back();
    if (b != '\r' && b != '\n') everyByte.back() += static_cast<char>(b);
  }
  // The cases differ in the smallest charset that could hold the text: ASCII, Latin-1 or more. A
  // label chosen without regard to the bytes would fail in at least one of them.
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"every byte", everyByte},
      {"pure ASCII", {"Brief an Reich A", "", "\tEnde ~ {x}"}},
      {"Latin-1 only",
       {"Brief f\x81r A",
        "Gr\x81\xE1"
        "e aus M\x94nchen \x84\x8E\x99\x9A \xA7"}},
      {"beyond Latin-1", {"\xDA\xC4\xBF \xB0\xB1\xB2 \xE0\xE3 \x9E", "\xC0\xC4\xD9"}},
  };
  for (const auto& c : cases) {
    // New directories for each case, so a message left by the case before cannot be read by
    // mistake.
    TempDir game, out;
    std::string file;
    for (const std::string& line : c.lines) file += line + "\r\n";
    game.Write("brief.A", file);
    game.Write("vardun.toml",
               "[letters]\n"
               "sender = { address = \"sl@example.org\" }\n"
               "[letters.players]\n"
               "A = { address = \"erika@example.org\" }\n");
    const MailRun r = Write(game, out.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Both sides avoid the program's own table: the message is decoded by its declared charset,
    // and the expected text comes from iconv.
    const auto body = DecodeBodyStrictly(out.Read("brief.A.eml"));
    ASSERT_TRUE(body) << c.what << ": the body is not in its declared charset";
    EXPECT_EQ(*body, Cp437ByIconv(c.lines)) << c.what;
  }
}

TEST(LettersCommandLine, WritesTheLettersOfTheGameDirectory) {
  TempDir game, out, tmp;
  // The program takes the turn from this file, and the 12 comes back in the subject below.
  game.Write("spielzug.dat", "12\r\n");
  game.Write("brief.B", kLetterCp437);
  // The maps are really drawn here, so the game needs a map file, which the tests with FakeMaps do
  // without.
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
  // Byte 0 of a PNG file is 0x89, and the three letters follow it.
  EXPECT_EQ(mail->attachments[0].bytes.substr(1, 3), "PNG");

  // A game directory that does not exist must end the run before the output folder is made.
  const auto missing = test::RunVardun(
      "--game-dir " + (game / "nix").string() + " letters " + (out / "x").string(), tmp);
  EXPECT_EQ(missing.status, 2);
  EXPECT_FALSE(std::filesystem::exists(out / "x"));
}

}  // namespace
}  // namespace vardun
