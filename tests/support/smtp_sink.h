// A real mail path for the tests: a local SMTP server (python3-aiosmtpd,
// tests/support/smtp_sink.py) on 127.0.0.1 and a free port, started for one
// test and ended with it (and by itself after a minute at the latest), and
// the msmtp command that sends to it through the sendmail interface.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vardun::test {

class SmtpSink {
 public:
  // Starts the server; its messages are kept in `folder` (made if missing),
  // msmtp's settings are written beside it.
  explicit SmtpSink(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string script = std::string(VARDUN_SOURCE_DIR) + "/tests/support/smtp_sink.py";
    std::vector<std::string> words = {"/usr/bin/python3", script, folder_.string(), "60"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (pid_ > 0 && !std::filesystem::exists(folder_ / "port") &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream(folder_ / "port") >> port_;
    EXPECT_GT(port_, 0) << "the SMTP server did not start (python3-aiosmtpd installed?)";
    config_ = folder_.parent_path() / (folder_.filename().string() + ".msmtprc");
    std::ofstream(config_) << "account default\nhost 127.0.0.1\nport " << port_
                           << "\nauth off\ntls off\ntimeout 20\n";
    ::chmod(config_.c_str(), 0600);  // msmtp reads only a private settings file
  }
  ~SmtpSink() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int port() const { return port_; }
  // The sendmail interface to this server: msmtp with the test's settings,
  // the envelope sender taken from the message's From.
  std::vector<std::string> Sendmail() const {
    return {"/usr/bin/msmtp", "-C", config_.string(), "-t", "-oi", "--read-envelope-from"};
  }
  // The same as a TOML array for [letters] sendmail.
  std::string SendmailToml() const {
    std::string out = "[";
    for (const std::string& w : Sendmail()) out += (out.size() > 1 ? ", \"" : "\"") + w + "\"";
    return out + "]";
  }
  // Refuses these recipients from now on (none: takes all again).
  void Refuse(const std::vector<std::string>& addresses) const {
    std::ofstream out(folder_ / "refuse");
    for (const auto& a : addresses) out << a << "\n";
  }

  struct Received {
    std::vector<std::string> recipients;
    std::string bytes;
  };
  // The messages taken so far, in the order they came.
  std::vector<Received> Messages() const {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
      if (e.path().extension() == ".eml") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Received> out;
    for (const auto& f : files) {
      Received r;
      std::ifstream in(f, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      r.bytes = s.str();
      std::ifstream rcpt(std::filesystem::path(f).replace_extension(".rcpt"));
      for (std::string line; std::getline(rcpt, line);)
        if (!line.empty()) r.recipients.push_back(line);
      out.push_back(std::move(r));
    }
    return out;
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path config_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace vardun::test
