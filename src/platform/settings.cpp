#include "platform/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <system_error>

namespace vardun {
namespace {

// VISUAL is tried before EDITOR. A variable that is unset, empty, only blanks or has an unclosed
// quote is passed over, so the result has at least one word. EDITOR="vi -n" gives the two words vi
// and -n.
std::vector<std::string> DefaultEditor() {
  for (const char* var : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') {
      auto words = SplitCommandWords(v);
      if (words && !words->empty()) return *words;
    }
  }
  return {"vi"};
}

// An empty text resolves to the base directory itself.
std::filesystem::path RelativeTo(const std::filesystem::path& base, const std::string& p) {
  std::filesystem::path path(p);
  return path.is_absolute() ? path : base / path;
}

// The file being read and the directory its relative paths start from.
struct Source {
  std::filesystem::path file;
  std::filesystem::path gameDir;

  // "FILE, Zeile N: what", the form of every settings error.
  SettingsError At(const toml::source_region& where, const std::string& what) const {
    return SettingsError{file.string() + ", Zeile " + std::to_string(where.begin.line) + ": " +
                         what};
  }
  SettingsError At(const toml::node& node, const std::string& what) const {
    return At(node.source(), what);
  }
};

// ---- the readers of one value, chosen by the type of what it goes into ----

void ReadValue(const Source& src, const toml::node& node, const std::string& key,
               std::string& into) {
  auto v = node.value_exact<std::string>();
  if (!v) throw src.At(node, "'" + key + "' muss ein Text sein");
  into = *v;
}

void ReadValue(const Source& src, const toml::node& node, const std::string& key, bool& into) {
  auto v = node.value_exact<bool>();
  if (!v) throw src.At(node, "'" + key + "' muss true oder false sein");
  into = *v;
}

// A command is a list of words, or one text split into words as a shell
// would (quotes honoured, nothing expanded); no shell ever runs it.
void ReadValue(const Source& src, const toml::node& node, const std::string& key,
               std::vector<std::string>& into) {
  if (auto s = node.value_exact<std::string>()) {
    auto words = SplitCommandWords(*s);
    if (!words) throw src.At(node, "'" + key + "': ein Anführungszeichen ist nicht geschlossen");
    into = *words;
    return;
  }
  if (const auto* arr = node.as_array()) {
    std::vector<std::string> out;
    for (const auto& el : *arr) {
      auto s = el.value_exact<std::string>();
      if (!s) throw src.At(el, "'" + key + "' muss eine Liste von Texten sein");
      out.push_back(*s);
    }
    into = std::move(out);
    return;
  }
  throw src.At(node, "'" + key + "' muss ein Text oder eine Liste von Texten sein");
}

// A text quoted in a message, cut where it would make the message unreadable.
std::string Quoted(const std::string& text) {
  return "\"" + (text.size() > 60 ? text.substr(0, 60) + "..." : text) + "\"";
}

// A mailbox: { name = "...", address = "local@domain" }, the name optional.
void ReadValue(const Source& src, const toml::node& node, const std::string& key,
               MailAddress& into) {
  const toml::table* t = node.as_table();
  if (t == nullptr) throw src.At(node, "'" + key + "' muss eine Tabelle mit name und address sein");
  MailAddress a;
  bool hasAddress = false;
  for (const auto& [k, value] : *t) {
    const std::string part(k.str());
    if (part == "name") {
      ReadValue(src, value, key + ".name", a.name);
    } else if (part == "address") {
      ReadValue(src, value, key + ".address", a.address);
      hasAddress = true;
    } else {
      throw src.At(k.source(), "unbekannte Einstellung '" + key + "." + part + "'");
    }
  }
  if (!hasAddress) throw src.At(node, "'" + key + "' braucht eine address");
  if (auto problem = MailAddressProblem(a.address))
    throw src.At(node, "'" + key + "': " + Quoted(a.address) + " ist keine E-Mail-Adresse (" +
                           *problem + ")");
  if (auto problem = MailNameProblem(a.name)) throw src.At(node, "'" + key + "': " + *problem);
  into = std::move(a);
}

void ReadValue(const Source& src, const toml::node& node, const std::string& key,
               std::optional<MailAddress>& into) {
  ReadValue(src, node, key, into.emplace());
}

// The players by realm letter: A = { name = ..., address = ... }.
void ReadValue(const Source& src, const toml::node& node, const std::string& key,
               std::map<char, MailAddress>& into) {
  const toml::table* t = node.as_table();
  if (t == nullptr) throw src.At(node, "'" + key + "' muss eine Tabelle sein");
  for (const auto& [k, value] : *t) {
    const std::string realm(k.str());
    if (realm.size() != 1 || realm[0] < 'A' || realm[0] > 'Z')
      throw src.At(k.source(), "'" + key + "." + realm + "': kein Reichsbuchstabe A bis Z");
    ReadValue(src, value, key + "." + realm, into[realm[0]]);
  }
}

// ---- the keys of a table ----

// One key of a settings table: its name and how its value is read into the
// settings it belongs to.
template <typename Target>
struct Key {
  std::string_view name;
  void (*read)(const Source&, const toml::node&, const std::string& key, Target&);
};

template <auto Member>
struct MemberOf;
template <typename T, typename M, M T::*P>
struct MemberOf<P> {
  using Target = T;
};

// A key whose value goes as it is into one member, read by the type of that
// member: Field<&LetterSettings::sender>.
template <auto Member, typename Target = typename MemberOf<Member>::Target>
void Field(const Source& src, const toml::node& node, const std::string& key, Target& into) {
  ReadValue(src, node, key, into.*Member);
}

// Reads every key of `table` by its entry in `keys`; a key without an entry
// is an error naming its line. `prefix` makes the names of a sub-table's keys
// ("letters.").
template <typename Target, std::size_t N>
void ReadTable(const Source& src, const toml::table& table, const std::string& prefix,
               const Key<Target> (&keys)[N], Target& into) {
  for (const auto& [k, node] : table) {
    const std::string key = prefix + std::string(k.str());
    // A lambda may not name a structured binding in every compiler this is
    // built with; it gets the key's text instead.
    const std::string_view name = k.str();
    const auto* entry = std::find_if(std::begin(keys), std::end(keys),
                                     [name](const Key<Target>& e) { return e.name == name; });
    if (entry == std::end(keys)) throw src.At(k.source(), "unbekannte Einstellung '" + key + "'");
    entry->read(src, node, key, into);
  }
}

// The keys of [letters].
const Key<LetterSettings> kLetterKeys[] = {
    {"sender", Field<&LetterSettings::sender>},
    {"players", Field<&LetterSettings::players>},
    {"attach_cp437", Field<&LetterSettings::attachCp437>},
    {"sendmail",
     [](const Source& src, const toml::node& n, const std::string& key, LetterSettings& l) {
       ReadValue(src, n, key, l.sendmail);
       if (l.sendmail.empty() || l.sendmail[0].empty())
         throw src.At(n, "'" + key + "' nennt kein Programm");
     }},
    {"game", Field<&LetterSettings::game>},
};

void ReadLetters(const Source& src, const toml::node& node, const std::string& key,
                 Settings& into) {
  const toml::table* t = node.as_table();
  if (t == nullptr) throw src.At(node, "[" + key + "] muss eine Tabelle sein");
  ReadTable(src, *t, key + ".", kLetterKeys, into.letters);
  if (!into.letters.players.empty() && !into.letters.sender)
    throw src.At(node, "'" + key + ".sender' fehlt: der Absender der Briefe");
}

void ReadPath(const Source& src, const toml::node& node, const std::string& key,
              std::filesystem::path& into) {
  std::string text;
  ReadValue(src, node, key, text);
  into = RelativeTo(src.gameDir, text);
}

// The keys at the top of the file.
const Key<Settings> kTopKeys[] = {
    {"exit_directory", [](const Source& src, const toml::node& n, const std::string& key,
                          Settings& s) { ReadPath(src, n, key, s.exitDirectory); }},
    {"archive_directory", [](const Source& src, const toml::node& n, const std::string& key,
                             Settings& s) { ReadPath(src, n, key, s.archiveDirectory); }},
    {"scratch_directory",
     [](const Source& src, const toml::node& n, const std::string& key, Settings& s) {
       std::string text;
       ReadValue(src, n, key, text);
       if (text.empty()) return;  // none
       s.scratchDirectory = RelativeTo(src.gameDir, text);
     }},
    {"wordstar", Field<&Settings::wordstar>},
    {"tse", Field<&Settings::tse>},
    {"qedit", Field<&Settings::qedit>},
    {"after_graphics", Field<&Settings::afterGraphics>},
    {"sound", Field<&Settings::sound>},
    {"ascii_glyphs", Field<&Settings::asciiGlyphs>},
    {"checklist", Field<&Settings::checklist>},
    {"history_turns",
     [](const Source& src, const toml::node& n, const std::string& key, Settings& s) {
       const auto v = n.value<int64_t>();
       if (!n.is_integer() || !v || *v < 1 || *v > 1000)
         throw src.At(n, key + " muss eine ganze Zahl von 1 bis 1000 sein");
       s.historyTurns = static_cast<int>(*v);
     }},
    {"letters", ReadLetters},
};

}  // namespace

std::optional<std::vector<std::string>> SplitCommandWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // Tracked apart from the text of the word, so that '' or "" still yields an empty word. Quoted
  // and bare pieces without a blank between them join: a"b c"d becomes the single word ab cd.
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word.
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\') {
      // A backslash before a newline drops both, joining the lines; one at the very end of the
      // text adds nothing.
      if (++i < text.size() && text[i] != '\n') word += text[i];
    } else if (c == '\'') {
      const std::size_t end = text.find('\'', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      word.append(text.substr(i + 1, end - i - 1));
      // Left on the closing quote; the loop's own increment steps past it.
      i = end;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') break;
        // The backslash goes only before one of these four characters. Inside double quotes a\$b
        // becomes a$b, while a\nb keeps its backslash.
        if (text[i] == '\\' && i + 1 < text.size() &&
            std::string_view("\"\\$`").find(text[i + 1]) != std::string_view::npos)
          ++i;
        word += text[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

Settings LoadSettings(const std::filesystem::path& gameDir, const std::filesystem::path& file,
                      const std::filesystem::path& startDir, bool required) {
  Settings s;
  s.exitDirectory = startDir;
  s.archiveDirectory = gameDir / ".." / "alt";
  s.wordstar = s.tse = s.qedit = DefaultEditor();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (required) throw SettingsError{file.string() + ": die Einstellungsdatei gibt es nicht"};
    return s;
  }
  if (!std::filesystem::is_regular_file(file, ec))
    throw SettingsError{file.string() + ": keine gewöhnliche Datei"};
  toml::table t;
  try {
    t = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    throw SettingsError{file.string() + ", Zeile " + std::to_string(e.source().begin.line) + ": " +
                        std::string(e.description())};
  }
  ReadTable(Source{file, gameDir}, t, "", kTopKeys, s);
  return s;
}

std::optional<Settings> ReadSettings(const std::filesystem::path& gameDir,
                                     const std::filesystem::path& configFile,
                                     const std::filesystem::path& startDir, std::ostream& err) {
  try {
    return LoadSettings(gameDir, configFile.empty() ? gameDir / "vardun.toml" : configFile,
                        startDir, !configFile.empty());
  } catch (const SettingsError& e) {
    err << "vardun: Fehler in den Einstellungen: " << e.message << "\n";
    return std::nullopt;
  }
}

void PrepareScratch(Settings& settings) {
  // Only a directory the settings name is made. The listings and sorts that
  // wrote scratch files run in memory, so no run needs a private temporary
  // one; making and removing it cost every run about half a millisecond.
  std::error_code ec;
  if (!settings.scratchDirectory.empty())
    std::filesystem::create_directories(settings.scratchDirectory, ec);
}

}  // namespace vardun
