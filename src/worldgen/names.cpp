/*
 * Puts names together from word lists and remembers those given out in one set shared by buildings
 * and wizards. The lists and the set hold UTF-8; a name is converted to code page 437 only when it
 * is returned, so lookups must use the unconverted form.
 */
#include "worldgen/names.h"

#include <vector>

#include "platform/cp437.h"

namespace vardun::worldgen {
namespace {

const std::vector<std::string> kFront = {
    "Adler",   "Alten",  "Birken",  "Brunn", "Drachen", "Eichen", "Eisen",  "Falken",  "Fels",
    "Finster", "Gold",   "Greifen", "Grün",  "Hagen",   "Hirsch", "Hohen",  "Kalten",  "Kron",
    "Linden",  "Löwen",  "Mühl",    "Nebel", "Raben",   "Rosen",  "Rot",    "Salz",    "Schwarz",
    "Silber",  "Sonnen", "Stein",   "Sturm", "Tannen",  "Weiß",   "Wolfs",  "Mond",    "Eulen",
    "Bären",   "Buchen", "Dorn",    "Erlen", "Frost",   "Hasel",  "Kupfer", "Lerchen", "Marder",
    "Ulmen",   "Wald",   "Wasser",  "Wind",  "Dunkel"};
const std::vector<std::string> kBack = {
    "burg",  "stein", "feld",  "hausen", "dorf", "heim",  "au",   "tal",  "furt",
    "brück", "hall",  "wacht", "horn",   "fels", "hof",   "mark", "wald", "bach",
    "berg",  "hagen", "rode",  "eck",    "lund", "stedt", "born", "ried", "see"};
const std::vector<std::string> kModifier = {"Alt",   "Neu",  "Ober",   "Unter", "Hoch",
                                            "Klein", "Groß", "Nieder", "Bad",   "Sankt"};
const std::vector<std::string> kWizards = {
    "Albrin",  "Belzor",  "Cyrian",   "Dorwen",   "Elgast",  "Feyra",   "Gaudor",  "Hesper",
    "Ilmarin", "Jorund",  "Kassim",   "Lurian",   "Morgrim", "Nerys",   "Olvaric", "Pyrrhus",
    "Quendor", "Rhazes",  "Sabrin",   "Tarvos",   "Ulgrim",  "Vesna",   "Wendrik", "Xandor",
    "Ysolde",  "Zoltair", "Amadis",   "Brannoc",  "Cedrion", "Dagomar", "Eridan",  "Fenwick",
    "Gorlan",  "Hadwin",  "Isbeth",   "Jastra",   "Korvin",  "Lothar",  "Meliot",  "Norwin",
    "Orsolya", "Parzon",  "Radegast", "Sigwin",   "Thorgal", "Ugo",     "Valdis",  "Wigbert",
    "Yorick",  "Zenobia", "Almaric",  "Bertrada", "Corvus",  "Dunstan", "Eberwin", "Fulko"};

}  // namespace

std::string NameBook::Place() {
  return rng_.Pick(kFront) + rng_.Pick(kBack);
}

// Appends the first free number from 2 upwards: if "Burg Eichenau" is taken, the result is "Burg
// Eichenau 2".
std::string NameBook::Unique(const std::string& name) {
  std::string candidate = name;
  for (int n = 2; used_.count(candidate) != 0; ++n) candidate = name + " " + std::to_string(n);
  used_.insert(candidate);
  return Utf8ToCp437(candidate);
}

// Draws until a full name is unused. The first eight attempts use a plain place name, later ones
// put a modifier in front to widen the choice. After 40 failures the last place goes to Unique,
// which numbers it. The prefix is part of the comparison, so "Burg Eichenau" and "Eichenau" can
// both occur.
std::string NameBook::BuildingName(char kind) {
  std::string place;
  for (int attempt = 0; attempt < 40; ++attempt) {
    place = Place();
    if (attempt >= 8) place = rng_.Pick(kModifier) + (rng_.Percent(50) ? "-" : " ") + place;
    std::string full = kind == 'F' ? "Feste " + place : kind == 'B' ? "Burg " + place : place;
    if (used_.count(full) == 0) return Unique(full);
  }
  return Unique(kind == 'F' ? "Feste " + place : kind == 'B' ? "Burg " + place : place);
}

std::string NameBook::WizardName() {
  // One word, so that the wizard list keeps its columns; a name may come back
  // once every name has been given.
  std::string name = rng_.Pick(kWizards);
  // The limit ends the search even when the whole list is used up; the last draw is then taken as
  // it is, without a number that would add a second word.
  for (int attempt = 0; attempt < 40 && used_.count(name) != 0; ++attempt)
    name = rng_.Pick(kWizards);
  used_.insert(name);
  return Utf8ToCp437(name);
}

}  // namespace vardun::worldgen
