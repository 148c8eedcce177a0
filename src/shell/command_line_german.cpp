/*
 * Makes CLI11 speak German in its help pages and its complaints. Labels, groups and flags are set
 * on the app before parsing; the two validators word their own German errors, which
 * GermanParseError passes on as they are. It tells the other errors apart by exception class and
 * cuts option names and values out of CLI11's English text. The marker strings must therefore
 * match the wording of the CLI11 in use; where one is not found, the piece cut is empty.
 */
#include "shell/command_line_german.h"

#include <memory>
#include <string_view>

namespace vardun {
namespace {

// What follows `marker` in `text`, or nothing when it is not there.
std::string After(std::string_view text, std::string_view marker) {
  // The first hit counts, so a later repeat stays in the result: After("--x = a = b", " = ") gives
  // "a = b".
  const auto at = text.find(marker);
  return at == std::string_view::npos ? std::string()
                                      : std::string(text.substr(at + marker.size()));
}

// What precedes `marker` in `text`, or nothing when it is not there.
std::string Before(std::string_view text, std::string_view marker) {
  const auto at = text.find(marker);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

}  // namespace

void MakeGerman(CLI::App& app, const std::string& version) {
  auto format = std::make_shared<CLI::Formatter>();
  for (const auto& [english, german] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Usage", "Aufruf"},
           {"OPTIONS", "OPTIONEN"},
           {"SUBCOMMAND", "BEFEHL"},
           {"SUBCOMMANDS", "BEFEHLE"},
           {"Positionals", "Argumente"},
           {"REQUIRED", "(Pflicht)"},
           {"Needs", "braucht"},
           {"Excludes", "schließt aus"},
           {"Env", "Umgebung"},
           {"TEXT", "TEXT"},
           {"INT", "ZAHL"},
           {"UINT", "ZAHL"},
           {"FLOAT", "ZAHL"},
       })
    format->label(english, german);
  app.formatter(format);
  // Set before the two flags below, which take their group from these defaults when they are made.
  app.option_defaults()->group("Optionen");
  app.set_help_flag("-h,--help", "diese Hilfe zeigen und beenden");
  app.set_version_flag("--version", version, "die Version zeigen und beenden");
}

void GroupSubcommands(CLI::App& app) {
  // The empty filter asks for every subcommand defined; without an argument CLI11 gives only those
  // parsed.
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group("Befehle");
    // A subcommand's help flag is made before it takes its parent's
    // option group.
    if (CLI::Option* help = sub->get_help_ptr()) help->group("Optionen");
  }
}

CLI::Validator WholeNumberIn(long long low, long long high) {
  return CLI::Validator(
      [low, high](std::string& text) {
        const std::string range = std::to_string(low) + " bis " + std::to_string(high);
        // At most 18 digits keep std::stoll below from overflowing, and digits alone keep it from
        // throwing. With no sign allowed, "-5" is refused even when `low` is negative, while "007"
        // counts as 7.
        bool digits = !text.empty() && text.size() <= 18;
        for (char c : text) digits = digits && c >= '0' && c <= '9';
        if (!digits || std::stoll(text) < low || std::stoll(text) > high)
          return "Der Wert " + text + " ist keine ganze Zahl von " + range;
        return std::string();
      },
      "");
}

CLI::Validator OneOf(std::vector<std::string> choices) {
  return CLI::Validator(
      [choices](std::string& text) {
        for (const std::string& c : choices)
          if (c == text) return std::string();
        return "Der Wert " + text + " ist nicht einer von " + Joined(choices);
      },
      "");
}

std::string GermanParseError(const CLI::ParseError& error) {
  const std::string what = error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::string args = After(what, ": ");
    return args.find(' ') == std::string::npos
               ? "Das folgende Argument war nicht erwartet: " + args
               : "Die folgenden Argumente waren nicht erwartet: " + args;
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) return what;  // ours, German
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    if (what == "A subcommand") return "Es fehlt der Befehl.";
    const std::string name = Before(what, " is required");
    if (!name.empty()) return name + " fehlt.";
    return "Es fehlt eine Angabe.";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    std::string name = Before(what, ": ");
    // The other wording names the option later: "Expected exactly 2 arguments to --x, got 1" is
    // cut to "--x, got 1" and then to "--x".
    if (name.empty()) name = Before(After(what, " arguments to "), ",");
    return name.empty() ? "Die Zahl der Werte stimmt nicht."
                        : name +
                              ": die Zahl der Werte stimmt nicht (es fehlt einer, oder es "
                              "sind zu viele).";
  }
  if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr)
    return Before(what, " requires ") + " geht nur zusammen mit " + After(what, " requires ") + ".";
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr)
    return Before(what, " excludes ") + " und " + After(what, " excludes ") +
           " schließen einander aus.";
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
    // The loosest of the three wordings is tried last: "Could not convert: --x = abc" also
    // contains ": ", so the test for a switch would take "Could not convert" for the name.
    if (const std::string v = After(what, "Could not convert: "); !v.empty()) {
      const std::string name = Before(v, " = ");
      return name + ": der Wert " + After(v, " = ") + " ist hier nicht erlaubt.";
    }
    if (const std::string v = After(what, "The value "); !v.empty())
      return Before(v, " is not an allowed value for ") + " ist für " +
             After(v, " is not an allowed value for ") + " nicht erlaubt.";
    if (const std::string name = Before(what, ": "); !name.empty())
      return name + " ist ein Schalter und nimmt keinen Wert.";
  }
  // Help and version requests are ParseErrors in CLI11 too and would end here, so the caller has
  // to deal with them first.
  return "Die Befehlszeile ist fehlerhaft.";
}

}  // namespace vardun
