// Doubles of the progress seams: a record store in memory that can be made to fail, a prompt that
// keeps the questions asked, and a clock that reads a virtual clock's time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/progress.h"
#include "doubles/virtual_clock.h"

class MemoryRecords : public RecordStore {
 public:
  std::map<std::string, std::string> texts;
  bool failing = false;  // every append and erase throws, as a full or read-only disk would

  std::vector<std::string> list() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : texts) names.push_back(name);
    return names;
  }
  std::optional<std::string> read(const std::string& name) override {
    const auto text = texts.find(name);
    if (text == texts.end()) return std::nullopt;
    return text->second;
  }
  void append(const std::string& name, std::string_view text) override {
    if (failing) throw RecordError("No space left on device");
    texts[name] += text;
  }
  void erase(const std::string& name) override {
    if (failing) throw RecordError("Read-only file system");
    texts.erase(name);
  }
};

class RecordingPrompt : public PlayerPrompt {
 public:
  std::vector<WhoIsPlayingQuestion> asked;
  void askWhoIsPlaying(const WhoIsPlayingQuestion& question) override { asked.push_back(question); }
};

class VirtualProgressClock : public ProgressClock {
 public:
  explicit VirtualProgressClock(const VirtualClock& clock) : clock_(clock) {}
  std::string date = "2027-01-05 09:40";
  std::int64_t steadyMilliseconds() override { return clock_.now(); }
  std::string localDateTime() override { return date; }

 private:
  const VirtualClock& clock_;
};
