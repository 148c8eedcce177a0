/*
 * Turns each realm's code page 437 letter into a file that can be mailed or read, with the realm's
 * map beside it. WriteLetterFiles works in two passes: the first reads letters, has maps made by
 * the caller's function and composes messages in memory; the second writes the results. The
 * settings decide the form, since a realm with a player's address gets a message and any other a
 * plain text. The returned list tells a later sending step which files are messages and for whom.
 */
#include "economy/letter_mail.h"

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

std::string LetterToUtf8(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    for (char c : line) {
      // Where char is signed, byte 129 (ü) would be -127 and pass the test below as ASCII, so the
      // comparison needs the unsigned value.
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

std::string LetterSubject(int turn, char realm) {
  std::string subject =
      "Vardun, Spielzug " + std::to_string(turn) + ": Brief für Reich " + std::string(1, realm);
  // The realm's name is in code page 437 while the rest of the subject is UTF-8, so it is
  // converted before joining. A realm without a name gets no brackets.
  const std::string& name = RealmName(realm);
  if (!name.empty()) subject += " (" + Cp437ToUtf8(name) + ")";
  return subject;
}

std::string LetterMapName(RealmLetter realm) {
  return RealmFileName("karte", realm) + ".png";
}

std::optional<std::vector<WrittenLetter>> WriteLetterFiles(const GameDir& dir,
                                                           const LetterSettings& addresses,
                                                           const RealmMapMaker& mapOf,
                                                           const std::filesystem::path& outDir,
                                                           int turn, std::time_t now,
                                                           std::ostream& out, std::ostream& err) {
  // Everything is made first: a realm whose map cannot be made stops the run
  // before any file is written.
  struct Made {
    WrittenLetter letter;
    // The complete content of the letter file: the composed message, or the bare UTF-8 text for a
    // realm without an address.
    std::string bytes;
    std::string png;
  };
  std::vector<Made> made;
  for (RealmLetter realm : RealmRange('A', 'Z')) {
    const std::string name = RealmFileName(kLetterFileBase, realm);
    auto lines = ReadTextLines(dir, name);
    // A realm without a letter is passed over before its map is asked for, so it can't stop the
    // run.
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
      // Settings that list a player must also hold a sender, as it is dereferenced here.
      mail.from = *addresses.sender;
      mail.to = player->second;
      mail.subject = LetterSubject(turn, realm.value());
      mail.body = text;
      mail.date = now;
      mail.attachments.push_back({LetterMapName(realm), "image/png", "", m.png});
      if (addresses.attachCp437) {
        // The lines carry no ends of their own, so CR LF is put back. The bytes stay in code page
        // 437, which the attachment's charset names, while the body above is UTF-8.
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
  // The result of create_directories is not consulted: a folder that already exists is fine, and
  // this test alone decides.
  if (!std::filesystem::is_directory(outDir, ec)) {
    err << "vardun: Das Verzeichnis " << outDir.string() << " lässt sich nicht anlegen.\n";
    return std::nullopt;
  }
  std::vector<WrittenLetter> written;
  const auto put = [&](const std::filesystem::path& file, const std::string& bytes) {
    try {
      DurableFile f(ProgramFileSystem(), file);
      f.Write(bytes);
      f.Commit();
      return true;
    } catch (const GameError& e) {
      err << "vardun: " << file.string() << " lässt sich nicht schreiben: " << Cp437ToUtf8(e.what())
          << "\n";
      return false;
    }
  };
  for (const Made& m : made) {
    // The map goes first, and a failed map skips its letter. Files written for earlier realms stay
    // in place, but the caller gets nullopt and no list.
    if (!put(m.letter.map, m.png) || !put(m.letter.file, m.bytes)) return std::nullopt;
    out << m.letter.file.string();
    if (m.letter.mail) out << " an " << m.letter.to;
    out << ", Karte " << m.letter.map.filename().string() << "\n";
    written.push_back(m.letter);
  }
  try {
    SyncFolder(ProgramFileSystem(), outDir);
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return std::nullopt;
  }
  if (written.empty()) out << "Keine Briefe (brief.A bis brief.Z) im Spielverzeichnis.\n";
  return written;
}

int WriteMailLetters(const GameDir& dir, const LetterSettings& letters, const RealmMapMaker& mapOf,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err) {
  // Tests whether a list came back, not whether it has entries: a run without letters gives an
  // empty list and status 0.
  return WriteLetterFiles(dir, letters, mapOf, outDir, turn, now, out, err) ? 0 : 2;
}

}  // namespace vardun
