// The command line in German: the help texts of CLI11 (labels, the help and
// version flags, the groups), checks of numbers and choices that say in
// German what is wrong, and every parse error of CLI11 told in German.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vardun {

// German labels, help and version flags and option group for `app`; call it
// before any option or subcommand is added, since those copy the settings
// of their parent when they are made.
void MakeGerman(CLI::App& app, const std::string& version);

// Puts every subcommand of `app` into the group "Befehle" and its help flag
// among the options; call it after the last subcommand is added.
void GroupSubcommands(CLI::App& app);

// A whole number from `low` to `high`, written as digits.
CLI::Validator WholeNumberIn(long long low, long long high);
// One of `choices`, exactly as written there.
CLI::Validator OneOf(std::vector<std::string> choices);

// The error as a German sentence, without the program name.
std::string GermanParseError(const CLI::ParseError& error);

}  // namespace vardun
