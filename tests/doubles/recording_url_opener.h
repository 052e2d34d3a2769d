// A URL opener that records every address handed to it.
#pragma once

#include <string>
#include <vector>

#include "core/services.h"

class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;
  void open(const std::string& url) override { opened.push_back(url); }
};
