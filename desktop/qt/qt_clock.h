// The real clock: one precise Qt timer per TTimer, each tick handled through the dispatcher.
#pragma once

#include <QTimer>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/dispatcher.h"

class QtClock : public Clock {
 public:
  explicit QtClock(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

 protected:
  void startTimer(int index, int intervalMs) override;
  void stopTimer(int index) override;

 private:
  Dispatcher& dispatcher_;
  std::vector<std::unique_ptr<QTimer>> timers_;  // made on first start, by timer index
};
