// `vardun`'s own mail verbs: each hands the command line to the mail program
// beside it (shell/mail_program.h). `vardun-post` links the verbs themselves
// (shell/letters_command.cpp, shell/orders_command.cpp) in place of these.
#include "shell/mail_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "shell/letters_command.h"
#include "shell/orders_command.h"
#include "shell/program.h"

namespace vardun {

int RunMailProgram(const std::vector<std::string>& commandLine, std::ostream& err) {
  std::error_code ec;
  // The link names the running binary itself, whereas the first word of the command line may be a
  // bare name found through PATH.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    err << "vardun: Der Ort des Programms ist nicht zu finden: " << ec.message() << "\n";
    return kExitStartFailed;
  }
  const std::string program = (self.parent_path() / kMailProgramName).string();
  std::vector<std::string> words = commandLine;
  // An empty command line still needs a first word to hold the program name set below.
  if (words.empty()) words.emplace_back();
  words[0] = program;
  // These pointers lead into `words`, which must not change before execv; the null pointer ends
  // the list.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // A successful execv discards this process's memory, and with it any text still buffered in the
  // streams.
  std::cout.flush();
  std::cerr.flush();
  ::execv(program.c_str(), argv.data());
  err << "vardun: Das Programm für die Mail-Befehle (" << program
      << ") kann nicht gestartet werden: " << std::strerror(errno) << "\n";
  return kExitStartFailed;
}

// Passes on the raw command line only; the parsed fields and `out` go unused.
int LettersCommand(const LettersArguments& args, std::ostream&, std::ostream& err) {
  return RunMailProgram(args.commandLine, err);
}

int OrdersCommand(const OrdersArguments& args, std::ostream&, std::ostream& err) {
  return RunMailProgram(args.commandLine, err);
}

}  // namespace vardun
