// Hands a message to the system's mail transfer agent through the sendmail
// interface: the command (by default /usr/sbin/sendmail -t -oi, the
// recipients taken from the message's headers) is run without a shell, the
// message goes to its standard input, and what it says on its outputs comes
// back as the reason when it fails. The letters and the answers to the
// players' orders are sent this way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardun {

inline const std::vector<std::string> kDefaultSendmail = {"/usr/sbin/sendmail", "-t", "-oi"};

struct SendResult {
  bool sent = false;
  // When not sent: the transfer agent's own words (its standard output and
  // error, trimmed), or why it could not be run or was stopped (UTF-8).
  std::string message;
};

// Sends `eml` (an .eml file's bytes, lines ended by CR LF or LF) through
// `command`. The message goes in the local form the sendmail interface
// takes, lines ended by LF. Sent means the command took it and ended with
// status 0; one that does not end within `timeoutSeconds` is stopped.
SendResult SendMail(const std::vector<std::string>& command, std::string_view eml,
                    int timeoutSeconds = 120);

}  // namespace vardun
