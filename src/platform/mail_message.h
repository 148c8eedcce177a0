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

#include "platform/mail_address.h"

namespace vardun {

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
