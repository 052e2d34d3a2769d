// Timer reconciliation shared by the real clock and the virtual one.
#include "core/clock.h"

void Clock::attach(std::vector<TTimer*> timers) {
  timers_.clear();
  for (TTimer* t : timers) timers_.push_back(Slot{t});
}

void Clock::reconcile() {
  for (int i = 0; i < timerCount(); ++i) {
    Slot& s = timers_[i];
    const bool wanted = s.timer->Enabled && s.timer->Interval > 0;
    // The stop comes before the start, so a running timer whose interval changes passes through
    // both branches in one call: from 1000 to 500 it is stopped, then started at 500.
    if (s.running && (!wanted || s.interval != s.timer->Interval)) {
      stopTimer(i);
      s.running = false;
    }
    if (wanted && !s.running) {
      s.interval = s.timer->Interval;
      s.running = true;
      startTimer(i, s.interval);
    }
  }
}
