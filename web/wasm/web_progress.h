// The browser's side of a child's record: the texts the worker keeps from the origin's IndexedDB,
// the page's dialog that asks who is playing, and the worker's clocks.
#pragma once

#include "core/progress.h"

// The texts as the worker loaded them before the game started; what is added or erased is changed
// at once there and written behind, in order, to IndexedDB. A write that fails later comes back
// through the session's recordingFailed.
class WebRecordStore : public RecordStore {
 public:
  std::vector<std::string> list() override;
  std::optional<std::string> read(const std::string& name) override;
  void append(const std::string& name, std::string_view text) override;
  void erase(const std::string& name) override;
  // Whether the teacher keeps progress on this device, as the worker loaded it.
  bool keptOnThisDevice();
};

// The page's dialog over the window; its answer comes back as a call of the page.
class WebPlayerPrompt : public PlayerPrompt {
 public:
  void askWhoIsPlaying(const WhoIsPlayingQuestion& question) override;
};

class WebProgressClock : public ProgressClock {
 public:
  std::int64_t steadyMilliseconds() override;
  std::string localDateTime() override;
};
