// Reads the steady clock in milliseconds, and the local time as the records date a session.
#include "desktop/services/system_progress_clock.h"

#include <chrono>
#include <ctime>

std::int64_t SystemProgressClock::steadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string SystemProgressClock::localDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}
