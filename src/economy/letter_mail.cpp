#include "economy/letter_mail.h"

#include <toml++/toml.h>

#include <fstream>
#include <system_error>

#include "gamefiles/realm.h"
#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_names.h"
#include "platform/settings.h"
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

// A command given as a text (split as a shell would, nothing expanded) or a
// list of words.
std::vector<std::string> CommandOf(const toml::node& node, const std::string& what) {
  std::vector<std::string> words;
  if (auto text = node.value_exact<std::string>()) {
    auto split = SplitCommandWords(*text);
    if (!split) throw LetterAddressError{what + ": ein Anführungszeichen ist nicht geschlossen"};
    words = *split;
  } else if (const auto* list = node.as_array()) {
    for (const auto& el : *list) {
      auto w = el.value_exact<std::string>();
      if (!w) throw LetterAddressError{what + " muss eine Liste von Texten sein"};
      words.push_back(*w);
    }
  } else {
    throw LetterAddressError{what + " muss ein Text oder eine Liste von Texten sein"};
  }
  if (words.empty()) throw LetterAddressError{what + " nennt kein Programm"};
  return words;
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
  if (const auto attach = letters["attach_cp437"]) {
    auto v = attach.value_exact<bool>();
    if (!v) throw LetterAddressError{"letters.attach_cp437 muss true oder false sein"};
    result.attachCp437 = *v;
  }
  if (const auto sendmail = letters["sendmail"])
    result.sendmail = CommandOf(*sendmail.node(), "letters.sendmail");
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

std::string LetterMapName(RealmLetter realm) {
  return RealmFileName("karte", realm) + ".png";
}

std::optional<std::vector<WrittenLetter>> WriteLetterFiles(const GameDir& dir,
                                                           const LetterAddresses& addresses,
                                                           const RealmMapMaker& mapOf,
                                                           const std::filesystem::path& outDir,
                                                           int turn, std::time_t now,
                                                           std::ostream& out, std::ostream& err) {
  // Everything is made first: a realm whose map cannot be made stops the run
  // before any file is written.
  struct Made {
    WrittenLetter letter;
    std::string bytes;
    std::string png;
  };
  std::vector<Made> made;
  for (RealmLetter realm : RealmRange('A', 'Z')) {
    const std::string name = RealmFileName(kLetterFileBase, realm);
    auto lines = ReadTextLines(dir, name);
    if (!lines) continue;
    Made m;
    m.letter.realm = realm.value();
    m.letter.map = outDir / LetterMapName(realm);
    std::string problem;
    auto png = mapOf(realm, problem);
    if (!png) {
      err << "vardun: Die Karte von Reich " << realm.value()
          << " lässt sich nicht zeichnen: " << problem << "\n";
      return std::nullopt;
    }
    m.png = std::move(*png);
    const std::string text = LetterToUtf8(*lines);
    const auto player = addresses.players.find(realm.value());
    if (player != addresses.players.end()) {
      MailText mail;
      mail.from = *addresses.sender;
      mail.to = player->second;
      mail.subject = LetterSubject(turn, realm.value());
      mail.body = text;
      mail.date = now;
      mail.attachments.push_back({LetterMapName(realm), "image/png", "", m.png});
      if (addresses.attachCp437) {
        std::string original;
        for (const std::string& line : *lines) original += line + "\r\n";
        mail.attachments.push_back({name, "text/plain", "IBM437", original});
      }
      m.letter.file = outDir / (name + ".eml");
      m.letter.mail = true;
      m.letter.to = player->second.address;
      m.bytes = ComposeMail(mail);
    } else {
      m.letter.file = outDir / (name + ".txt");
      m.bytes = text;
    }
    made.push_back(std::move(m));
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (!std::filesystem::is_directory(outDir, ec)) {
    err << "vardun: Das Verzeichnis " << outDir.string() << " lässt sich nicht anlegen.\n";
    return std::nullopt;
  }
  std::vector<WrittenLetter> written;
  try {
    for (const Made& m : made) {
      DurableFile map(ProgramFileSystem(), m.letter.map);
      map.Write(m.png);
      map.Commit();
      DurableFile letter(ProgramFileSystem(), m.letter.file);
      letter.Write(m.bytes);
      letter.Commit();
      out << m.letter.file.string();
      if (m.letter.mail) out << " an " << m.letter.to;
      out << ", Karte " << m.letter.map.filename().string() << "\n";
      written.push_back(m.letter);
    }
    SyncFolder(ProgramFileSystem(), outDir);
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return std::nullopt;
  }
  if (written.empty()) out << "Keine Briefe (brief.A bis brief.Z) im Spielverzeichnis.\n";
  return written;
}

int WriteMailLetters(const GameDir& dir, const std::filesystem::path& settingsFile,
                     const RealmMapMaker& mapOf, const std::filesystem::path& outDir, int turn,
                     std::time_t now, std::ostream& out, std::ostream& err) {
  LetterAddresses addresses;
  try {
    addresses = LoadLetterAddresses(settingsFile);
  } catch (const LetterAddressError& e) {
    err << "vardun: " << e.message << "\n";
    return 2;
  }
  return WriteLetterFiles(dir, addresses, mapOf, outDir, turn, now, out, err) ? 0 : 2;
}

}  // namespace vardun
