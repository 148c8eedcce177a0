/*
 * Prints a fixed heading and underline, then the given lines unchanged, one screen row after
 * another.
 */
#include "console/file_listing_view.h"

namespace vardun {

void PrintFileListing(Console& con, const std::vector<std::string>& lines) {
  con.PrintLine("File                Datum");
  con.PrintLine("------------------------------------");
  for (const std::string& line : lines) con.PrintLine(line);
}

}  // namespace vardun
