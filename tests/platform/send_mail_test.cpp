// The sendmail interface against real programs standing in for the transfer
// agent: the message in local line ends on standard input, no shell, the
// agent's own words on failure, an agent that hangs or reads nothing.
#include "platform/send_mail.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

TEST(SendMail, TheMessageGoesInWithLocalLineEnds) {
  TempDir tmp;
  const auto r = SendMail({"/usr/bin/tee", (tmp / "got").string()},
                          "To: a@example.org\r\nSubject: x\r\n\r\nZeile 1\r\nZeile 2\r\n");
  EXPECT_TRUE(r.sent) << r.message;
  EXPECT_EQ(tmp.Read("got"), "To: a@example.org\nSubject: x\n\nZeile 1\nZeile 2\n");
}

TEST(SendMail, FailuresSayWhy) {
  TempDir tmp;
  const std::string big(4 << 20, 'x');  // more than a pipe holds
  struct Case {
    const char* what;
    std::vector<std::string> command;
    std::string message;
    int timeout;
    const char* says;
  };
  const Case cases[] = {
      {"the agent's words",
       {"/bin/sh", "-c", "cat >/dev/null; echo 'Postfach voll' >&2; exit 75"},
       "x\r\n",
       10,
       "Postfach voll"},
      {"a status without words",
       {"/bin/sh", "-c", "cat >/dev/null; exit 3"},
       "x\r\n",
       10,
       "Status 3"},
      {"no such program", {"/kein/sendmail", "-t"}, "x\r\n", 10, "/kein/sendmail: No such file"},
      {"nothing to run", {}, "x\r\n", 10, "kein Programm"},
      {"an agent that reads nothing", {"/bin/true"}, big, 10, "nicht ganz gelesen"},
      {"an agent that hangs", {"/bin/sleep", "30"}, "x\r\n", 1, "nicht geendet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = SendMail(c.command, c.message, c.timeout);
    EXPECT_FALSE(r.sent);
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
  // The words of the command are never read by a shell.
  const auto r = SendMail({"/bin/cat", "nix; touch " + (tmp / "boese").string()}, "x\r\n");
  EXPECT_FALSE(r.sent);
  EXPECT_FALSE(std::filesystem::exists(tmp / "boese"));
}

}  // namespace
}  // namespace vardun
