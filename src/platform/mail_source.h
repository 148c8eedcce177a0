// Where players' mails come from: a Maildir (its new/ and cur/ folders, as
// fetch tools deliver them), an mbox file (split into its messages by
// GMime), or single message files (.eml). Every message is handed over as
// its bytes with a name for the summary; a message over the size bound is
// handed over without its bytes and marked so.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace vardun {

struct RawMail {
  std::string where;  // "mails/new/1700.M1.host" or "turn.mbox, Mail 3", for the summary
  std::string bytes;
  bool tooLarge = false;  // over the bound: `bytes` is empty
  std::string problem;    // the source could not be read here (German); `bytes` is empty
};

// The messages of one source in its order (a Maildir's by file name). A
// source that is none of the three kinds, or cannot be read, gives one
// RawMail with its problem.
std::vector<RawMail> ReadMailSource(const std::filesystem::path& source, std::size_t maxBytes);

}  // namespace vardun
