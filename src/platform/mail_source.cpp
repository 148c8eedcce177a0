/*
 * Collects the raw bytes of mails from a path without decoding them. ReadMailSource reads a
 * directory as a Maildir, and a regular file as an mbox if it starts with "From ", otherwise as
 * one message. WholeFile and ReadMbox fetch their bytes through ReadRange, after checking the size
 * against maxBytes. Failures become entries with a `problem`, so one unreadable Maildir file does
 * not stop the rest.
 */
#include "platform/mail_source.h"

#include <fcntl.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/gmime_handles.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

RawMail Problem(const fs::path& where, const std::string& what) {
  RawMail m;
  m.where = where.string();
  m.problem = what;
  return m;
}

// Bytes [from, to) of a file; false when they cannot be read.
bool ReadRange(std::ifstream& in, std::int64_t from, std::int64_t to, std::string& out) {
  // The buffer is allocated before anything is read, so callers must first make sure that `to` is
  // not below `from` and that the range is within bounds.
  out.assign(static_cast<std::size_t>(to - from), '\0');
  // A failed earlier read leaves its error state on the stream, and seekg would then do nothing;
  // without this, one bad range would spoil the later ones.
  in.clear();
  in.seekg(from);
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(in);
}

RawMail WholeFile(const fs::path& file, const std::string& where, std::size_t maxBytes) {
  RawMail m;
  m.where = where;
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return Problem(where, "lässt sich nicht lesen");
  if (size > maxBytes) {
    m.tooLarge = true;
    return m;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in || !ReadRange(in, 0, static_cast<std::int64_t>(size), m.bytes))
    return Problem(where, "lässt sich nicht lesen");
  return m;
}

// The messages of an mbox file: GMime finds the "From " lines; each message
// is the file's bytes after its "From " line up to the next one.
std::vector<RawMail> ReadMbox(const fs::path& file, std::size_t maxBytes) {
  gmime::Init();
  std::vector<RawMail> out;
  GError* error = nullptr;
  GMimeStream* stream = g_mime_stream_fs_open(file.c_str(), O_RDONLY, 0, &error);
  if (stream == nullptr) {
    if (error != nullptr) g_error_free(error);
    return {Problem(file, "lässt sich nicht lesen")};
  }
  // The file is open twice: the parser only finds the offsets, while this stream fetches the
  // unchanged bytes without moving the parser's position.
  std::ifstream in(file, std::ios::binary);
  GMimeParser* parser = g_mime_parser_new_with_stream(stream);
  g_mime_parser_set_format(parser, GMIME_FORMAT_MBOX);
  for (int n = 1; !g_mime_parser_eos(parser); ++n) {
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    const std::string where = file.string() + ", Mail " + std::to_string(n);
    if (message == nullptr) {
      // Only a failure on the first message is reported; a later one ends the list and keeps the
      // messages already read.
      if (n == 1) out.push_back(Problem(file, "ist keine mbox-Datei"));
      break;
    }
    g_object_unref(message);
    const std::int64_t start = g_mime_parser_get_mbox_marker_offset(parser);
    const std::int64_t end = g_mime_parser_tell(parser);
    RawMail m;
    m.where = where;
    std::string range;
    if (start < 0 || end < start) {
      m.problem = "lässt sich nicht lesen";
    } else if (static_cast<std::uint64_t>(end - start) > maxBytes + 1024) {
      m.tooLarge = true;
    } else if (!ReadRange(in, start, end, range)) {
      m.problem = "lässt sich nicht lesen";
    } else {
      // The message begins after its "From " line.
      const std::size_t nl = range.find('\n');
      m.bytes = nl == std::string::npos ? std::string() : range.substr(nl + 1);
      if (m.bytes.size() > maxBytes) {
        m.bytes.clear();
        m.tooLarge = true;
      }
    }
    out.push_back(std::move(m));
  }
  g_object_unref(parser);
  g_object_unref(stream);
  return out;
}

bool StartsWithFrom(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[5] = {};
  in.read(head, 5);
  // The blank matters: a single message beginning with the header "From:" has a colon as its fifth
  // byte and is not taken for an mbox.
  return in.gcount() == 5 && std::string_view(head, 5) == "From ";
}

}  // namespace

std::vector<RawMail> ReadMailSource(const fs::path& source, std::size_t maxBytes) {
  std::error_code ec;
  const auto status = fs::status(source, ec);
  if (ec || !fs::exists(status)) return {Problem(source, "gibt es nicht")};
  if (fs::is_directory(status)) {
    if (!fs::is_directory(source / "new", ec) && !fs::is_directory(source / "cur", ec))
      return {Problem(source, "ist kein Maildir (ohne new/ und cur/)")};
    std::vector<RawMail> out;
    for (const char* sub : {"new", "cur"}) {
      std::vector<fs::path> files;
      // If one of the two folders is missing, `ec` is set and the loop is skipped; the next
      // folder's iterator sets it anew. A Maildir without messages gives an empty list, not a
      // problem.
      for (fs::directory_iterator it(source / sub, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only the messages themselves: no hidden files, nothing a link
        // points at outside the folder.
        if (name.empty() || name[0] == '.') continue;
        std::error_code e2;
        if (fs::is_regular_file(it->symlink_status(e2))) files.push_back(it->path());
      }
      // Directory order is unspecified, so sorting makes the result repeatable. It is done per
      // folder: the mails of new/ come before those of cur/ whatever their names.
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        const std::string where = (source / sub / f.filename()).string();
        out.push_back(WholeFile(f, where, maxBytes));
      }
    }
    return out;
  }
  if (!fs::is_regular_file(status)) return {Problem(source, "ist keine gewöhnliche Datei")};
  if (StartsWithFrom(source)) return ReadMbox(source, maxBytes);
  return {WholeFile(source, source.string(), maxBytes)};
}

}  // namespace vardun
