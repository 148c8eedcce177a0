/*
 * Appends report lines to a realm's file, in one call or through a ReportFile kept open.
 */
#include "gamefiles/report_file.h"

namespace vardun {

void AppendReport(const GameDir& dir, RealmLetter realm, const std::vector<std::string>& lines) {
  AppendTextLines(dir, ReportFileName(realm), lines);
}

ReportFile::ReportFile(const GameDir& dir, RealmLetter realm) : out_(dir, ReportFileName(realm)) {}

// An empty list writes nothing; a list holding one empty string writes a bare CR LF.
void ReportFile::WriteLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  if (!text.empty()) out_.Write(text);
}

}  // namespace vardun
