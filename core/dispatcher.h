// Runs one event at a time: the handler, then every observer (view sync, clock), then the error
// box if the handler stopped on a platform error or on any other std::exception (out of memory).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/services.h"

class Dispatcher {
 public:
  explicit Dispatcher(ErrorBox& box) : box_(box) {}

  std::string Title;  // the application title, shown on the error box

  void run(const std::function<void()>& handler);
  void afterEach(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

 private:
  ErrorBox& box_;
  std::vector<std::function<void()>> observers_;
};

// Runs `event` for `sender` through the dispatcher; nothing happens when no handler is set.
inline void dispatch(Dispatcher& dispatcher, const TNotifyEvent& event, TObject& sender) {
  if (!event) return;
  // A copy: the handler may assign a new handler to the very event it runs from.
  const TNotifyEvent handler = event;
  dispatcher.run([&] { handler(&sender); });
}
