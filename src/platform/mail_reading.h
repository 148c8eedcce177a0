// A mail that came from outside (a player's orders), read with GMime: the
// sender, subject, date and Message-ID, and the text the orders stand in
// (the text/plain part, or a text attachment when the body has none),
// decoded from its transfer encoding and charset into UTF-8 lines, with
// format=flowed paragraphs joined. Everything is bounded: a mail too large,
// too deeply nested or with an overlong line is refused with a reason.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vardun {

struct MailLimits {
  std::size_t maxBytes = 4u << 20;  // the whole message
  std::size_t maxLine = 4000;       // one line of the order text, in bytes
  int maxDepth = 5;                 // multipart and attached-message levels
};

// One line of the order text: its number in the text as the player wrote it
// (from 1; a joined flowed paragraph has the number of its first line) and
// the line in UTF-8, without its line end.
struct MailLine {
  int number = 0;
  std::string text;
};

enum class MailBody {
  kText,      // a text/plain part or a text attachment (zug.txt, a .txt file)
  kHtmlOnly,  // only HTML: the player is asked for plain text
  kNone,      // no text at all
};

struct IncomingMail {
  // Why the mail cannot be read (German, UTF-8); empty when it can. The
  // other members hold what was read before the refusal.
  std::string problem;
  std::string fromAddress;  // lower case; empty when the mail has none
  std::string fromName;     // UTF-8
  std::string subject;      // UTF-8, control characters and line breaks as blanks
  std::time_t date = 0;     // 0 when the mail has no Date
  // Without the angle brackets; only printable ASCII without blanks, angle
  // brackets or backslashes is kept, anything else reads as none.
  std::string messageId;
  std::vector<std::string> references;  // the ids of References, the same rule, at most 20
  MailBody body = MailBody::kNone;
  std::vector<MailLine> lines;  // the text/plain part (the first one not attached)
  // The first text attachment, for a mail whose orders are not in its text.
  bool hasAttachment = false;
  std::string attachmentName;  // UTF-8, for the answer only
  std::vector<MailLine> attachmentLines;
};

// Reads one message (the bytes of an .eml file or of one mbox entry).
IncomingMail ReadIncomingMail(std::string_view bytes, const MailLimits& limits = {});

// Joins the lines of a format=flowed text (RFC 3676): a line ending in a
// blank continues on the next one (its blank dropped too with `delSp`), a
// space-stuffed line loses its first blank, the signature line "-- " is
// never joined. Quoted lines join only with lines of the same quote depth.
std::vector<MailLine> UnwrapFlowed(const std::vector<MailLine>& lines, bool delSp);

}  // namespace vardun
