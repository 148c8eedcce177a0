#include "gamefiles/report_file.h"

namespace vardun {

void AppendReport(const GameDir& dir, RealmLetter realm, const std::vector<std::string>& lines) {
  AppendTextLines(dir, ReportFileName(realm), lines);
}

ReportFile::ReportFile(const GameDir& dir, RealmLetter realm) : out_(dir, ReportFileName(realm)) {}

void ReportFile::WriteLines(const std::vector<std::string>& lines) {
  for (const auto& l : lines) out_.WriteLine(l);
}

}  // namespace vardun
