/*
 * Builds the settings in layers: built-in defaults first, then each key of the TOML file over
 * them, with small typed readers that turn a wrong value into an error naming file and line.
 * Relative directories in the file are resolved against the game directory. Loading creates
 * nothing on disk; the scratch directory is made by a later call and removed by another, and the
 * flag scratchIsTemporary carries between them whether the program may delete it.
 */
#include "platform/settings.h"

#include <toml++/toml.h>

#include <cstdlib>
#include <system_error>

#include "platform/leftovers.h"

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

// "FILE, Zeile N: what", the form of every settings error.
SettingsError At(const std::filesystem::path& file, const toml::node& node,
                 const std::string& what) {
  return SettingsError{file.string() + ", Zeile " + std::to_string(node.source().begin.line) +
                       ": " + what};
}

// The exact read accepts only a TOML string; a number or a boolean is refused, not converted.
std::string TextOf(const std::filesystem::path& file, const toml::node& node,
                   const std::string& key) {
  auto v = node.value_exact<std::string>();
  if (!v) throw At(file, node, "'" + key + "' muss ein Text sein");
  return *v;
}

bool FlagOf(const std::filesystem::path& file, const toml::node& node, const std::string& key) {
  auto v = node.value_exact<bool>();
  if (!v) throw At(file, node, "'" + key + "' muss true oder false sein");
  return *v;
}

// A command is a list of words, or one text split into words as a shell
// would (quotes honoured, nothing expanded); no shell ever runs it.
std::vector<std::string> CommandOf(const std::filesystem::path& file, const toml::node& node,
                                   const std::string& key) {
  if (auto s = node.value_exact<std::string>()) {
    auto words = SplitCommandWords(*s);
    if (!words) throw At(file, node, "'" + key + "': ein Anführungszeichen ist nicht geschlossen");
    return *words;
  }
  if (const auto* arr = node.as_array()) {
    std::vector<std::string> out;
    // List elements are taken as they stand and are not split again, so ["vi", "my file"] stays
    // two words. An error names the line of the element, which may differ from that of the key.
    for (const auto& el : *arr) {
      auto s = el.value_exact<std::string>();
      if (!s) throw At(file, el, "'" + key + "' muss eine Liste von Texten sein");
      out.push_back(*s);
    }
    return out;
  }
  throw At(file, node, "'" + key + "' muss ein Text oder eine Liste von Texten sein");
}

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
  for (const auto& [k, node] : t) {
    const std::string key(k.str());
    if (key == "exit_directory") {
      s.exitDirectory = RelativeTo(gameDir, TextOf(file, node, key));
    } else if (key == "archive_directory") {
      s.archiveDirectory = RelativeTo(gameDir, TextOf(file, node, key));
    } else if (key == "scratch_directory") {
      const std::string v = TextOf(file, node, key);
      // An empty text counts as not set: the directory stays empty and PrepareScratch makes a
      // private one.
      if (!v.empty()) {
        s.scratchDirectory = RelativeTo(gameDir, v);
        // A directory named by the user must survive the exit; RemoveScratch deletes only when
        // this is true.
        s.scratchIsTemporary = false;
      }
    } else if (key == "sound") {
      s.sound = FlagOf(file, node, key);
    } else if (key == "ascii_glyphs") {
      s.asciiGlyphs = FlagOf(file, node, key);
    } else if (key == "checklist") {
      s.checklist = FlagOf(file, node, key);
    } else if (key == "history_turns") {
      const auto v = node.value<int64_t>();
      // value() may convert a lossless float such as 2.0, so the node's own type is checked as
      // well. The range check comes before the narrowing to int.
      if (!node.is_integer() || !v || *v < 1 || *v > 1000)
        throw At(file, node, "history_turns muss eine ganze Zahl von 1 bis 1000 sein");
      s.historyTurns = static_cast<int>(*v);
    } else if (key == "wordstar") {
      s.wordstar = CommandOf(file, node, key);
    } else if (key == "tse") {
      s.tse = CommandOf(file, node, key);
    } else if (key == "qedit") {
      s.qedit = CommandOf(file, node, key);
    } else if (key == "after_graphics") {
      s.afterGraphics = CommandOf(file, node, key);
    } else {
      // A misspelt key stops loading instead of silently leaving its default in force.
      throw At(file, node, "unbekannte Einstellung '" + key + "'");
    }
  }
  return s;
}

void PrepareScratch(Settings& settings) {
  std::error_code ec;
  if (!settings.scratchDirectory.empty()) {
    std::filesystem::create_directories(settings.scratchDirectory, ec);
    return;
  }
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  // mkdtemp writes the final name into its argument, so the pattern has to be a modifiable string
  // of our own; the returned pointer refers to that same buffer.
  std::string tmpl = leftovers::ScratchPattern(tmp);
  if (char* made = mkdtemp(tmpl.data())) {
    settings.scratchDirectory = made;
    settings.scratchIsTemporary = true;
    leftovers::RegisterScratch(made);
  }
}

void RemoveScratch(const Settings& settings) {
  if (!settings.scratchIsTemporary || settings.scratchDirectory.empty()) return;
  leftovers::ForgetScratch();
  std::error_code ec;
  // The error_code form reports a failed deletion without throwing, so cleaning up does not raise
  // a filesystem error.
  std::filesystem::remove_all(settings.scratchDirectory, ec);
}

}  // namespace vardun
