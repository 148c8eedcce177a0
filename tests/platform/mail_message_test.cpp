// Mail addresses and names as mail servers take them, and the messages made
// of the longest ones still within every header line's limit.
#include "platform/mail_message.h"

#include <gtest/gtest.h>

#include <string>

namespace vardun {
namespace {

// An accepted address gives no problem at all. The set runs from the short e@x, which shows that
// no dot is needed after the @, to parts of exactly the greatest length.
TEST(MailAddress, PlainAddressesWithinTheLimits) {
  const std::string label63(63, 'd');
  // 64 characters before the @, then labels of 63, 63 and 61: 64 + 1 + 63 + 1 + 63 + 1 + 61 = 254,
  // so several limits are reached at once and none is passed.
  const std::string longest =
      std::string(64, 'l') + "@" + label63 + "." + label63 + "." + std::string(61, 'e');
  ASSERT_EQ(longest.size(), 254u);
  for (const std::string& a :
       {std::string("erika@example.org"), std::string("e@x"),
        std::string("erika.m@mail.example.org"), std::string("a!#$%&'*+-/=?^_`{|}~z@example.org"),
        std::string("E.M-1@Ex-1.Example.ORG"), std::string(64, 'l') + "@example.org",
        "x@" + label63 + ".org", longest})
    EXPECT_EQ(MailAddressProblem(a), std::nullopt) << a;
}

TEST(MailAddress, RefusedWithTheReason) {
  const std::string label63(63, 'd');
  // The wording is matched as a part of the message, so the rest of the sentence may change
  // freely. The last three rows break the limit of the whole: 255 characters, then 256 with every
  // single part still short enough, then 2000 before the @, where the total is reported and not
  // the limit of 64.
  const struct {
    std::string address;
    const char* says;
  } cases[] = {
      {"erika.example.org", "es fehlt das @"},
      {"@example.org", "vor dem @ steht nichts"},
      {"erika@", "nach dem @ steht nichts"},
      {"erika@x@example.org", "mehr als ein @"},
      {".erika.@example.org", "vor dem @ steht ein Punkt"},
      {"erika.@example.org", "vor dem @ steht ein Punkt"},
      {"er..ika@example.org", "vor dem @ steht ein Punkt"},
      {"erika@example..org", "nach dem @ steht ein Punkt"},
      {"erika@.example.org", "nach dem @ steht ein Punkt"},
      {"erika@example.org.", "nach dem @ steht ein Punkt"},
      {"erika@-example.org", "Bindestrich"},
      {"erika@example-.org", "Bindestrich"},
      {"erika@exa_mple.org", "nach dem @ steht ein Zeichen"},
      {"erika@[192.0.2.1]", "nach dem @ steht ein Zeichen"},
      {"\"erika\"@example.org", "vor dem @ steht ein Zeichen"},
      {"er ika@example.org", "vor dem @ steht ein Zeichen"},
      {"erika\r\nBcc: x@example.org", "vor dem @ steht ein Zeichen"},
      {"<erika@example.org>", "vor dem @ steht ein Zeichen"},
      {"j\xC3\xBCrgen@example.org", "vor dem @ steht ein Zeichen"},
      {std::string(65, 'l') + "@example.org", "vor dem @ ist länger als 64 Zeichen"},
      {"x@" + std::string(64, 'd') + ".org", "länger als 63 Zeichen"},
      {std::string(64, 'l') + "@" + label63 + "." + label63 + "." + std::string(62, 'e'),
       "länger als 254 Zeichen"},
      {"x@" + label63 + "." + label63 + "." + label63 + "." + std::string(62, 'e'),
       "länger als 254 Zeichen"},
      {std::string(2000, 'x') + "@example.org", "länger als 254 Zeichen"},
  };
  for (const auto& c : cases) {
    const auto problem = MailAddressProblem(c.address);
    // An empty optional must end the test here, since the next line dereferences it.
    ASSERT_TRUE(problem) << c.address;
    EXPECT_NE(problem->find(c.says), std::string::npos) << c.address << ": " << *problem;
  }
}

TEST(MailName, RefusedWithTheReason) {
  // A mail may go without a name, and quotes, commas and angle brackets are allowed in one, unlike
  // in an address.
  EXPECT_EQ(MailNameProblem(""), std::nullopt);
  EXPECT_EQ(MailNameProblem("Jürgen Müller, \"der Große\" <Spielleitung>"), std::nullopt);
  EXPECT_EQ(MailNameProblem(std::string(kMaxMailNameBytes, 'x')), std::nullopt);
  // The zero byte needs the constructor with a length, as the literal alone would end at X. It is
  // reported as bad UTF-8 and not as a control character. The last row is one byte over the limit
  // whose exact value passes above.
  const struct {
    std::string name;
    const char* says;
  } cases[] = {
      {"X\r\nBcc: y@example.org", "Steuerzeichen"},
      {"X\tY", "Steuerzeichen"},
      {"X\xC2\x85Y", "Steuerzeichen"},  // NEL, a control character beyond ASCII
      {std::string("X\0Y", 3), "kein UTF-8"},
      {"J\xFCrgen", "kein UTF-8"},  // Latin-1, not UTF-8
      {std::string(kMaxMailNameBytes + 1, 'x'), "länger als"},
  };
  for (const auto& c : cases) {
    const auto problem = MailNameProblem(c.name);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find(c.says), std::string::npos) << c.name << ": " << *problem;
  }
}

// The longest address and name that pass make no header line beyond 998
// characters, and read back as they went in.
TEST(ComposeMail, TheLongestAcceptedPartsKeepTheLineLimit) {
  const std::string label63(63, 'd');
  const std::string longest =
      std::string(64, 'l') + "@" + label63 + "." + label63 + "." + std::string(61, 'e');
  // The limit counts bytes and ü takes two in UTF-8, so the loop stops while a whole ü still fits
  // and never cuts one in half.
  std::string umlauts;
  while (umlauts.size() + 2 <= kMaxMailNameBytes) umlauts += "ü";
  // Plain ASCII can stand in a header as it is, while a name of nothing but umlauts has to be
  // encoded and grows, which makes it the harder case for the line limit.
  for (const std::string& name : {std::string(kMaxMailNameBytes, 'x'), umlauts}) {
    ASSERT_FALSE(MailNameProblem(name));
    MailText mail;
    mail.from = mail.to = {name, longest};
    mail.subject = "Brief";
    mail.body = "Text\n";
    const std::string eml = ComposeMail(mail);
    std::size_t start = 0;
    // Walks from one CR LF to the next. The length leaves out the line end itself, as the limit of
    // 998 does, and a last line without CR LF fails the test.
    while (start < eml.size()) {
      const std::size_t end = eml.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LE(end - start, 998u) << eml.substr(start, 80);
      start = end + 2;
    }
    // Short lines alone would not do: folding or encoding must not alter the name or the address,
    // so both are compared after reading the mail back.
    const auto back = ParseMail(eml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->from, mail.from);
    EXPECT_EQ(back->to, mail.to);
  }
}

}  // namespace
}  // namespace vardun
