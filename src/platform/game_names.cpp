#include "platform/game_names.h"

#include <string>

#include "platform/game_dir.h"

namespace vardun {
namespace {

constexpr const char* kGameFiles[] = {
    "land.dat",    "index.dat", "mine.dat",    "spielzug.dat", "zauber.lst", "tele1.dat",
    "tele2.dat",   "kampf.dat", "kampf.log",   "erob.log",     "kreuz.log",  "scan.txt",
    "statist.txt", "monster.q", "monster.bak", "zug.alt",      "bau.dat",    "bau.org",
    "bau.bak",     "bau.err",   "eingang.dat"};
constexpr const char* kRealmFileBases[] = {"heere",  "bau",     "reich",    "zug",
                                           "ruest",  "bericht", "brief",    "sichtung",
                                           "steuer", "sichtb",  "heerprnt", "peilung"};

}  // namespace

bool IsWholeGameFileName(std::string_view name) {
  const std::string lower = LowerAscii(name);
  for (const char* n : kGameFiles)
    if (lower == n) return true;
  return false;
}

bool IsGameFileName(std::string_view name) {
  if (IsWholeGameFileName(name)) return true;
  const std::string lower = LowerAscii(name);
  const std::size_t dot = lower.find('.');
  if (dot == std::string::npos || dot + 2 != lower.size()) return false;
  const char letter = lower[dot + 1];
  if (letter < 'a' || letter > 'z') return false;
  for (const char* base : kRealmFileBases)
    if (lower.compare(0, dot, base) == 0 && std::string_view(base).size() == dot) return true;
  return false;
}

}  // namespace vardun
