// Internet mail messages (RFC 5322 with MIME): a plain-text message in UTF-8
// put together with GMime, names and subject as encoded words where they are
// not ASCII, the body quoted-printable, every line ended by CR LF. Also the
// reading back of such a message.
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardun {

struct MailAddress {
  std::string name;     // display name, UTF-8; may be empty
  std::string address;  // local@domain
  friend bool operator==(const MailAddress&, const MailAddress&) = default;
};

// Why `address` is no plain address local@domain as mail servers take it,
// said in German ("der Teil vor dem @ ist länger als 64 Zeichen"); nullopt
// for a sound one. The local part is dot-separated words of letters, digits
// and !#$%&'*+-/=?^_`{|}~ (no dot at either end, no two in a row), at most 64
// characters; the domain is dot-separated labels of letters, digits and
// hyphens (1 to 63 characters each, no hyphen at either end); the whole
// address at most 254 characters.
std::optional<std::string> MailAddressProblem(std::string_view address);
bool IsMailAddress(std::string_view address);

// Why `name` cannot be a display name (control characters, not UTF-8, longer
// than kMaxMailNameBytes); nullopt for a sound one.
inline constexpr std::size_t kMaxMailNameBytes = 200;
std::optional<std::string> MailNameProblem(std::string_view name);
bool IsMailName(std::string_view name);

// A file sent along with the text (base64): its name, its MIME type
// ("image/png"), the character set of a text ("IBM437"; empty for none) and
// its bytes.
struct MailAttachment {
  std::string fileName;
  std::string type;
  std::string charset;
  std::string bytes;
  friend bool operator==(const MailAttachment&, const MailAttachment&) = default;
};

struct MailText {
  MailAddress from;
  MailAddress to;
  std::string subject;  // UTF-8
  std::string body;     // UTF-8, lines ended by LF
  std::time_t date = 0;
  // Without attachments the message is the text alone; with them it is
  // multipart/mixed, the text first.
  std::vector<MailAttachment> attachments;
  std::string messageId;  // read back by ParseMail (without the angle brackets)
  // The message this one answers (ids without angle brackets, printable
  // ASCII only): In-Reply-To names `inReplyTo`, References lists
  // `references` and then `inReplyTo`. Empty: no such headers.
  std::string inReplyTo;
  std::vector<std::string> references;
};

// The message as the bytes of an .eml file. The Message-ID is made from the
// time, a random part and the sender's domain.
std::string ComposeMail(const MailText& mail);

// The message read back: addresses, subject, body (the first text part,
// lines ended by LF), attachments and Message-ID decoded; nullopt when the
// bytes are no message with a text body.
std::optional<MailText> ParseMail(std::string_view bytes);

}  // namespace vardun
