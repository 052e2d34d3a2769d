// The event dispatcher: one handler at a time, platform errors shown in the error box.
#include "core/dispatcher.h"

#include <new>
#include <optional>

namespace {

std::string messageOf(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return "Out of memory";
  return e.what();
}

}  // namespace

void Dispatcher::run(const std::function<void()>& handler) {
  std::optional<std::string> error;
  try {
    handler();
  } catch (const std::exception& e) {
    // The handler stops where it threw; what it changed before stays. Whatever a platform call
    // throws is shown, never the end of the program.
    error = messageOf(e);
  }
  for (auto& observer : observers_) observer();
  // Shown last: the box may run a nested loop in which other events are handled whole.
  if (error) box_.show(Title, *error);
}
