// Players' mails as common mail programs write them, for the tests of the
// orders by mail: plain UTF-8, ISO-8859-1 quoted-printable, base64,
// multipart/alternative with HTML, an attached zug.txt, a reply quoting the
// letter, format=flowed; with CR LF or LF line ends. Also a Maildir and an
// mbox file of such mails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vardun::test {

// Selects the headers, the encoding and the surrounding parts that MailBytes puts around the same
// body.
enum class MailShape {
  kPlainUtf8,
  kLatin1Qp,
  kBase64,
  kAlternativeHtml,
  kAttachment,
  kReplyQuoting,
  kSignature,
  kFlowed,
};

// The defaults already give a complete mail, so a test sets only the fields it is about.
struct TestMail {
  std::string from = "Erika Mustermann <erika@example.org>";
  std::string subject = "Befehle Reich A";
  std::string date = "Fri, 01 Jan 2027 10:00:00 +0000";
  // Held without angle brackets, which MailBytes adds; when empty, the Message-ID header is left
  // out.
  std::string messageId = "a1@example.org";
  std::string body;  // UTF-8, lines ended by LF
  MailShape shape = MailShape::kPlainUtf8;
  bool crlf = false;
};

// Packs three bytes into 24 bits and writes them as four letters of six bits, with '=' for each
// missing byte: "A" is 0x410000, whose two upper groups are both 16, giving "QQ==".
inline std::string Base64(const std::string& bytes) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t col = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += t[(n >> 18) & 63];
    out += t[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? t[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? t[n & 63] : '=';
    // 76 letters, or 57 input bytes, fill a line. The closing line end is added regardless, so
    // empty input gives a lone LF.
    if ((col += 4) >= 76) {
      out += '\n';
      col = 0;
    }
  }
  return out + "\n";
}

// UTF-8 text in ISO-8859-1 (the test texts hold only Latin-1 characters).
inline std::string Latin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<uint8_t>(utf8[i]);
    // 0xC2 leads the characters 0x80 to 0xBF, 0xC3 those from 0xC0 to 0xFF. "ü" is C3 BC: 0xC0 |
    // 0x3C gives 0xFC. The `++i` consumes the second byte, which would otherwise be copied as a
    // character of its own.
    if (c == 0xC2 || c == 0xC3) {
      out +=
          static_cast<char>((c == 0xC3 ? 0xC0 : 0x80) | (static_cast<uint8_t>(utf8[++i]) & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

inline std::string QuotedPrintable(const std::string& bytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out, line;
  for (char ch : bytes) {
    const auto c = static_cast<uint8_t>(ch);
    if (ch == '\n') {
      // A blank at the end of a line may be lost in transport, so it is written as =20.
      if (!line.empty() && line.back() == ' ') line.replace(line.size() - 1, 1, "=20");
      out += line + "\n";
      line.clear();
      continue;
    }
    // Printable ASCII except '=' stays as it is; other bytes become '=' and two hex digits, so
    // 0xFC turns into "=FC".
    std::string enc = (c >= 33 && c <= 126 && c != '=') || c == ' '
                          ? std::string(1, ch)
                          : std::string{'=', hex[c >> 4], hex[c & 15]};
    // Tested before the piece is added, so that an escape is never split. 75 characters and the
    // '=' of the soft break make 76, the longest line quoted-printable allows.
    if (line.size() + enc.size() > 75) {
      out += line + "=\n";
      line.clear();
    }
    line += enc;
  }
  return out + line;
}

// format=flowed: lines over `width` broken after a blank (a soft break, the
// blank kept at the line's end), lines that begin with a blank stuffed.
inline std::string Flowed(const std::string& text, std::size_t width) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    while (line.size() > width) {
      // The blank may stand at index `width` itself, so a piece can be width + 1 characters long.
      // With width 20, "201 0512 2 201 0513 3" is cut after the blank at index 19 and leaves "3"
      // for the next line.
      const std::size_t cut = line.rfind(' ', width);
      // Without a blank, or with one only at the front, the line stays too long; there is no place
      // to break it.
      if (cut == std::string::npos || cut == 0) break;
      std::string head = line.substr(0, cut + 1);
      // The reader takes one leading blank off each line, so a real one needs a second before it.
      if (head[0] == ' ') head = " " + head;
      out += head + "\n";
      line = line.substr(cut + 1);
    }
    if (!line.empty() && line[0] == ' ') line = " " + line;
    out += line + "\n";
  }
  return out;
}

// Builds the mail with LF throughout and converts line ends last, so the CR LF form also covers
// headers, boundaries and encoded text. The body must hold plain LF, or its CRs would be doubled.
inline std::string MailBytes(const TestMail& m) {
  std::string h = "From: " + m.from +
                  "\nTo: Spielleitung <spielleitung@example.org>\nSubject: " + m.subject +
                  "\nDate: " + m.date + "\n";
  if (!m.messageId.empty()) h += "Message-ID: <" + m.messageId + ">\n";
  h += "MIME-Version: 1.0\n";
  std::string all;
  switch (m.shape) {
    case MailShape::kPlainUtf8:
    // Same bytes as the plain shape; the signature has to be part of `body`.
    case MailShape::kSignature:
      all = h + "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n\n" +
            m.body;
      break;
    case MailShape::kLatin1Qp:
      all = h +
            "Content-Type: text/plain; charset=ISO-8859-1\n"
            "Content-Transfer-Encoding: quoted-printable\n\n" +
            QuotedPrintable(Latin1(m.body));
      // Converted to Latin-1 before encoding, to agree with the declared charset: "ü" is sent as
      // =FC, not =C3=BC.
      break;
    case MailShape::kBase64:
      all = h + "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: base64\n\n" +
            Base64(m.body);
      break;
    case MailShape::kAlternativeHtml:
      all = h +
            "Content-Type: multipart/alternative; boundary=\"alt-42\"\n\n"
            "--alt-42\nContent-Type: text/plain; charset=utf-8\n"
            "Content-Transfer-Encoding: quoted-printable\n\n" +
            QuotedPrintable(m.body) +
            "\n--alt-42\nContent-Type: text/html; charset=utf-8\n\n<html><body><p>Befehle</p>"
            "</body></html>\n--alt-42--\n";
      break;
    case MailShape::kAttachment:
      all = h +
            "Content-Type: multipart/mixed; boundary=\"mix-7\"\n\n"
            "--mix-7\nContent-Type: text/plain; charset=utf-8\n\nmeine Befehle im Anhang.\n"
            "Gruß\n\n--mix-7\nContent-Type: text/plain; charset=windows-1252; name=\"zug.txt\"\n"
            "Content-Disposition: attachment; filename=\"zug.txt\"\n"
            "Content-Transfer-Encoding: base64\n\n" +
            Base64(Latin1(m.body)) + "--mix-7--\n";
      break;
    case MailShape::kReplyQuoting:
      all = h + "In-Reply-To: <brief-1@example.org>\nReferences: <brief-1@example.org>\n" +
            "Content-Type: text/plain; charset=utf-8; format=flowed\n"
            "Content-Transfer-Encoding: 8bit\n\n" +
            m.body +
            "\nAm 01.01.27 um 09:00 schrieb Spielleitung Vardun:\n> Brief für Reich A\n>\n"
            "> Spielzug 7\n> ZUG\n> 999 0101 111 1 K 1\n> -- \n> Spielleitung\n";
      break;
    case MailShape::kFlowed:
      all = h +
            "Content-Type: text/plain; charset=utf-8; format=flowed\n"
            "Content-Transfer-Encoding: 8bit\n\n" +
            Flowed(m.body, 20);
      break;
  }
  if (!m.crlf) return all;
  std::string out;
  for (char c : all) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps the line ends exactly as MailBytes chose them.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A Maildir (new/, cur/, tmp/) with the mails in new/, in the given order.
inline void WriteMaildir(const std::filesystem::path& dir, const std::vector<std::string>& mails) {
  std::filesystem::create_directories(dir / "cur");
  std::filesystem::create_directories(dir / "tmp");
  for (std::size_t i = 0; i < mails.size(); ++i) {
    char name[64];
    // The index is padded with zeros so that sorting by name gives the order of `mails`; index 3
    // becomes "1700000003.M3P1.host". WriteFile creates new/ along with the first mail.
    std::snprintf(name, sizeof name, "17000%05zu.M%zuP1.host", i, i);
    WriteFile(dir / "new" / name, mails[i]);
  }
}

// An mbox file: each mail after a "From " line, body lines beginning with
// "From " quoted as ">From ".
inline void WriteMbox(const std::filesystem::path& file, const std::vector<std::string>& mails) {
  std::string out;
  for (const std::string& m : mails) {
    out += "From player@example.org Fri Jan  1 10:00:00 2027\n";
    std::size_t pos = 0;
    while (pos < m.size()) {
      std::size_t end = m.find('\n', pos);
      if (end == std::string::npos) end = m.size();
      const std::string line = m.substr(pos, end - pos);
      // Only a match at position 0 counts. The header "From: " has a colon and stays unquoted,
      // while a body line "From here" would otherwise pass for the start of another mail.
      out += (line.rfind("From ", 0) == 0 ? ">" : "") + line + "\n";
      pos = end + 1;
    }
    out += "\n";
  }
  WriteFile(file, out);
}

}  // namespace vardun::test
