#include "platform/dir_listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/game_error.h"

namespace vardun {
namespace {

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Cuts before filling, so the result has exactly the given width and the columns stay aligned.
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::string DirListingLine(std::string_view base, std::string_view extension, long long size,
                           long long modifiedSeconds) {
  std::string line = Padded(UpperAscii(base), 8) + ' ' + Padded(UpperAscii(extension), 3);
  char sizeText[24];
  // Ten places are a minimum width; the buffer also holds the longest long long. A negative size
  // shows as 0.
  std::snprintf(sizeText, sizeof sizeText, "%10lld", size < 0 ? 0 : size);
  line += sizeText;
  line += ' ';
  std::time_t t = static_cast<std::time_t>(modifiedSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char date[32];
  // tm_mon counts from 0 and tm_year from 1900: the year 2024 is 124, and 124 % 100 prints as 24.
  std::snprintf(date, sizeof date, "%02d.%02d.%02d  %02d:%02d", tm.tm_mday, tm.tm_mon + 1,
                tm.tm_year % 100, tm.tm_hour, tm.tm_min);
  line += date;
  return line;
}

std::vector<std::string> DirListing(const GameDir& dir, std::string_view stem) {
  std::vector<std::string> lines;
  const std::string wanted = LowerAscii(stem);
  // The names are matched first, so that only the files listed are looked
  // at: the directory's listing (the command's own while one runs), the
  // pending versions of the command standing for their files.
  std::vector<std::string> names;
  try {
    names = dir.Names();
  } catch (const GameError&) {
  }
  for (const std::string& name : names) {
    std::size_t dot = name.find('.');
    std::string_view base = std::string_view(name).substr(0, dot);
    std::string_view ext =
        dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot + 1);
    // Only names of the 8.3 form: one point at most, three characters after it.
    if (base.size() > 8 || LowerAscii(base) != wanted) continue;
    if (ext.size() > 3 || ext.find('.') != std::string_view::npos) continue;
    if (dot != std::string::npos && ext.empty()) continue;
    // A file the running command replaced shows its new version.
    if (const auto* pending = dir.PendingTextFor(name)) {
      if (!pending->removed)
        lines.push_back(DirListingLine(base, ext, static_cast<long long>(pending->content.size()),
                                       pending->modified));
      continue;
    }
    // Regular files only (a link counts as what it names).
    struct stat st {};
    if (::stat((dir.root() / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    lines.push_back(DirListingLine(base, ext, st.st_size, st.st_mtime));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace vardun
