/*
 * Turns a MailText into the bytes of a MIME mail and such bytes back into a MailText, both through
 * GMime. ComposeMail sets the headers, labels the body as UTF-8 and wraps it in multipart/mixed
 * only when there are attachments. ParseMail takes the first sender and recipient, the first text
 * part without a file name as the body and the remaining simple parts as attachments. The body
 * leaves with CRLF line ends and comes back with LF, while attachments travel in base64 and keep
 * their bytes. Both call gmime::Init before any other use of the library.
 */
#include "platform/mail_message.h"

#include <algorithm>

#include "platform/gmime_handles.h"

namespace vardun {
namespace {

void AddMailbox(InternetAddressList* list, const MailAddress& a) {
  InternetAddress* box = internet_address_mailbox_new(a.name.c_str(), a.address.c_str());
  internet_address_set_charset(box, "utf-8");
  internet_address_list_add(list, box);
  // The list holds its own reference, so the one from the constructor is given up here.
  g_object_unref(box);
}

std::optional<MailAddress> FirstMailbox(InternetAddressList* list) {
  if (list == nullptr || internet_address_list_length(list) < 1) return std::nullopt;
  InternetAddress* a = internet_address_list_get_address(list, 0);
  // Only the first entry is looked at: if it is an address group, the result is nullopt even when
  // a mailbox follows.
  if (!INTERNET_ADDRESS_IS_MAILBOX(a)) return std::nullopt;
  const char* name = internet_address_get_name(a);
  const char* addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a));
  return MailAddress{name != nullptr ? name : "", addr != nullptr ? addr : ""};
}

// Drops a CR only directly before an LF: "a\r\nb" becomes "a\nb", while a lone CR or one at the
// very end stays.
std::string WithoutCr(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
  return out;
}

// A base64 part of `a`'s bytes, shown as an attachment with its file name.
void AddAttachment(GMimeMultipart* multipart, const MailAttachment& a) {
  // "text/csv" is split into "text" and "csv"; a type without a slash becomes
  // application/octet-stream.
  const auto slash = a.type.find('/');
  const std::string type = slash == std::string::npos ? "application" : a.type.substr(0, slash);
  const std::string subtype =
      slash == std::string::npos ? "octet-stream" : a.type.substr(slash + 1);
  gmime::Ref<GMimePart> part(g_mime_part_new_with_type(type.c_str(), subtype.c_str()));
  gmime::Ref<GMimeStream> content(
      g_mime_stream_mem_new_with_buffer(a.bytes.data(), a.bytes.size()));
  // The default encoding says that these bytes are not encoded yet; base64 is applied when the
  // message is written.
  gmime::Ref<GMimeDataWrapper> wrapper(
      g_mime_data_wrapper_new_with_stream(content.p, GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(part.p, wrapper.p);
  // Base64 also shields line ends in the content from the CRLF conversion at the end of
  // ComposeMail.
  g_mime_part_set_content_encoding(part.p, GMIME_CONTENT_ENCODING_BASE64);
  if (!a.charset.empty())
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.p), "charset", a.charset.c_str());
  g_mime_part_set_filename(part.p, a.fileName.c_str());
  g_mime_object_set_disposition(GMIME_OBJECT(part.p), GMIME_DISPOSITION_ATTACHMENT);
  g_mime_multipart_add(multipart, GMIME_OBJECT(part.p));
}

// The decoded bytes of a part's content.
std::string PartBytes(GMimePart* part) {
  GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
  if (wrapper == nullptr) return {};
  gmime::Ref<GMimeStream> out(g_mime_stream_mem_new());
  g_mime_data_wrapper_write_to_stream(wrapper, out.p);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.p));
  // Copied, because the array belongs to the memory stream and goes with it.
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

// An id that can stand between angle brackets in a header as it is.
bool IsPlainMessageId(const std::string& id) {
  if (id.empty() || id.size() > 250) return false;
  for (char c : id) {
    const auto u = static_cast<unsigned char>(c);
    // Leaves out spaces, control characters and everything beyond ASCII. A line end in an id would
    // break the header, and a bracket would end the id early.
    if (u <= 32 || u >= 127 || c == '<' || c == '>' || c == '\\' || c == '"') return false;
  }
  return true;
}

}  // namespace

std::string ComposeMail(const MailText& mail) {
  gmime::Init();
  gmime::Ref<GMimeMessage> message(g_mime_message_new(TRUE));
  AddMailbox(g_mime_message_get_from(message.p), mail.from);
  AddMailbox(g_mime_message_get_to(message.p), mail.to);
  g_mime_message_set_subject(message.p, mail.subject.c_str(), "utf-8");

  GDateTime* date = g_date_time_new_from_unix_utc(static_cast<gint64>(mail.date));
  g_mime_message_set_date(message.p, date);
  g_date_time_unref(date);
  // Without an @, find gives npos, npos + 1 wraps to 0 and the whole address is taken as the
  // domain.
  const std::string domain = mail.from.address.substr(mail.from.address.find('@') + 1);
  char* id = g_mime_utils_generate_message_id(domain.c_str());
  g_mime_message_set_message_id(message.p, id);
  g_free(id);
  // An unusable inReplyTo leaves out both headers, even when the references are sound.
  if (!mail.inReplyTo.empty() && IsPlainMessageId(mail.inReplyTo)) {
    const std::string reply = "<" + mail.inReplyTo + ">";
    std::string refs;
    // The answered id is skipped here and added last, as the direct parent belongs at the end:
    // references a, b, c with a reply to b give "<a> <c> <b>".
    for (const std::string& r : mail.references)
      if (IsPlainMessageId(r) && r != mail.inReplyTo) refs += "<" + r + "> ";
    refs += reply;
    g_mime_object_set_header(GMIME_OBJECT(message.p), "In-Reply-To", reply.c_str(), nullptr);
    g_mime_object_set_header(GMIME_OBJECT(message.p), "References", refs.c_str(), nullptr);
  }

  // The body's bytes go in as they are, UTF-8, under the label that says so:
  // g_mime_text_part_set_text would recode a text that fits Latin-1 into
  // Latin-1 bytes and leave the label to contradict them.
  gmime::Ref<GMimeTextPart> body(g_mime_text_part_new_with_subtype("plain"));
  gmime::Ref<GMimeStream> content(
      g_mime_stream_mem_new_with_buffer(mail.body.data(), mail.body.size()));
  gmime::Ref<GMimeDataWrapper> wrapper(
      g_mime_data_wrapper_new_with_stream(content.p, GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(GMIME_PART(body.p), wrapper.p);
  g_mime_object_set_content_type_parameter(GMIME_OBJECT(body.p), "charset", "utf-8");
  // Quoted-printable carries the UTF-8 bytes in plain ASCII lines.
  g_mime_part_set_content_encoding(GMIME_PART(body.p), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
  if (mail.attachments.empty()) {
    g_mime_message_set_mime_part(message.p, GMIME_OBJECT(body.p));
  } else {
    gmime::Ref<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    // The body has to come before the attachments: ParseMail takes the first text part without a
    // file name, and an attachment with an empty name could otherwise be taken for it.
    g_mime_multipart_add(mixed.p, GMIME_OBJECT(body.p));
    for (const MailAttachment& a : mail.attachments) AddAttachment(mixed.p, a);
    g_mime_message_set_mime_part(message.p, GMIME_OBJECT(mixed.p));
  }

  // A clone of the defaults, so that the CRLF line ends apply to this message alone; the clone is
  // freed after writing.
  GMimeFormatOptions* format = g_mime_format_options_clone(nullptr);
  g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
  gmime::Ref<GMimeStream> stream(g_mime_stream_mem_new());
  g_mime_object_write_to_stream(GMIME_OBJECT(message.p), format, stream.p);
  g_mime_format_options_free(format);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.p));
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

std::optional<MailText> ParseMail(std::string_view bytes) {
  gmime::Init();
  gmime::Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  gmime::Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
  gmime::Ref<GMimeMessage> message(g_mime_parser_construct_message(parser.p, nullptr));
  if (message.p == nullptr) return std::nullopt;
  GMimeObject* top = g_mime_message_get_mime_part(message.p);
  GMimeObject* part = top;
  std::vector<MailAttachment> attachments;
  if (top != nullptr && GMIME_IS_MULTIPART(top)) {
    // Reset, so that a multipart without a suitable text part is turned down below instead of
    // passing as its own body.
    part = nullptr;
    GMimeMultipart* multipart = GMIME_MULTIPART(top);
    const int count = g_mime_multipart_get_count(multipart);
    for (int i = 0; i < count; ++i) {
      GMimeObject* p = g_mime_multipart_get_part(multipart, i);
      // A text part with a file name is an attachment. So is any unnamed one after the first, such
      // as an HTML version following the plain text.
      if (part == nullptr && GMIME_IS_TEXT_PART(p) && !g_mime_part_get_filename(GMIME_PART(p))) {
        part = p;
        continue;
      }
      // Nested multiparts and enclosed messages are no GMimePart and are passed over; a body that
      // stands only inside a nested multipart is therefore not found.
      if (!GMIME_IS_PART(p)) continue;
      GMimeContentType* type = g_mime_object_get_content_type(p);
      // This string is allocated for the caller and freed below, while the file name and the
      // charset still belong to the part and are copied.
      char* mime = g_mime_content_type_get_mime_type(type);
      const char* name = g_mime_part_get_filename(GMIME_PART(p));
      const char* charset = g_mime_object_get_content_type_parameter(p, "charset");
      MailAttachment a;
      a.fileName = name != nullptr ? name : "";
      a.type = mime != nullptr ? mime : "";
      a.charset = charset != nullptr ? charset : "";
      a.bytes = PartBytes(GMIME_PART(p));
      attachments.push_back(std::move(a));
      g_free(mime);
    }
  }
  // Also catches a message without any part, and a single part that is not text.
  if (part == nullptr || !GMIME_IS_TEXT_PART(part)) return std::nullopt;
  auto from = FirstMailbox(g_mime_message_get_from(message.p));
  auto to = FirstMailbox(g_mime_message_get_to(message.p));
  if (!from || !to) return std::nullopt;
  MailText mail;
  mail.from = *from;
  mail.to = *to;
  const char* subject = g_mime_message_get_subject(message.p);
  mail.subject = subject != nullptr ? subject : "";
  // Gives the text decoded and converted to UTF-8 from the part's charset, as a string the caller
  // frees.
  char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
  mail.body = WithoutCr(text != nullptr ? text : "");
  g_free(text);
  mail.attachments = std::move(attachments);
  // GMime returns the id without angle brackets, the form in which ComposeMail takes inReplyTo and
  // references.
  const char* id = g_mime_message_get_message_id(message.p);
  mail.messageId = id != nullptr ? id : "";
  // Without a Date header mail.date keeps its initial value. The date belongs to the message and
  // is not released here.
  if (GDateTime* date = g_mime_message_get_date(message.p))
    mail.date = static_cast<std::time_t>(g_date_time_to_unix(date));
  return mail;
}

}  // namespace vardun
