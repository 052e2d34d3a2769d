// Keeps running timers in step with their data: started when enabled, stopped when disabled,
// restarted when a running timer gets a new interval; enabling a running one keeps its rhythm.
#pragma once

#include <vector>

#include "core/controls.h"

class Clock {
 public:
  virtual ~Clock() = default;
  void attach(std::vector<TTimer*> timers);
  // Called after every event: brings the running timers in line with Enabled and Interval.
  void reconcile();

 protected:
  virtual void startTimer(int index, int intervalMs) = 0;
  virtual void stopTimer(int index) = 0;
  TTimer& timer(int index) { return *timers_[index].timer; }
  int timerCount() const { return static_cast<int>(timers_.size()); }

 private:
  struct Slot {
    TTimer* timer;
    bool running = false;
    int interval = 0;
  };
  std::vector<Slot> timers_;
};
