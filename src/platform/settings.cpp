#include "platform/settings.h"

#include <toml++/toml.h>

#include <cstdlib>
#include <system_error>

#include "platform/leftovers.h"

namespace vardun {
namespace {

std::vector<std::string> DefaultEditor() {
  for (const char* var : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') return {v};
  }
  return {"vi"};
}

std::filesystem::path RelativeTo(const std::filesystem::path& base, const std::string& p) {
  std::filesystem::path path(p);
  return path.is_absolute() ? path : base / path;
}

// A command is a list of words (no shell) or one word.
std::vector<std::string> CommandOf(const toml::node* node, const std::string& key,
                                   std::vector<std::string> fallback) {
  if (node == nullptr) return fallback;
  if (auto s = node->value<std::string>()) return {*s};
  if (const auto* arr = node->as_array()) {
    std::vector<std::string> out;
    for (const auto& el : *arr) {
      auto s = el.value<std::string>();
      if (!s) throw SettingsError{"'" + key + "' muss eine Liste von Texten sein"};
      out.push_back(*s);
    }
    return out;
  }
  throw SettingsError{"'" + key + "' muss ein Text oder eine Liste von Texten sein"};
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& gameDir, const std::filesystem::path& file,
                      const std::filesystem::path& startDir) {
  Settings s;
  s.exitDirectory = startDir;
  s.archiveDirectory = gameDir / ".." / "alt";
  s.wordstar = s.tse = s.qedit = DefaultEditor();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return s;
  toml::table t;
  try {
    t = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    throw SettingsError{file.string() + ", Zeile " + std::to_string(e.source().begin.line) + ": " +
                        std::string(e.description())};
  }
  try {
    if (auto v = t["exit_directory"].value<std::string>())
      s.exitDirectory = RelativeTo(gameDir, *v);
    if (auto v = t["archive_directory"].value<std::string>())
      s.archiveDirectory = RelativeTo(gameDir, *v);
    if (auto v = t["scratch_directory"].value<std::string>(); v && !v->empty()) {
      s.scratchDirectory = RelativeTo(gameDir, *v);
      s.scratchIsTemporary = false;
    }
    if (auto v = t["sound"].value<bool>()) s.sound = *v;
    if (auto v = t["ascii_glyphs"].value<bool>()) s.asciiGlyphs = *v;
    s.wordstar = CommandOf(t["wordstar"].node(), "wordstar", s.wordstar);
    s.tse = CommandOf(t["tse"].node(), "tse", s.tse);
    s.qedit = CommandOf(t["qedit"].node(), "qedit", s.qedit);
    s.afterGraphics = CommandOf(t["after_graphics"].node(), "after_graphics", {});
  } catch (SettingsError& e) {
    e.message = file.string() + ": " + e.message;
    throw;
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
  std::filesystem::remove_all(settings.scratchDirectory, ec);
}

}  // namespace vardun
