// A sound device that records what was opened and played, and can refuse chosen files.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/services.h"

class RecordingSound : public SoundDevice {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> played;
  std::set<std::string> broken;  // paths whose open fails

  void open(const std::string& path) override {
    current_.clear();
    if (broken.count(path)) throw SoundError("Unknown error code");
    opened.push_back(path);
    current_ = path;
  }
  void play() override { played.push_back(current_); }

 private:
  std::string current_;
};
