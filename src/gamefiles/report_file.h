// A realm's report file bericht.x: every message of a turn for the realm,
// appended by many commands and copied into the letter. Nothing in the
// program empties or rewrites it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/game_dir.h"
#include "platform/text_file.h"

namespace vardun {

// Appends the lines (each ended by CR LF) to bericht.x of the realm; a
// missing file is created.
void AppendReport(const GameDir& dir, RealmLetter realm, const std::vector<std::string>& lines);

// bericht.x kept open for appending while a command works on one realm.
class ReportFile {
 public:
  ReportFile(const GameDir& dir, RealmLetter realm);
  void WriteLine(std::string_view line) { out_.WriteLine(line); }
  // The lines in one write.
  void WriteLines(const std::vector<std::string>& lines);
  // Text of whole lines, each ended by CR LF already, in one write.
  void WriteText(std::string_view text) { out_.Write(text); }
  void Close() { out_.Close(); }

 private:
  TextAppender out_;
};

// Report lines gathered in memory for one write to the report: a command
// that writes many lines per realm gives them to the file at once. (A
// command that fails is taken back as a whole, so the lines a failed command
// had gathered are no loss.)
class ReportText {
 public:
  void WriteLine(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }
  void WriteLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) WriteLine(line);
  }
  // Writes the gathered lines to the report in one write and starts anew.
  void WriteTo(ReportFile& report) {
    if (!text_.empty()) report.WriteText(text_);
    text_.clear();
  }

 private:
  std::string text_;
};

}  // namespace vardun
