#include "platform/mail_message.h"

#include <gmime/gmime.h>

#include <mutex>

namespace vardun {
namespace {

void InitGMime() {
  static std::once_flag once;
  std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <typename T>
struct Ref {
  T* p = nullptr;
  explicit Ref(T* object) : p(object) {}
  ~Ref() {
    if (p != nullptr) g_object_unref(p);
  }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
};

void AddMailbox(InternetAddressList* list, const MailAddress& a) {
  InternetAddress* box = internet_address_mailbox_new(a.name.c_str(), a.address.c_str());
  internet_address_set_charset(box, "utf-8");
  internet_address_list_add(list, box);
  g_object_unref(box);
}

std::optional<MailAddress> FirstMailbox(InternetAddressList* list) {
  if (list == nullptr || internet_address_list_length(list) < 1) return std::nullopt;
  InternetAddress* a = internet_address_list_get_address(list, 0);
  if (!INTERNET_ADDRESS_IS_MAILBOX(a)) return std::nullopt;
  const char* name = internet_address_get_name(a);
  const char* addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a));
  return MailAddress{name != nullptr ? name : "", addr != nullptr ? addr : ""};
}

std::string WithoutCr(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
  return out;
}

// An id that can stand between angle brackets in a header as it is.
bool IsPlainMessageId(const std::string& id) {
  if (id.empty() || id.size() > 250) return false;
  for (char c : id) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || c == '<' || c == '>' || c == '\\' || c == '"') return false;
  }
  return true;
}

}  // namespace

bool IsMailAddress(std::string_view address) {
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  for (char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127) return false;
    if (std::string_view("\"(),:;<>[\\]").find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool IsMailName(std::string_view name) {
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return false;
  }
  return g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr);
}

std::string ComposeMail(const MailText& mail) {
  InitGMime();
  Ref<GMimeMessage> message(g_mime_message_new(TRUE));
  AddMailbox(g_mime_message_get_from(message.p), mail.from);
  AddMailbox(g_mime_message_get_to(message.p), mail.to);
  g_mime_message_set_subject(message.p, mail.subject.c_str(), "utf-8");

  GDateTime* date = g_date_time_new_from_unix_utc(static_cast<gint64>(mail.date));
  g_mime_message_set_date(message.p, date);
  g_date_time_unref(date);
  const std::string domain = mail.from.address.substr(mail.from.address.find('@') + 1);
  char* id = g_mime_utils_generate_message_id(domain.c_str());
  g_mime_message_set_message_id(message.p, id);
  g_free(id);
  if (!mail.inReplyTo.empty() && IsPlainMessageId(mail.inReplyTo)) {
    const std::string reply = "<" + mail.inReplyTo + ">";
    std::string refs;
    for (const std::string& r : mail.references)
      if (IsPlainMessageId(r) && r != mail.inReplyTo) refs += "<" + r + "> ";
    refs += reply;
    g_mime_object_set_header(GMIME_OBJECT(message.p), "In-Reply-To", reply.c_str(), nullptr);
    g_mime_object_set_header(GMIME_OBJECT(message.p), "References", refs.c_str(), nullptr);
  }

  Ref<GMimeTextPart> body(g_mime_text_part_new_with_subtype("plain"));
  g_mime_text_part_set_text(body.p, mail.body.c_str());
  g_mime_text_part_set_charset(body.p, "utf-8");
  g_mime_part_set_content_encoding(GMIME_PART(body.p), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
  g_mime_message_set_mime_part(message.p, GMIME_OBJECT(body.p));

  GMimeFormatOptions* format = g_mime_format_options_clone(nullptr);
  g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
  Ref<GMimeStream> stream(g_mime_stream_mem_new());
  g_mime_object_write_to_stream(GMIME_OBJECT(message.p), format, stream.p);
  g_mime_format_options_free(format);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.p));
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

std::optional<MailText> ParseMail(std::string_view bytes) {
  InitGMime();
  Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
  Ref<GMimeMessage> message(g_mime_parser_construct_message(parser.p, nullptr));
  if (message.p == nullptr) return std::nullopt;
  GMimeObject* part = g_mime_message_get_mime_part(message.p);
  if (part == nullptr || !GMIME_IS_TEXT_PART(part)) return std::nullopt;
  auto from = FirstMailbox(g_mime_message_get_from(message.p));
  auto to = FirstMailbox(g_mime_message_get_to(message.p));
  if (!from || !to) return std::nullopt;
  MailText mail;
  mail.from = *from;
  mail.to = *to;
  const char* subject = g_mime_message_get_subject(message.p);
  mail.subject = subject != nullptr ? subject : "";
  char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
  mail.body = WithoutCr(text != nullptr ? text : "");
  g_free(text);
  if (GDateTime* date = g_mime_message_get_date(message.p))
    mail.date = static_cast<std::time_t>(g_date_time_to_unix(date));
  return mail;
}

}  // namespace vardun
