#include "economy/letter_mail.h"

#include <system_error>

#include "gamefiles/realm.h"
#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_names.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

// Puts the file in place through the durable write (its folder is synced
// once after the last letter); false when the disk refuses.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  try {
    DurableFile file(ProgramFileSystem(), path);
    file.Write(bytes);
    file.Commit();
    return true;
  } catch (const GameError&) {
    return false;
  }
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

std::string LetterSubject(int turn, char realm) {
  std::string subject =
      "Vardun, Spielzug " + std::to_string(turn) + ": Brief für Reich " + std::string(1, realm);
  const std::string& name = RealmName(realm);
  if (!name.empty()) subject += " (" + Cp437ToUtf8(name) + ")";
  return subject;
}

int WriteMailLetters(const GameDir& dir, const LetterSettings& addresses,
                     const std::filesystem::path& outDir, int turn, std::time_t now,
                     std::ostream& out, std::ostream& err) {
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
  try {
    SyncFolder(ProgramFileSystem(), outDir);
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return 2;
  }
  if (written == 0) out << "Keine Briefe (brief.A bis brief.Z) im Spielverzeichnis.\n";
  return 0;
}

}  // namespace vardun
