/*
 * Turns the raw bytes of one mail into an IncomingMail. ReadIncomingMail checks size and nesting
 * on the bytes, lets GMime parse them, copies the headers through OneLine and PlainId, and has
 * Walk pick the first plain text and the first text attachment into a Found. TextLines then makes
 * numbered lines from each, using PartText for the charset and UnwrapFlowed for flowed text. A
 * refusal sets `problem` and returns early, keeping what was read before. The checks on the raw
 * bytes must stay ahead of the parser, since they bound what it is given.
 */
#include "platform/mail_reading.h"

#include <algorithm>
#include <cctype>

#include "platform/gmime_handles.h"

namespace vardun {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A message id kept only when it is plain: printable ASCII without blanks,
// angle brackets, quotes or backslashes, and not overlong.
std::string PlainId(const char* id) {
  if (id == nullptr) return {};
  const std::string_view s(id);
  if (s.empty() || s.size() > 250) return {};
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || c == '<' || c == '>' || c == '\\' || c == '"') return {};
  }
  return std::string(s);
}

// Valid UTF-8 with every control character (line breaks included) turned
// into a blank, cut to at most `max` bytes at a character's start.
std::string OneLine(const char* text, std::size_t max) {
  if (text == nullptr) return {};
  std::string s(text);
  if (!g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) {
    // g_utf8_next_char relies on the lead byte of each character, so on broken UTF-8 the loop
    // below could step past the end; bad bytes are replaced first.
    gmime::Text fixed(g_utf8_make_valid(s.data(), static_cast<gssize>(s.size())));
    s = fixed.p;
  }
  std::string out;
  for (const char* p = s.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    const char* next = g_utf8_next_char(p);
    // The whole character must fit: with max 200 and 199 bytes in `out`, a two-byte ü would make
    // 201, so the text ends at 199.
    if (out.size() + static_cast<std::size_t>(next - p) > max) break;
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
      out += ' ';
    else
      out.append(p, next);
  }
  return out;
}

// Counts the words that open a nested part ("multipart", "message/"), in
// the headers or anywhere else, before GMime parses the message: a message
// built to nest without end is refused cheaply, whatever folding its headers
// use.
int NestingWords(std::string_view bytes) {
  int n = 0;
  for (std::size_t i = 0; i + 8 <= bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != 'm' && c != 'M') continue;
    const std::string w = Lower(bytes.substr(i, 9));
    if (w == "multipart" || w.compare(0, 8, "message/") == 0) ++n;
  }
  return n;
}

// What Walk gathers. The part pointers are borrowed from the parsed message and may be used only
// while that message is held.
struct Found {
  GMimeTextPart* plain = nullptr;
  GMimeTextPart* attachment = nullptr;
  bool html = false;
  int depth = 0;  // the deepest level seen
};

// A name ending in .txt decides before the declared type: ZUG.TXT sent as text/html counts, while
// a file of another name must be text/plain.
bool IsTextAttachment(GMimeObject* part, GMimeContentType* type) {
  const char* name = g_mime_part_get_filename(GMIME_PART(part));
  if (name != nullptr) {
    const std::string n = Lower(name);
    if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".txt") == 0) return true;
  }
  return g_mime_content_type_is_type(type, "text", "plain");
}

// Goes depth-first in message order, so each slot keeps the earliest match. The top part is level
// 0; text inside five nested multiparts is at level 5. The depth is only recorded here, and the
// caller compares it with the limit afterwards.
void Walk(GMimeObject* object, int depth, Found& f) {
  f.depth = std::max(f.depth, depth);
  if (GMIME_IS_MULTIPART(object)) {
    GMimeMultipart* m = GMIME_MULTIPART(object);
    const int n = g_mime_multipart_get_count(m);
    for (int i = 0; i < n; ++i) Walk(g_mime_multipart_get_part(m, i), depth + 1, f);
    return;
  }
  // An attached message (a forwarded letter) holds no orders of this mail.
  if (!GMIME_IS_TEXT_PART(object)) return;
  GMimeContentType* type = g_mime_object_get_content_type(object);
  const bool attachment = g_mime_part_is_attachment(GMIME_PART(object));
  if (!attachment && g_mime_content_type_is_type(type, "text", "plain")) {
    if (f.plain == nullptr) f.plain = GMIME_TEXT_PART(object);
  } else if (attachment && IsTextAttachment(object, type)) {
    if (f.attachment == nullptr) f.attachment = GMIME_TEXT_PART(object);
  } else if (g_mime_content_type_is_type(type, "text", "html")) {
    f.html = true;
  }
}

// The part's text in UTF-8: GMime undoes the transfer encoding, the
// charset the part names is converted through iconv; bytes that still are
// no UTF-8 (a missing, unknown or wrong charset) are read as windows-1252,
// else as ISO-8859-1, so that no letter of the orders is lost.
std::string PartText(GMimeTextPart* part) {
  std::string bytes;
  if (GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(part))) {
    gmime::Ref<GMimeStream> mem(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, mem.p);
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.p));
    bytes.assign(reinterpret_cast<const char*>(array->data), array->len);
  }
  const auto valid = [](const std::string& s) {
    return g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr) != 0;
  };
  const auto convert = [&](const char* from, std::string& out) {
    gsize written = 0;
    gmime::Text converted(g_convert(bytes.data(), static_cast<gssize>(bytes.size()), "UTF-8", from,
                                    nullptr, &written, nullptr));
    if (converted.p == nullptr) return false;
    out.assign(converted.p, written);
    return valid(out);
  };
  const char* charset = g_mime_text_part_get_charset(part);
  std::string text;
  // A part labelled utf-8 or us-ascii skips the conversion and is judged by its bytes below: a
  // lone 0xFC is not valid UTF-8 and comes out as ü through WINDOWS-1252.
  if (charset != nullptr && g_ascii_strcasecmp(charset, "utf-8") != 0 &&
      g_ascii_strcasecmp(charset, "us-ascii") != 0 &&
      convert(g_mime_charset_iconv_name(charset), text))
    return text;
  if (valid(bytes)) return bytes;
  for (const char* from : {"WINDOWS-1252", "ISO-8859-1"})
    if (convert(from, text)) return text;
  // ISO-8859-1 has a character for every byte, but `valid` also refuses NUL bytes, so a text
  // holding one gets this far and has it replaced by U+FFFD.
  gmime::Text fixed(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
  return fixed.p;
}

bool ParamIs(GMimeContentType* type, const char* name, const char* value) {
  const char* v = g_mime_content_type_get_parameter(type, name);
  return v != nullptr && g_ascii_strcasecmp(v, value) == 0;
}

// The part's text as numbered lines, flowed paragraphs joined; false (and
// the reason in `problem`) for a line over the bound.
bool TextLines(GMimeTextPart* part, const MailLimits& limits, std::vector<MailLine>& lines,
               std::string& problem) {
  const std::string text = PartText(part);
  const auto tooLong = [&](int number) {
    problem = "Zeile " + std::to_string(number) + " der Mail ist länger als " +
              std::to_string(limits.maxLine) + " Zeichen";
    // The lines gathered so far go too, so a refused text leaves an empty list instead of its
    // first part.
    lines.clear();
    return false;
  };
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (line.size() > limits.maxLine) return tooLong(number);
    // Composed characters (u and a combining diaeresis) become one.
    gmime::Text nfc(
        g_utf8_normalize(line.data(), static_cast<gssize>(line.size()), G_NORMALIZE_NFC));
    lines.push_back({number, nfc.p != nullptr ? nfc.p : std::string(line)});
    pos = end + 1;
  }
  GMimeContentType* type = g_mime_object_get_content_type(GMIME_OBJECT(part));
  if (ParamIs(type, "format", "flowed")) {
    lines = UnwrapFlowed(lines, ParamIs(type, "delsp", "yes"));
    // Joining can make a paragraph over the bound from lines that each kept it, so the length is
    // checked again; the number reported is that of the paragraph's first line.
    for (const MailLine& l : lines)
      if (l.text.size() > limits.maxLine) return tooLong(l.number);
  }
  return true;
}

}  // namespace

std::vector<MailLine> UnwrapFlowed(const std::vector<MailLine>& lines, bool delSp) {
  std::vector<MailLine> out;
  bool open = false;  // the last output line continues
  int openDepth = 0;
  for (const MailLine& l : lines) {
    std::string_view s = l.text;
    // The quote marks are counted before the stuffed blank is removed, so a stuffed " >5" has
    // depth 0 and yields the plain text ">5", not a quotation.
    int depth = 0;
    while (depth < static_cast<int>(s.size()) && s[static_cast<std::size_t>(depth)] == '>') ++depth;
    s.remove_prefix(static_cast<std::size_t>(depth));
    if (!s.empty() && s.front() == ' ') s.remove_prefix(1);  // space-stuffing
    const bool signature = s == "-- ";
    bool flowed = !signature && !s.empty() && s.back() == ' ';
    std::string content(s);
    if (flowed && delSp) content.pop_back();
    // `open` is set only after a line went into `out`, so back() exists. "> a " followed by "> b"
    // becomes "> a b"; a change of depth starts a new line even after a trailing blank.
    if (open && depth == openDepth && !signature) {
      out.back().text += content;
    } else {
      std::string prefix;
      if (depth > 0) prefix = std::string(static_cast<std::size_t>(depth), '>') + " ";
      out.push_back({l.number, prefix + content});
    }
    open = flowed;
    openDepth = depth;
  }
  return out;
}

IncomingMail ReadIncomingMail(std::string_view bytes, const MailLimits& limits) {
  gmime::Init();
  IncomingMail mail;
  if (bytes.size() > limits.maxBytes) {
    mail.problem = "die Mail ist größer als " + std::to_string(limits.maxBytes >> 20) + " MB";
    return mail;
  }
  // With the default depth of 5, up to 40 such words pass. Words in ordinary text count too, so
  // this bound has to lie well above the real one, which is checked after parsing.
  if (NestingWords(bytes) > limits.maxDepth * 8) {
    mail.problem = "die Mail ist zu tief verschachtelt";
    return mail;
  }
  gmime::Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  gmime::Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
  gmime::Ref<GMimeMessage> message(g_mime_parser_construct_message(parser.p, nullptr));
  if (message.p == nullptr) {
    mail.problem = "die Mail lässt sich nicht lesen";
    return mail;
  }
  if (InternetAddressList* from = g_mime_message_get_from(message.p);
      from != nullptr && internet_address_list_length(from) > 0) {
    InternetAddress* a = internet_address_list_get_address(from, 0);
    // Only the first sender is looked at; a group address is no mailbox and leaves name and
    // address empty.
    if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
      mail.fromAddress =
          Lower(OneLine(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)), 320));
      mail.fromName = OneLine(internet_address_get_name(a), 200);
    }
  }
  mail.subject = OneLine(g_mime_message_get_subject(message.p), 300);
  if (GDateTime* date = g_mime_message_get_date(message.p))
    mail.date = static_cast<std::time_t>(g_date_time_to_unix(date));
  mail.messageId = PlainId(g_mime_message_get_message_id(message.p));
  if (const char* refs = g_mime_object_get_header(GMIME_OBJECT(message.p), "References")) {
    if (GMimeReferences* r = g_mime_references_parse(nullptr, refs)) {
      const int n = g_mime_references_length(r);
      // References run from the oldest message to the nearest, so the tail is kept: of 25 ids,
      // those at index 5 to 24 are read. One that PlainId refuses is not replaced by an older one.
      for (int i = std::max(0, n - 20); i < n; ++i) {
        std::string id = PlainId(g_mime_references_get_message_id(r, i));
        if (!id.empty()) mail.references.push_back(std::move(id));
      }
      g_mime_references_free(r);
    }
  }

  Found found;
  if (GMimeObject* top = g_mime_message_get_mime_part(message.p)) Walk(top, 0, found);
  if (found.depth > limits.maxDepth) {
    mail.problem = "die Mail ist zu tief verschachtelt";
    return mail;
  }
  if (found.plain == nullptr && found.attachment == nullptr) {
    mail.body = found.html ? MailBody::kHtmlOnly : MailBody::kNone;
    return mail;
  }
  // Set before the lines are made, so a mail refused for a long line has kText as well; a caller
  // must look at `problem` first.
  mail.body = MailBody::kText;
  if (found.plain != nullptr && !TextLines(found.plain, limits, mail.lines, mail.problem))
    return mail;
  // The attachment is read even when the mail has its own text, so a result can hold both. A
  // refusal here keeps the body's lines.
  if (found.attachment != nullptr) {
    mail.hasAttachment = true;
    mail.attachmentName = OneLine(g_mime_part_get_filename(GMIME_PART(found.attachment)), 100);
    if (!TextLines(found.attachment, limits, mail.attachmentLines, mail.problem)) return mail;
  }
  return mail;
}

}  // namespace vardun
