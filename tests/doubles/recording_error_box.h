// An error box that records what it would have shown.
#pragma once

#include <string>
#include <vector>

#include "core/services.h"

class RecordingErrorBox : public ErrorBox {
 public:
  struct Shown {
    std::string title, message;
  };
  std::vector<Shown> shown;
  void show(const std::string& title, const std::string& message) override {
    shown.push_back({title, message});
  }
};
