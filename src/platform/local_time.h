// The local date and time as the history and the lock record them
// ("24.12.2026 18:30:05").
#pragma once

#include <ctime>
#include <string>

namespace vardun {

inline std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &local);
  return buf;
}

}  // namespace vardun
