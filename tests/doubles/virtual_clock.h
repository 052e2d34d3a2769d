// A clock of virtual time: Advance(ms) fires every due tick in time order through the dispatcher.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/clock.h"
#include "core/dispatcher.h"

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  std::int64_t now() const { return now_; }

  // Runs every tick due up to now + ms, earliest first (ties in timer order).
  void Advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
      int next = -1;
      std::int64_t at = std::numeric_limits<std::int64_t>::max();
      for (int i = 0; i < static_cast<int>(due_.size()); ++i) {
        if (due_[i] >= 0 && due_[i] < at) {
          at = due_[i];
          next = i;
        }
      }
      if (next < 0 || at > until) break;
      now_ = at;
      due_[next] = at + period_[next];
      TTimer& t = timer(next);
      dispatcher_.run([&t] { t.OnTimer(&t); });
    }
    now_ = until;
  }

 protected:
  void startTimer(int index, int intervalMs) override {
    grow(index);
    period_[index] = intervalMs;
    due_[index] = now_ + intervalMs;
  }
  void stopTimer(int index) override {
    grow(index);
    due_[index] = -1;
  }

 private:
  void grow(int index) {
    if (index >= static_cast<int>(due_.size())) {
      due_.resize(index + 1, -1);
      period_.resize(index + 1, 0);
    }
  }
  Dispatcher& dispatcher_;
  std::int64_t now_ = 0;
  std::vector<std::int64_t> due_;
  std::vector<std::int64_t> period_;
};
