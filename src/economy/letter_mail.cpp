#include "economy/letter_mail.h"

#include <toml++/toml.h>

#include <fstream>
#include <system_error>

#include "gamefiles/realm.h"
#include "platform/cp437.h"
#include "platform/game_names.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

MailAddress AddressOf(const toml::node* node, const std::string& what) {
  const toml::table* t = node != nullptr ? node->as_table() : nullptr;
  if (t == nullptr) throw LetterAddressError{what + " muss eine Tabelle mit name und address sein"};
  MailAddress a;
  a.name = (*t)["name"].value_or(std::string());
  a.address = (*t)["address"].value_or(std::string());
  if (!IsMailAddress(a.address))
    throw LetterAddressError{what + ": \"" + a.address + "\" ist keine E-Mail-Adresse"};
  if (!IsMailName(a.name))
    throw LetterAddressError{what + ": der Name enthält Steuerzeichen oder kein UTF-8"};
  return a;
}

// Writes the file under a temporary name beside it and renames it into place.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temp = path.string() + ".neu";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f << bytes;
    f.close();
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

std::string LetterToUtf8(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    for (char c : line) {
      const auto b = static_cast<uint8_t>(c);
      if (b < 128)
        out += c;
      else
        AppendUtf8(out, Cp437ToUnicode(b));
    }
    out += '\n';
  }
  return out;
}

LetterAddresses LoadLetterAddresses(const std::filesystem::path& settingsFile) {
  LetterAddresses result;
  std::error_code ec;
  if (!std::filesystem::exists(settingsFile, ec)) return result;
  toml::table t;
  try {
    t = toml::parse_file(settingsFile.string());
  } catch (const toml::parse_error& e) {
    throw LetterAddressError{settingsFile.string() + ", Zeile " +
                             std::to_string(e.source().begin.line) + ": " +
                             std::string(e.description())};
  }
  const auto letters = t["letters"];
  if (!letters) return result;
  if (!letters.is_table()) throw LetterAddressError{"[letters] muss eine Tabelle sein"};
  if (letters["sender"]) result.sender = AddressOf(letters["sender"].node(), "letters.sender");
  if (const auto players = letters["players"]) {
    const toml::table* p = players.as_table();
    if (p == nullptr) throw LetterAddressError{"letters.players muss eine Tabelle sein"};
    for (const auto& [key, value] : *p) {
      const auto realm = RealmLetter::Parse(key.str());
      if (!realm)
        throw LetterAddressError{"letters.players." + std::string(key.str()) +
                                 ": kein Reichsbuchstabe A bis Z"};
      result.players[realm->value()] = AddressOf(&value, "letters.players." + realm->text());
    }
  }
  if (!result.players.empty() && !result.sender)
    throw LetterAddressError{"letters.sender fehlt: der Absender der Briefe"};
  return result;
}

std::string LetterSubject(int turn, char realm) {
  std::string subject =
      "Vardun, Spielzug " + std::to_string(turn) + ": Brief für Reich " + std::string(1, realm);
  const std::string& name = RealmName(realm);
  if (!name.empty()) subject += " (" + Cp437ToUtf8(name) + ")";
  return subject;
}

int WriteMailLetters(const GameDir& dir, const std::filesystem::path& settingsFile,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err) {
  LetterAddresses addresses;
  try {
    addresses = LoadLetterAddresses(settingsFile);
  } catch (const LetterAddressError& e) {
    err << "vardun: " << e.message << "\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (!std::filesystem::is_directory(outDir, ec)) {
    err << "vardun: Das Verzeichnis " << outDir.string() << " lässt sich nicht anlegen.\n";
    return 2;
  }
  int written = 0;
  for (RealmLetter realm : RealmRange('A', 'Z')) {
    const std::string name = RealmFileName(kLetterFileBase, realm);
    auto lines = ReadTextLines(dir, name);
    if (!lines) continue;
    const std::string text = LetterToUtf8(*lines);
    const auto player = addresses.players.find(realm.value());
    std::filesystem::path file;
    std::string bytes;
    if (player != addresses.players.end()) {
      file = outDir / (name + ".eml");
      bytes = ComposeMail(
          {*addresses.sender, player->second, LetterSubject(turn, realm.value()), text, now});
    } else {
      file = outDir / (name + ".txt");
      bytes = text;
    }
    if (!WriteWhole(file, bytes)) {
      err << "vardun: " << file.string() << " lässt sich nicht schreiben.\n";
      return 2;
    }
    out << file.string();
    if (player != addresses.players.end()) out << " an " << player->second.address;
    out << "\n";
    ++written;
  }
  if (written == 0) out << "Keine Briefe (brief.A bis brief.Z) im Spielverzeichnis.\n";
  return 0;
}

}  // namespace vardun
