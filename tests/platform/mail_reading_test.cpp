/*
 * Feeds whole mails as bytes to ReadIncomingMail and checks the lines, sender, ids and problem
 * text that come back; the last test hands lines straight to UnwrapFlowed. The mails are either a
 * TestMail, turned into bytes by MailBytes in a chosen shape, or strings written out where a test
 * needs an exact header or byte. A refusal shows as a non-empty problem, and an empty one means
 * that the mail was read. Line numbers matter as much as the text where flowed lines are joined,
 * because messages name the line as it was sent.
 */
#include "platform/mail_reading.h"

#include <gtest/gtest.h>

#include "support/order_mails.h"

namespace vardun {
namespace {

using test::MailBytes;
using test::MailShape;
using test::TestMail;

// Six lines, the second of them empty. The run of blanks in the order line and the ö near the end
// are what a wrong unwrapping or charset would spoil.
const std::string kOrders =
    "Spielzug 3\n\nZUG\n201 0805 22223      1980 K    1 -    - -\nBAU\nW 0704 1 S Löwenhof\n";

// Drops the line numbers, which differ between the shapes, so that the wording can be compared
// alone.
std::vector<std::string> Texts(const std::vector<MailLine>& lines) {
  std::vector<std::string> out;
  for (const MailLine& l : lines) out.push_back(l.text);
  return out;
}

TEST(ReadIncomingMail, EveryShapeGivesTheSameOrderText) {
  const std::vector<std::string> expected = {
      "Spielzug 3",         "", "ZUG", "201 0805 22223      1980 K    1 -    - -", "BAU",
      "W 0704 1 S Löwenhof"};
  struct Case {
    const char* what;
    MailShape shape;
    bool crlf;
  };
  // The shapes differ in charset, transfer encoding, line ends and structure, yet the result must
  // be equal down to the blanks. The sender, id and date expected below are the defaults of
  // TestMail, as the loop sets only body, shape and line ends.
  for (const Case& c : {Case{"plain UTF-8, LF", MailShape::kPlainUtf8, false},
                        Case{"plain UTF-8, CR LF", MailShape::kPlainUtf8, true},
                        Case{"ISO-8859-1 quoted-printable", MailShape::kLatin1Qp, true},
                        Case{"base64", MailShape::kBase64, false},
                        Case{"multipart/alternative", MailShape::kAlternativeHtml, true},
                        Case{"format=flowed, lines broken at 20", MailShape::kFlowed, false}}) {
    TestMail m;
    m.body = kOrders;
    m.shape = c.shape;
    m.crlf = c.crlf;
    const IncomingMail mail = ReadIncomingMail(MailBytes(m));
    EXPECT_EQ(mail.problem, "") << c.what;
    EXPECT_EQ(mail.body, MailBody::kText) << c.what;
    EXPECT_EQ(Texts(mail.lines), expected) << c.what;
    EXPECT_EQ(mail.fromAddress, "erika@example.org") << c.what;
    EXPECT_EQ(mail.fromName, "Erika Mustermann") << c.what;
    EXPECT_EQ(mail.messageId, "a1@example.org") << c.what;
    EXPECT_EQ(mail.date, 1798797600) << c.what;
  }
}

TEST(ReadIncomingMail, FlowedLinesKeepTheNumberOfTheirFirstLine) {
  TestMail m;
  m.body = kOrders;
  m.shape = MailShape::kFlowed;
  const IncomingMail mail = ReadIncomingMail(MailBytes(m));
  ASSERT_EQ(mail.lines.size(), 6u);
  // The order line was sent in pieces; BAU keeps its line as sent.
  const std::string sent = test::Flowed(kOrders, 20);
  int bauLine = 1;
  for (std::size_t p = 0; sent.compare(p, 4, "BAU\n") != 0; p = sent.find('\n', p) + 1) ++bauLine;
  EXPECT_GT(bauLine, 5);
  // The joined order line has the number of its first piece, 4, and the line after it counts all
  // the pieces.
  EXPECT_EQ(mail.lines[3].number, 4);
  EXPECT_EQ(mail.lines[4].number, bauLine);
}

TEST(ReadIncomingMail, AnAttachmentIsKeptBesideTheText) {
  TestMail m;
  m.body = kOrders;
  m.shape = MailShape::kAttachment;
  const IncomingMail mail = ReadIncomingMail(MailBytes(m));
  EXPECT_EQ(mail.problem, "");
  EXPECT_EQ(Texts(mail.lines), (std::vector<std::string>{"meine Befehle im Anhang.", "Gruß"}));
  // The lines of the attachment are kept apart from those of the text, and its ö has been
  // converted from its own charset.
  ASSERT_TRUE(mail.hasAttachment);
  EXPECT_EQ(mail.attachmentName, "zug.txt");
  EXPECT_EQ(mail.attachmentLines.back().text, "W 0704 1 S Löwenhof");  // windows-1252
}

TEST(ReadIncomingMail, HtmlOnlyAndNoText) {
  const std::string head =
      "From: a@example.org\nSubject: x\nMIME-Version: 1.0\nContent-Type: text/html\n\n<p>ZUG</p>\n";
  EXPECT_EQ(ReadIncomingMail(head).body, MailBody::kHtmlOnly);
  // A mail with neither plain text nor HTML is told apart from one with HTML only.
  const std::string image =
      "From: a@example.org\nSubject: x\nMIME-Version: 1.0\nContent-Type: image/png\n"
      "Content-Transfer-Encoding: base64\n\niVBORw0KGgo=\n";
  EXPECT_EQ(ReadIncomingMail(image).body, MailBody::kNone);
}

TEST(ReadIncomingMail, CharsetsAsTheMailSaysAndAWrongOneRepaired) {
  struct Case {
    const char* charset;
    std::string bytes;
    const char* utf8;
  };
  // The literals are split after \xDF because a hex escape takes in every hex digit that follows,
  // and the e would become part of it. Byte A4 is the euro sign in ISO-8859-15, and 80, 84 and 93
  // are the euro sign and German quotes in windows-1252. FC DF is not valid UTF-8, so the third
  // label cannot be true.
  for (const Case& c : {Case{"iso-8859-15",
                             "\xA4 Gr\xFC\xDF"
                             "e",
                             "€ Grüße"},
                        Case{"windows-1252", "\x80 \x84Ja\x93", "€ „Ja“"},
                        Case{"utf-8",
                             "Gr\xFC\xDF"
                             "e",
                             "Grüße"},  // Latin-1 sent as UTF-8
                        Case{"x-unknown",
                             "Gr\xFC\xDF"
                             "e",
                             "Grüße"}}) {
    const std::string mail = std::string("From: a@example.org\nSubject: x\nMIME-Version: 1.0\n") +
                             "Content-Type: text/plain; charset=" + c.charset +
                             "\nContent-Transfer-Encoding: 8bit\n\n" + c.bytes + "\n";
    const IncomingMail m = ReadIncomingMail(mail);
    ASSERT_EQ(m.lines.size(), 1u) << c.charset;
    EXPECT_EQ(m.lines[0].text, c.utf8) << c.charset;
  }
}

TEST(ReadIncomingMail, DecomposedUmlautsAreComposed) {
  // CC 88 is the combining diaeresis after a plain o. It must become the single character ö, or
  // the name would not equal one typed the usual way.
  const IncomingMail m = ReadIncomingMail(
      "From: a@example.org\nSubject: x\nContent-Type: text/plain; charset=utf-8\n\nLo\xCC\x88we\n");
  ASSERT_EQ(m.lines.size(), 1u);
  EXPECT_EQ(m.lines[0].text, "Löwe");
}

TEST(ReadIncomingMail, HeadersCarryNoLineBreaksAndOnlyPlainIds) {
  // The encoded words hold =0D=0A, which turns into a real line break only when the header is
  // decoded, after the header lines have been split.
  const IncomingMail m = ReadIncomingMail(
      "From: =?utf-8?q?Eve=0D=0ABcc=3A_x?= <Eve@Example.ORG>\n"
      "Subject: =?utf-8?q?Befehle=0D=0ABcc=3A_victim=40example.org?=\n"
      "Message-ID: <bad id\\@x>\n"
      "References: <ok-1@x> <ok-2@x>\n"
      "Content-Type: text/plain\n\nZUG\n");
  // CR and LF each become a blank, hence two of them, and what follows stays part of the subject.
  EXPECT_EQ(m.subject, "Befehle  Bcc: victim@example.org");
  EXPECT_EQ(m.fromName.find('\n'), std::string::npos);
  EXPECT_EQ(m.fromAddress, "eve@example.org");
  // An id with a blank or backslash inside is dropped whole, not mended.
  EXPECT_EQ(m.messageId, "");
  for (const std::string& r : m.references) EXPECT_EQ(r.find(' '), std::string::npos) << r;
  EXPECT_EQ(m.references.back(), "ok-2@x");
}

TEST(ReadIncomingMail, BoundsRefuseWithAReason) {
  MailLimits small;
  small.maxBytes = 2000;
  small.maxLine = 100;
  small.maxDepth = 3;
  const std::string head = "From: a@example.org\nSubject: x\nMIME-Version: 1.0\n";
  // 3000 characters break both the limit of bytes and that of the line, so just the presence of a
  // reason is checked.
  EXPECT_NE(ReadIncomingMail(head + "\n" + std::string(3000, 'x') + "\n", small).problem, "");
  const IncomingMail longLine =
      ReadIncomingMail(head + "\nZUG\n" + std::string(101, '1') + "\n", small);
  // The number counts lines of the body, not of the whole mail: ZUG is 1. No lines are handed out
  // with a refusal.
  EXPECT_EQ(longLine.problem, "Zeile 2 der Mail ist länger als 100 Zeichen");
  EXPECT_TRUE(longLine.lines.empty());
  // Flowed pieces that join to an overlong line.
  std::string flowed = head + "Content-Type: text/plain; format=flowed\n\n";
  // Each piece has 31 characters with its blank, well below 100, but joined they make 6 * 31 + 3 =
  // 189. The limit therefore has to hold after unwrapping too.
  for (int i = 0; i < 6; ++i) flowed += std::string(30, 'a') + " \n";
  flowed += "end\n";
  EXPECT_NE(ReadIncomingMail(flowed, small).problem, "");
  // Nesting: multiparts one inside the other.
  const auto nested = [&](int levels) {
    std::string m = head + "Content-Type: multipart/mixed; boundary=b0\n\n";
    for (int i = 1; i < levels; ++i)
      m += "--b" + std::to_string(i - 1) + "\nContent-Type: multipart/mixed; boundary=b" +
           std::to_string(i) + "\n\n";
    return m + "--b" + std::to_string(levels - 1) + "\nContent-Type: text/plain\n\nZUG\n";
  };
  EXPECT_EQ(ReadIncomingMail(nested(4), small).problem, "die Mail ist zu tief verschachtelt");
  EXPECT_EQ(ReadIncomingMail(nested(3), small).problem, "");
  EXPECT_EQ(ReadIncomingMail(nested(5)).problem, "");
  // Far too many levels are refused before GMime parses them.
  EXPECT_EQ(ReadIncomingMail(nested(5000)).problem, "die Mail ist zu tief verschachtelt");
}

TEST(UnwrapFlowed, SoftBreaksStuffingDelSpQuotesAndSignature) {
  const std::vector<MailLine> in = {{1, "201 0805 "}, {2, " 22223"}, {3, "> quoted "},
                                    {4, "> more"},    {5, "-- "},    {6, "Erika"}};
  const auto out = UnwrapFlowed(in, false);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].text, "201 0805 22223");  // the stuffed blank removed
  EXPECT_EQ(out[1].text, "> quoted more");
  EXPECT_EQ(out[1].number, 3);
  EXPECT_EQ(out[2].text, "-- ");  // never joined
  // With the last argument true the blank before the break is deleted as well, so a word can be
  // broken in the middle.
  const auto delsp = UnwrapFlowed({{1, "Lö "}, {2, "wen"}}, true);
  EXPECT_EQ(delsp[0].text, "Löwen");
  // A soft break before a line of another quote depth does not join.
  EXPECT_EQ(UnwrapFlowed({{1, "ZUG "}, {2, "> x"}}, false).size(), 2u);
}

}  // namespace
}  // namespace vardun
