// Runs one event at a time: the handler, then every observer (view sync, clock), then the error
// box if the handler stopped on a platform error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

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
