// The event dispatcher: one handler at a time, platform errors shown in the error box.
#include "platform/dispatcher.h"

#include <optional>

#include "platform/errors.h"

void Dispatcher::run(const std::function<void()>& handler) {
  std::optional<std::string> error;
  try {
    handler();
  } catch (const EPlatformError& e) {
    // The handler stops where it threw; what it changed before stays.
    error = e.what();
  }
  for (auto& observer : observers_) observer();
  // Shown last: the box may run a nested loop in which other events are handled whole.
  if (error) box_.show(Title, *error);
}
